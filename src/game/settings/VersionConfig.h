#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace afterhours {

// The game's version numbers, and when it was built.
class VersionConfig final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    std::string FullVersion() const;
    std::string FullVersionWithBuild() const;
    std::string FullVersionInfo() const;

    int majorVersion = 1;
    int minorVersion = 0;
    int patchVersion = 0;
    int buildNumber = 0;
    std::string buildTime = "尚未构建";
};

}  // namespace afterhours
