/*
 * Edits one line of text and shows it through a label, with the focus held by one field at a time.
 * Focus only asks: OnUpdate grants it once the field is visible and interactable, reads the input
 * events while it lasts, and ends it when the field is no longer usable. Typed edits go through
 * Replace, and texts set from outside through SetTextWithoutNotify; both apply the rule and the
 * limit. Show then brings label, caret, selection and placeholder into line.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"

namespace afterhours {
namespace {

constexpr float BlinkPeriod = 1.1f;
constexpr float CaretMargin = 4;

struct Keyboard {
    Ref<TextField> focused;
};

// The caret steps over, and Backspace takes away, a whole grapheme: never half a flag.
std::size_t Before(const std::string& text, std::size_t offset) {
    // With grapheme ends at 1 and 9, offset 9 gives 1 and offset 1 gives 0, as does an empty text.
    const std::vector<std::size_t> ends = GraphemeEndOffsets(text);
    const auto after = std::ranges::lower_bound(ends, offset);
    return after == ends.begin() ? 0 : *std::prev(after);
}

std::size_t After(const std::string& text, std::size_t offset) {
    const std::vector<std::size_t> ends = GraphemeEndOffsets(text);
    const auto after = std::ranges::upper_bound(ends, offset);
    return after == ends.end() ? text.size() : *after;
}

// The longest start of what is typed that keeps the text within the limit. A grapheme may join one on either side of
// the caret, as a flag's second half does its first.
std::string Fitting(std::string_view before, std::string_view typed, std::string_view after, int limit) {
    const std::vector<std::size_t> ends = GraphemeEndOffsets(typed);
    // Joining saves at most one grapheme on each side, so starting at limit + 2 is enough and
    // bounds the tries for a long paste. With a limit of 5, "xyz" typed between "abc" and "d"
    // makes 7, then 6, then 5 graphemes, so "x" is kept.
    for (int count = std::min(static_cast<int>(ends.size()), limit + 2); count > 0; --count) {
        const std::string_view kept = typed.substr(0, ends[count - 1]);
        if (GraphemeCount(std::string(before).append(kept).append(after)) <= limit) return std::string(kept);
    }
    return {};
}

}  // namespace

void TextField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text)("characterLimit", characterLimit)("label", label)("placeholder", placeholder)("caret", caret);
    fields("selection", selection);
}

void TextField::OnCreated() {
    Selectable::OnCreated();
    Pointers::OnPress().Subscribe(this, [this](SceneObject* hit) {
        if (!hit || !hit->IsWithin(Owner())) Unfocus();
    });
    SetTextWithoutNotify(text);
}

void TextField::OnUpdate() {
    if (!HasFocus() && !wantsFocus) return;
    const auto placement = PlacementOf(Owner(), Sense::Sight);
    const bool usable = IsInteractable() && placement && placement->alpha > 0;
    if (HasFocus()) {
        usable ? ReadInput() : Unfocus();
    } else if (usable) {
        // Reading starts with the next update, so this frame's events are not typed into a field
        // focused here.
        TakeFocus();
    }
    Show();
}

void TextField::OnDisabled() {
    Selectable::OnDisabled();
    Unfocus();
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!AcceptClick(event)) return;
    TakeFocus();
    allSelected = false;
    // While composing, the label shows more than `text` holds, so an offset in it would not fit
    // `text`.
    if (!label || !composition.empty()) return;
    const Transform& box = label->GetTransform();
    caretOffset =
        std::min(label->Lines().OffsetAt(ScreenToLocal(box, event.position) - box.LocalRect().min), text.size());
}

void TextField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    if (text != before) onChanged.Raise(std::string(text));
}

void TextField::SetTextWithoutNotify(std::string_view value) {
    // Kept builds a new string before the assignment, so `value` may be a view of `text` itself,
    // as in OnCreated.
    text = Kept(value);
    if (characterLimit > 0) text = GraphemePrefix(text, characterLimit);
    caretOffset = text.size();
    allSelected = false;
    composition.clear();
    Show();
}

void TextField::Focus() {
    wantsFocus = true;
}

void TextField::Unfocus() {
    wantsFocus = false;
    // Otherwise a field without the focus would stop the text input of the one that has it.
    if (!HasFocus()) return;
    Service<Keyboard>().focused = nullptr;
    Input::StopTextInput();
    composition.clear();
    Show();
}

bool TextField::HasFocus() const {
    return Service<Keyboard>().focused == this;
}

void TextField::TakeFocus() {
    Ref<TextField>& focused = Service<Keyboard>().focused;
    if (focused && focused != this) focused->Unfocus();
    focused = this;
    wantsFocus = false;
    lastInputTime = Time::Now(Clock::Real);
}

void TextField::ReadInput() {
    wantsFocus = false;
    // The key that ends a composition may be reported after the text that it commits.
    bool keysAreComposing = !composition.empty();
    for (const InputEvent& input : Input::Events()) {
        // A key or a change handler may have given up the focus partway through the events.
        if (!HasFocus()) return;
        if (input.kind == InputEvent::Kind::Composition) {
            composition = OneLine(input.text);
            if (allSelected && !composition.empty()) Replace(0, text.size(), "");
            keysAreComposing |= !composition.empty();
        } else if (input.kind == InputEvent::Kind::Text) {
            composition.clear();
            Replace(caretOffset, caretOffset, input.text);
        } else if (input.kind == InputEvent::Kind::KeyDown && !keysAreComposing) {
            PressKey(input);
        }
    }
}

void TextField::PressKey(const InputEvent& input) {
    lastInputTime = Time::Now(Clock::Real);
    switch (input.key) {
        case Key::LeftArrow: MoveCaret(Before(text, caretOffset)); break;
        case Key::RightArrow: MoveCaret(After(text, caretOffset)); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(text.size()); break;
        case Key::Backspace: Replace(Before(text, caretOffset), caretOffset, ""); break;
        case Key::Delete: Replace(caretOffset, After(text, caretOffset), ""); break;
        case Key::Escape: Unfocus(); break;
        case Key::Enter:
            // Letting go before onSubmit leaves a handler free to ask for the focus again.
            Unfocus();
            onSubmit.Raise(std::string(text));
            break;
        case Key::V:
            if (input.control) Replace(caretOffset, caretOffset, Input::Clipboard());
            break;
        default: break;
    }
}

void TextField::MoveCaret(std::size_t offset) {
    caretOffset = offset;
    allSelected = false;
}

void TextField::Replace(std::size_t begin, std::size_t end, std::string_view typed) {
    // A full selection overrides the range asked for, so typing, pasting and deleting act on the
    // whole text.
    if (std::exchange(allSelected, false)) {
        begin = 0;
        end = text.size();
    }
    std::string inserted = OneLine(typed);
    if (characterLimit > 0) {
        const std::string_view whole = text;
        inserted = Fitting(whole.substr(0, begin), inserted, whole.substr(end), characterLimit);
    }
    if (begin == end && inserted.empty()) return;
    std::string edited = text;
    edited.replace(begin, end - begin, inserted);
    std::string kept = Kept(edited);
    // The rule judges the whole edited line. If it keeps only digits, "a" typed after "12" gives
    // "12a", kept as "12": the caret stays at 2 and onChanged is not raised.
    caretOffset = KeptOffset(edited, begin + inserted.size(), kept);
    if (kept == text) return;
    text = std::move(kept);
    onChanged.Raise(std::string(text));
}

std::string TextField::Kept(std::string_view value) const {
    std::string line = OneLine(value);
    return rule ? rule(line) : line;
}

std::size_t TextField::KeptOffset(std::string_view value, std::size_t offset, std::string_view kept) const {
    if (!rule) return offset;
    // Runs the rule on the part before the offset to see how much of it remains. For "1a2" at
    // offset 2 and a rule that keeps digits, "1" remains, so the caret lands at 1 in "12". The
    // loop keeps the result on a grapheme's end.
    const std::size_t before = Kept(value.substr(0, offset)).size();
    std::size_t at = 0;
    for (const std::size_t end : GraphemeEndOffsets(kept)) {
        if (end > before) break;
        at = end;
    }
    return at;
}

void TextField::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty() && composition.empty());
    // Visible for the first 0.55 s of each 1.1 s since the last key, so it stays lit while keys
    // follow quickly.
    SetActive(caret, HasFocus() && Repeat(Time::Now(Clock::Real) - lastInputTime, BlinkPeriod) < BlinkPeriod / 2);
    SetActive(selection, HasFocus() && allSelected);
    if (!label) return;
    // With the caret at 2 in "abcd" and "xy" being composed, the label shows "abxycd" with the
    // caret at 4, and `text` is unchanged.
    const std::string shown = std::string(text).insert(caretOffset, composition);
    label->text = composition.empty() ? text : Kept(shown);
    shownCaretOffset =
        composition.empty() ? caretOffset : KeptOffset(shown, caretOffset + composition.size(), label->text);
    if (HasFocus()) {
        ShowCaret();
    } else {
        label->GetTransform().anchoredPosition.x = 0;
    }
}

void TextField::ShowCaret() {
    Transform& box = label->GetTransform();
    const Rect place = label->Lines().CaretAt(shownCaretOffset);
    const float width = box.Size().x - CaretMargin;
    // Shifts the label just far enough to keep the caret in view. With a width of 200, a text of
    // 300 and the caret at 250, the shift goes from 0 to -50. The second clamp holds it between
    // -100 and 0, so that no gap opens at either end of a long text and a short one stays put.
    const float shift = Clamp(box.anchoredPosition.x, -place.min.x, width - place.min.x);
    box.anchoredPosition.x = Clamp(shift, std::min(width - label->PreferredWidth(), 0.f), 0.f);
    const Rect local{box.LocalRect().min + place.min, place.size};
    if (caret) caret->SetLocalPosition(local.Center());
    if (selection) selection->sizeDelta.x = label->PreferredWidth();
    const Canvas* canvas = RootCanvasOf(this);
    // Repeated whenever the focused field is shown, so that the platform is given the caret's
    // current place on the screen.
    Input::StartTextInput(((canvas ? canvas->View() : Affine{}) * box.LocalToWorld()).Bounds(local));
}

}  // namespace afterhours
