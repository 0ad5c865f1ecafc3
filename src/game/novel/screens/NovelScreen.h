#pragma once

#include "game/novel/UIManager.h"

namespace afterhours {

class Picture;

// The base of the components that share the UIManager's object, each in charge of one of its screens.
class NovelScreen : public Component {
protected:
    using UIState = UIManager::UIState;

    // Without a picture the image keeps the one it has, in grey.
    static void ShowOrGreyOut(Image* image, Picture* picture);

    UIManager& Screens() const { return *Ref<UIManager>(Get<UIManager>()); }
    bool IsShowing(UIState state) const { return Screens().GetCurrentState() == state; }
    // The screen was opened from the story or a match, not from the menu.
    bool WasOpenedInPlay() const {
        const UIState previous = Screens().GetPreviousState();
        return previous == UIState::InGame || previous == UIState::BadmintonGame;
    }
};

}  // namespace afterhours
