#pragma once

#include <string>

#include "game/shell/UIManagerBase.h"

namespace afterhours {

class Label;

// The HUD beside every step of a run: money and bag, three buttons, and a line for passing news.
class MainUIManager final : public UIManagerBase, public Singleton<MainUIManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    std::string GetSceneName() const override { return "MainUIScene"; }
    void RefreshUI() override;
    void OnSceneActivated() override { UpdateResourceDisplay(); }

    void ShowNotification(std::string message);
    void HideNotification();
    void UpdateResourceDisplay();

    // Hidden while any push has not been popped.
    void PushHUDHide();
    void PopHUDHide();
    void ResetHUDHide();
    // Leaves the count alone.
    void SetHUDVisible(bool visible);

private:
    void Initialize() override;
    static void OnSettingsClicked();
    static void OnInventoryClicked();
    static void OnReturnToMenuClicked();

    Ref<Button> settingsButton;
    Ref<Button> inventoryButton;
    Ref<Button> returnToMenuButton;
    Ref<Label> resourceText;
    Ref<Label> notificationText;
    Ref<SceneObject> notificationRoot;  // The label with its plate.
    float notificationDuration = 2;
    Ref<Canvas> hudCanvas;

    int hudHideRequests = 0;
    RoutineHandle pendingHide;
};

}  // namespace afterhours
