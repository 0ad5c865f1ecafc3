#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Toggle;

// The console's tabs: each tab shows its own page and hides the others. The first tab that is on at the start wins.
class ConsolePages final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowPage(size_t index);

private:
    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<SceneObject>> pages;
    size_t shown = 0;
};

}  // namespace afterhours
