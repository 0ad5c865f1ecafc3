/*
 * Shows a text field for the nickname and answers through one of two callbacks. Show stores them
 * and opens the panel, and the confirm button, the submit key or the cancel button closes it and
 * runs the matching one.
 */
#include "game/run/NicknameInputPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/shell/Nickname.h"

namespace afterhours {

void NicknameInputPanel::Describe(Fields& fields) {
    fields("panelRoot", panelRoot)("nicknameInput", nicknameInput);
    fields("confirmButton", confirmButton)("cancelButton", cancelButton);
}

void NicknameInputPanel::OnCreated() {
    // A panel that could not claim the instance wires up nothing.
    if (!ClaimInstance()) return;
    confirmButton->onClick.Subscribe(this, &NicknameInputPanel::OnConfirmClicked);
    cancelButton->onClick.Subscribe(this, &NicknameInputPanel::OnCancelClicked);
    nicknameInput->onSubmit.Subscribe(this, [this](const std::string&) { OnConfirmClicked(); });
    nicknameInput->characterLimit = NicknameLength;
    nicknameInput->rule = NicknameAsTyped;
    SetActive(panelRoot, false);
}

void NicknameInputPanel::Show(std::string_view defaultNickname, ConfirmCallback confirmed, Callback cancelled) {
    onConfirm = std::move(confirmed);
    onCancel = std::move(cancelled);
    SetActive(panelRoot, true);
    nicknameInput->SetText(defaultNickname);
    // With the default selected, the first key typed replaces it.
    nicknameInput->SelectAll();
    nicknameInput->Focus();
}

void NicknameInputPanel::OnConfirmClicked() {
    const std::string nickname = TidyNickname(nicknameInput->Text());
    // Closing comes before the callback, so a callback that calls Show again leaves the panel
    // open.
    SetActive(panelRoot, false);
    Notify(onConfirm, nickname);
}

void NicknameInputPanel::OnCancelClicked() {
    SetActive(panelRoot, false);
    Notify(onCancel);
}

}  // namespace afterhours
