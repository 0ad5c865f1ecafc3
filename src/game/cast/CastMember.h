#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cast/StudentFigure.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

// What the characters of the class have in common: which door talk is heard when, and the words that their scripts
// share. docs/cast.md shows how to add one.
class CastMember : public InteractableStudent {
public:
    void Describe(Fields& fields) override;
    // A failed mission or a capture comes before the knock count.
    Talk BuildDoorDialogue(int knockCount) override;

    Picture* Drawing() const { return drawing; }

protected:
    virtual Talk BuildFirstKnock() { return InteractableStudent::BuildDoorDialogue(KnockCount()); }
    virtual Talk BuildSecondKnock() { return BuildFirstKnock(); }
    // Left empty, these give way to the first or second knock.
    virtual Talk BuildFieldFailKnock() { return {}; }
    virtual Talk BuildCaughtKnock() { return {}; }

    // Steps of a talk.
    Talk Looks(Face face);
    // An angry face, and the picture shakes and reddens.
    Talk Fumes(AngryStyle style) { return {Looks(Face::Angry), AngryThen(style)}; }
    // A written knock, with its sound.
    Talk NpcKnock(std::string line) const;
    // "放他进来" or "拒绝进入": a happy or an upset face, the reply, and the answer to the knock.
    Talk SimpleChoice(Talk ifAccepted, Talk ifRejected);
    // The two buttons of such a choice under other labels.
    talk::Option LetIn(std::string label, Talk reply);
    talk::Option TurnAway(std::string label, Talk reply);

    // `prompt` over pages of the others in the room, or `ifNobody`. One for whom `ifChosen` is empty is not listed.
    Talk ChooseRoommate(std::string prompt, std::string ifNobody,
                        const std::function<Talk(InteractableStudent&)>& ifChosen) const;

    // Whole points of affection.
    int GetFavor() const;
    // For OnTurnEnd: affection for being among old friends.
    void GrantElderBonus(int amount);
    // False if none of it reached the bag.
    bool GiveItem(const ItemBase* kind, int quantity = 1) const;
    // -1 for none.
    static int AssetIdOf(const ItemBase* kind);
    // Units in the player's bag.
    static int CountInBag(const ItemBase* kind);
    // One stack each of the first few kinds in the bag that restore at least this much hunger or thirst.
    static std::vector<const ItemBase*> FindSnacks(int strength);
    // Outside a night the room is empty and the turn is 0.
    static std::vector<InteractableStudent*> StudentsInRoom();
    static bool IsInRoom(std::string_view name);
    static int CurrentTurn();

    // Reads a text into a character's own `record`, and restores the student from the `baseText` that is one of its
    // fields. False, after logging any damage, if the record is not to be used.
    bool RestoreAround(const std::string& text, const Fields& record, const std::string& baseText);

private:
    Ref<Picture> drawing;
    Ref<AudioClip> dialogueKnockSfx;
    float dialogueKnockVolume = 1;
};

}  // namespace afterhours
