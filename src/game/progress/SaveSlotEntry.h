/*
 * Declares a slot row and the plain data it shows. The owner of the list fills a
 * SaveSlotDisplayData and passes it to Initialize with two callbacks, which receive the slot
 * number when the main or the delete button is clicked.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/progress/SaveLoadMode.h"

namespace afterhours {

class Button;
class Image;
class Label;

struct SaveSlotDisplayData {
    std::string GetSummaryLine() const;

    int slotIndex = 0;
    // While this is false, the summary ignores the texts and the turn below.
    bool hasSave = false;
    std::string saveTime;
    std::string contextName;
    std::string modeName;
    int flowStepIndex = 0;
    // The default of 0 would be shown as a turn, so it has to be set below 0 for other scenes.
    int nightTurn = 0;  // Negative outside the night.
};

// A slot row with its own delete button, for a list that keeps slot 0 for the auto-save.
class SaveSlotEntry final : public Component {
public:
    using SlotAction = std::function<void(int)>;

    void Describe(Fields& fields) override;
    void Initialize(const SaveSlotDisplayData& data, SaveLoadMode mode, SlotAction onMainAction,
                    SlotAction onDeleteAction);

private:
    void Rebind(Button* button, SlotAction action, int slot);

    Ref<Label> slotIndexText;
    Ref<Label> summaryText;
    Ref<Button> mainButton;
    Ref<Button> deleteButton;
    Ref<Image> backgroundImage;
    Color emptySlotColor{0.12f, 0.12f, 0.16f, 0.8f};
    Color occupiedSlotColor{0.14f, 0.16f, 0.22f, 0.9f};
    Color autoSaveSlotColor{0.1f, 0.18f, 0.22f, 0.9f};
};

}  // namespace afterhours
