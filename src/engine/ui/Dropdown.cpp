/*
 * Lets one of several texts be picked from a popup list. Open clones the row once for each option,
 * shows the popup, and then sizes and scrolls the list; picking a row closes the popup before the
 * value changes. SetValueWithoutNotify keeps value and caption in step with the options, and every
 * setter but ShowUnlisted goes through it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace afterhours {
namespace {

constexpr float ScreenMargin = 32;
constexpr float ShortestList = 360;

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", options)("value", value)("caption", caption)("popup", popup)("list", list)("row", row);
    fields("maxListHeight", maxListHeight);
}

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (!popup->IsActiveSelf()) {
        // Only the opening click has to pass AcceptClick. Once the popup is open, a click that
        // hits nothing counts as one beside the list.
        if (AcceptClick(event)) Open();
    } else if (!event.hit || !event.hit->IsWithin(list)) {
        Close();
    }
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    // The old index is clamped to the new options without raising onChanged: 5 becomes 2 if three
    // options are left, and -1 becomes 0.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping, so an index out of range that ends up at the present value raises
    // nothing.
    if (value != before) onChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption) caption->text = options.empty() ? "" : options[value];
}

void Dropdown::ShowUnlisted(std::string text) {
    value = -1;
    if (caption) caption->text = std::move(text);
}

void Dropdown::Open() {
    if (options.empty()) return;
    list->content->Owner().DestroyChildren();
    const int count = static_cast<int>(options.size());
    for (int index = 0; index < count; ++index) AddRow(index);
    popup->SetActive(true);
    PlaceList();
    // Position 1 shows the first row: with five options, index 1 gives 1 - 1/4 = 0.75. An unlisted
    // value of -1 is treated as 0.
    list->SetPosition(Axis::Y,
                      1 - InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(std::max(value, 0))));
}

void Dropdown::Close() {
    SetActive(popup, false);
}

void Dropdown::AddRow(int index) {
    Toggle& copy = *Instantiate(row, list->content);
    copy.Owner().GetInChildren<Label>(Inactive::Include)->text = options[index];
    copy.SetOnWithoutNotify(index == value);
    // The toggle's new state is ignored, so picking the row that is already on just closes the
    // popup.
    copy.onChanged.Subscribe(this, [this, index](bool) {
        Close();
        SetValue(index);
    });
    copy.Owner().SetActive(true);
}

// The list is as long as its rows need, and opens upward only when it would be cramped below.
void Dropdown::PlaceList() {
    RebuildLayout(list->content);
    Transform& box = list->GetTransform();
    const float frame = box.Size().y - list->content->Parent()->Size().y;
    const float wanted = std::min(list->content->Size().y + frame, maxListHeight);
    const Rect bounds = GetTransform().WorldBounds();
    const float below = bounds.min.y - ScreenMargin;
    const float above = ScreenSize.y - ScreenMargin - bounds.Max().y;
    // With 400 wanted, 200 free below and 500 above, 200 is less than min(400, 360), so the list
    // opens upward at its full 400. With 380 below it opens downward and is cut to 380.
    const bool opensUp = below < std::min(wanted, ShortestList) && above > below;
    box.anchorMin.y = box.anchorMax.y = opensUp ? 1 : 0;
    box.pivot.y = opensUp ? 0 : 1;
    box.anchoredPosition.y = 0;
    box.sizeDelta.y = std::min(wanted, opensUp ? above : below);
}

}  // namespace afterhours
