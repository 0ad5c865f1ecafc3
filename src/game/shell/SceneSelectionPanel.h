#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class Button;

// The first launch's choice between the two games.
class SceneSelectionPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    static void OnEnterBaseClicked();
    static void OnEnterDLCClicked();

    Ref<Button> enterBaseButton;
    Ref<Button> enterDLCButton;
};

}  // namespace afterhours
