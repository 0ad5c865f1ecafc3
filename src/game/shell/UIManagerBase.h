#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class Canvas;

// The frame of every screen of the second game. On its first frame a screen registers with GlobalUIManager and binds
// its controls in Initialize. A subclass claims its Instance in OnCreated; overrides of the other hooks call the base.
class UIManagerBase : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // The key under which it registers.
    virtual std::string GetSceneName() const = 0;
    virtual void OnGlobalInputBlockingChanged(bool isBlocked) { SetInputBlocking(isBlocked); }
    virtual void RefreshUI();
    virtual void OnSceneActivated() {}
    virtual void OnSceneDeactivated() {}
    virtual void ShowUIStatus() const;

    bool IsInitialized() const { return isInitialized; }

protected:
    virtual void Initialize() = 0;

    void RegisterToGlobalManager();
    void UnregisterFromGlobalManager();
    void SetInputBlocking(bool isBlocked);
    static void SetCanvasActive(Canvas* canvas, bool active);
    void AddHoverCursorToButton(Button* button);
    // Makes a click call the handler and gives the button the hover cursor. Does nothing for none.
    void BindButton(Button* button, Callback onClick);
    void CloseThisOverlay() const;

private:
    Ref<Canvas> blockingCanvas;  // Active exactly while all input is blocked.
    std::vector<Ref<Button>> hoverCursorButtons;
    bool isInitialized = false;
};

}  // namespace afterhours
