#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class VersionConfig;

// Writes today's date and the game's version on its object's label.
class VersionDisplay final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    void UpdateVersionText();

private:
    Ref<VersionConfig> versionConfig;
    std::string dateFormat = "yyyy/MM/dd";
    std::string versionPrefix = "v";
    std::string textFormat = "{0} {1}";

    std::string lastVersionString;
};

}  // namespace afterhours
