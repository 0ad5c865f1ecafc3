#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace afterhours {

class Label;
struct InputEvent;

// One line of text that the player types, with the input method or the on-screen keyboard. While it has the focus,
// keys do not reach the game. Enter, Escape and a press elsewhere take the focus away.
class TextField final : public Selectable, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    // May be asked before the field is shown.
    void Focus();
    // What is typed next replaces the whole text; moving the caret keeps it.
    void SelectAll() { allSelected = !text.empty(); }
    void Unfocus();
    bool HasFocus() const;

    int characterLimit = 0;  // In graphemes, the characters that a player sees; 0 is none.
    // What the field holds of a line, if its owner keeps less than any line: it is applied to the whole text after
    // each edit and to what the input method composes, so that the field never shows more than will be kept.
    std::function<std::string(std::string_view)> rule;
    Ref<Label> placeholder;
    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmit;

private:
    void TakeFocus();
    void ReadInput();
    void PressKey(const InputEvent& input);
    void MoveCaret(std::size_t offset);
    void Replace(std::size_t begin, std::size_t end, std::string_view typed);
    // One line of the value, held to the rule.
    std::string Kept(std::string_view value) const;
    // Where an offset into a value falls in what is kept of it: at the end of a grapheme there.
    std::size_t KeptOffset(std::string_view value, std::size_t offset, std::string_view kept) const;
    void Show();
    void ShowCaret();

    std::string text;
    Ref<Label> label;          // It fills a clipping parent, and is shifted there to keep the caret in view.
    Ref<Transform> caret;      // A child of the label.
    Ref<Transform> selection;  // Another, laid over the selected text.
    std::string composition;
    std::size_t caretOffset = 0;
    std::size_t shownCaretOffset = 0;  // In the label, which shows the composition too.
    bool allSelected = false;
    bool wantsFocus = false;
    float lastInputTime = 0;
};

}  // namespace afterhours
