#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Toggle;

// The console's tabs, one toggle group: the tab that is on shows its own page and hides the others.
class ConsolePages final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowPage(size_t index);

private:
    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<SceneObject>> pages;
};

}  // namespace afterhours
