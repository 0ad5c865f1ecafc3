#pragma once

#include <memory>
#include <vector>

#include "game/missions/FieldMissionLoadout.h"
#include "game/night/talk/DoorEventNode.h"

namespace afterhours {

class FieldMissionCharacter;
class FieldMissionSlotUI;
class StudentAvatar;

// The dispatch selector: the player picks a student, fills their slots, and sends them or not. Nothing leaves the
// inventory before the student does.
class FieldMissionSelectNode final : public DoorEventNode, public Object {
public:
    explicit FieldMissionSelectNode(Ref<FieldMissionCharacter> owner) : owner(std::move(owner)) {}

    Routine Execute(IDoorEventContext& context) override;

private:
    enum class Answer { None, Done, KeepWaiting };

    void OfferAvatars();
    void OfferChoices();
    void OnAvatarClicked(const StudentAvatar& clicked);
    void SelectAvatar(const StudentAvatar& selected);
    void RefreshSelectedStudentText();
    void RebuildSlotUI();
    void ClearSlotUI();
    void OnAnySlotChanged();
    static std::vector<ItemBase*> GetAvailableItemsFromInventory();

    Ref<FieldMissionCharacter> owner;
    Ref<NightGameDialogueCanvas> canvas;
    std::shared_ptr<FieldMissionLoadout> currentLoadout;  // Shared with the slots, which may outlast it by a frame.
    std::vector<Ref<FieldMissionSlotUI>> spawnedSlots;
    Answer answer = Answer::None;
};

}  // namespace afterhours
