#pragma once

#include <string>

#include "game/cast/SavedCastMember.h"

namespace afterhours {

struct MorrickSaveData : CastSaveData {
    void Describe(Fields& fields);

    bool hasBribed = false;
    bool roommateSelected = false;
    std::string bribedRoommateGuid;
};

// 领桨, the class monitor, who trades on his standing with the instructor: he sets him on those who turn him away,
// foretells his visits, and for a good snack keeps one room-mate out of his searches.
class Morrick final : public SavedCastMember<MorrickSaveData> {
public:
    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    InteractableStudent* BribedRoommate() const;
    // Asking settles the turn of the instructor's next visit, if it is still open.
    static std::string GetNextInstructorInfo(bool precise);

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk PowerAngryThen();

    Talk Bribe();
    Talk SelectRoommate();
    Talk Protect(const InteractableStudent& student);

    float preciseInfoFavor = 60;
    float privilegeFavor = 80;
};

}  // namespace afterhours
