#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;

// Plays the night unattended. It knows no rules: it presses the first button it may press, or else answers the door.
class NightGameAutoPlayer final : public Component, public Singleton<NightGameAutoPlayer> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    void OnEnabled() override;
    void OnDisabled() override { StopAutoPlay(); }

    void StartAutoPlay();
    void StopAutoPlay();
    // For after `autoPlayEnabled` was changed from outside.
    void OnToggleChanged();

    bool autoPlayEnabled = false;

private:
    Routine Play();
    Button* FindChoiceButton() const;
    bool IsValid(const Button* button) const;

    float pollInterval = 0.4f;
    float doorAnswerDelay = 0.3f;
    float choiceClickDelay = 0.4f;
    std::vector<Ref<SceneObject>> choiceContainers;  // Empty: every loaded scene.
    std::vector<std::string> excludeButtonKeywords{"Close", "关闭", "Setting", "设置", "Pause", "暂停"};
    RoutineHandle loop;
};

}  // namespace afterhours
