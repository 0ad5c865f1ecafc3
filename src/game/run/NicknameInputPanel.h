/*
 * Declares a panel that is opened with Show and reports back once through a confirm or a cancel
 * callback.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class TextField;

// Asks for the player's nickname, and hands it back trimmed and never empty.
class NicknameInputPanel final : public Component, public Singleton<NicknameInputPanel> {
public:
    using ConfirmCallback = std::function<void(std::string)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Replaces both callbacks from the last call, so a second Show before an answer means that the
    // first caller hears nothing.
    void Show(std::string_view defaultNickname, ConfirmCallback confirmed, Callback cancelled);

private:
    void OnConfirmClicked();
    void OnCancelClicked();

    Ref<SceneObject> panelRoot;
    Ref<TextField> nicknameInput;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;

    // Kept after use, until the next Show.
    ConfirmCallback onConfirm;
    Callback onCancel;
};

}  // namespace afterhours
