/*
 * Fills one slot row from its display data: texts, background colour and the two buttons.
 * Initialize may run again on the same row, because Rebind drops the old click handlers before it
 * adds the new one. Slot 0 is treated as the auto-save throughout and can be neither overwritten
 * nor deleted from here.
 */
#include "game/progress/SaveSlotEntry.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"

namespace afterhours {

std::string SaveSlotDisplayData::GetSummaryLine() const {
    if (!hasSave) return "— 空 —";
    const std::string summary = Format("{0}\n{1} | {2}", saveTime, contextName, modeName);
    // Turn 0 is a real turn and is shown; -1 leaves the part out.
    return nightTurn >= 0 ? summary + Format(" | 回合 {0}", nightTurn) : summary;
}

void SaveSlotEntry::Describe(Fields& fields) {
    fields("slotIndexText", slotIndexText)("summaryText", summaryText)("mainButton", mainButton);
    fields("deleteButton", deleteButton)("backgroundImage", backgroundImage)("emptySlotColor", emptySlotColor);
    fields("occupiedSlotColor", occupiedSlotColor)("autoSaveSlotColor", autoSaveSlotColor);
}

void SaveSlotEntry::Initialize(const SaveSlotDisplayData& data, SaveLoadMode mode, SlotAction onMainAction,
                               SlotAction onDeleteAction) {
    const bool isAutoSlot = data.slotIndex == 0;
    const Color manualColor = data.hasSave ? occupiedSlotColor : emptySlotColor;
    SetText(slotIndexText, isAutoSlot ? "自动" : Format("#{0}", data.slotIndex));
    SetText(summaryText, data.GetSummaryLine());
    // The auto-save slot keeps its own colour whether it is filled or empty.
    if (backgroundImage) backgroundImage->color = isAutoSlot ? autoSaveSlotColor : manualColor;
    Rebind(mainButton, std::move(onMainAction), data.slotIndex);
    // Loading needs a save in the slot, while saving may go into an empty or a filled one, except
    // slot 0.
    SetInteractable(mainButton, mode == SaveLoadMode::Load ? data.hasSave : !isAutoSlot);
    Rebind(deleteButton, std::move(onDeleteAction), data.slotIndex);
    SetActive(deleteButton, data.hasSave && !isAutoSlot);
}

void SaveSlotEntry::Rebind(Button* button, SlotAction action, int slot) {
    if (!button) return;
    // Without this, a reused row would also run the action for the slot it showed before.
    button->onClick.Clear();
    button->onClick.Subscribe(this, [action = std::move(action), slot] { Notify(action, slot); });
}

}  // namespace afterhours
