/*
 * Plays the night turn by turn until it is over. Play waits for the door, lets provisions deal
 * with the tea, then acts on the next caller: a knocker is answered and perhaps hidden from, a
 * delivery is let in, a mission offer gets a student or a refusal, and a turn with no caller goes
 * to chores before it is ended. The goal given at construction steers these choices, and
 * IsNeededForEnding turns it into the students who are hidden and fed early and never sent away.
 */
#include "playtest/bots/NightBot.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Scene.h"
#include "game/missions/FieldMissionUtil.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/room/NightGameDialogueTrigger.h"
#include "game/night/students/DraggableStudent.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/StudentAvatar.h"
#include "game/threats/hiding/HidingSpot.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {
namespace {

using namespace moves;

// The sweeper's last count wants five or six. Food that goes to more than this is missed later.
constexpr int MostStudentsFed = 9;
constexpr int LastTurnForMissions = 19;
// Added to the current turn to see whether a forager would be back before the sweeper starts.
constexpr int LongestMission = 6;
// Students wanted beyond the sweeper's next count before one may go while he is active or soon
// will be.
constexpr int HeadsToSpare = 3;
constexpr float LongestScene = 600;

bool Protects(const DraggableStudent* portrait) {
    return portrait->studentRef->HasCapability(StudentCapability::ProtectsHidingSpot);
}

// A protected spot, or else the emptiest, so that one search cannot take many. A protector wants the roomiest.
HidingSpot* BestSpotFor(const DraggableStudent& portrait) {
    // The lowest risk wins, and the first spot found wins a tie. For a protector, 4 free slots
    // give -4 and beat 2 free slots at -2. For anyone else, a spot with a protector gives -1 and
    // so beats even an empty one at 0.
    std::vector<HidingSpot*> spots = FindAll<HidingSpot>();
    // The helicopter is never searched, but it crashes.
    std::erase_if(
        spots, [&](auto* spot) { return spot->IsHallSpot() || spot->isImmuneToSearch || !spot->CanAccept(portrait); });
    const auto risk = [&](const HidingSpot* spot) {
        if (Protects(&portrait)) return -spot->RemainingSlots();
        return std::ranges::any_of(spot->HiddenStudents(), Protects) ? -1 : spot->HiddenStudentCount();
    };
    // Null means that no spot accepts this student, and Hide then passes the student over.
    return spots.empty() ? nullptr : std::ranges::min(spots, {}, risk);
}

int HeadsWantedNext() {
    const InteractableSkarrow& sweeper = *Night().Sweeper();
    // The threshold is asked for the knock still to come, hence the first + 1. The second asks for
    // one head more than that threshold.
    return sweeper.GetBreakInThreshold(sweeper.KnockCount() + 1) + 1;
}

}  // namespace

void NightBot::Play() {
    player.Allow("坠机警报");
    while (!IsNightOver()) {
        AwaitDoor(player);
        provisions.SeeToTea();
        if (goal == NightGoal::Party) JoinIn();
        switch (Door().NextCaller()) {
            using enum TurnEventManager::Caller;
            case Knocker: AnswerKnock(*Door().PendingCharacter()); break;
            case Delivery: OpenDoor(player, {}); break;
            case FieldMission: AnswerMissionOffer(); break;
            case Nobody:
                // Chores come before the door is used, because that answer ends the turn. Solitude
                // skips them.
                if (goal != NightGoal::Solitude) DoChores();
                OpenDoor(player, {{"结束这一刻"}});
        }
    }
}

void NightBot::AnswerKnock(const InteractableItemCharacter& knocker) {
    // Only an instructor is hidden from, and under Defiance not even he is.
    const bool hides = knocker.characterType == CharacterType::Instructor && goal != NightGoal::Defiance;
    OpenDoor(player, AnswersTo(knocker), [&] {
        // The hiding panel is there only while students are placed.
        if (!hides || !FindObject("ConfirmHide")) return;
        // The panel can exist before it can be tapped, so its button must have a tap point before
        // the dragging starts.
        player.Await("the hiding panel to settle", [] { return Target::Named("ConfirmHide").TapPoint().has_value(); });
        Hide();
    });
}

Answers NightBot::AnswersTo(const InteractableItemCharacter& knocker) const {
    const std::string& name = knocker.itemName;
    // Tested before the type and the goal, so this visitor gets these answers even under Solitude.
    // Any other knocker who is no student gets an empty list.
    if (name == "灯神") return {{"永远喜欢我", "吃不完的零食", "花不完的钱", "强健的身体", "危险何时来到", "锚叔"}};
    if (!dynamic_cast<const InteractableStudent*>(&knocker)) return {};
    // Comes before the tests by name, so under Solitude no student gets past it.
    if (goal == NightGoal::Solitude) return Refusal();
    if (goal == NightGoal::Party && name == "蔺渡舟") return {{"不给"}};
    if (goal != NightGoal::Party && name == "糖柯") return {{"不了,谢谢"}};
    // He leaves before the sweeper counts, and brings him early if he is caught.
    return name == "锚叔" ? Refusal() : Welcome();
}

void NightBot::Hide() {
    std::vector<DraggableStudent*> portraits = FindAll<DraggableStudent>();
    std::erase_if(portraits, [](const DraggableStudent* portrait) {
        return !portrait->CanBeDragged() || portrait->studentRef->HasCapability(StudentCapability::ImmuneToInstructor);
    });
    // Two stable partitions, of which the later weighs more: protectors come first, then those the
    // ending needs, then the rest in the order found. Protectors must be placed first, because
    // BestSpotFor prefers a spot that already holds one.
    std::ranges::stable_partition(portraits, [&](auto* each) { return IsNeededForEnding(*each->studentRef); });
    std::ranges::stable_partition(portraits, Protects);
    for (DraggableStudent* portrait : portraits) {
        // Chosen afresh for each portrait, since every placement changes the free slots and the
        // head counts.
        HidingSpot* spot = BestSpotFor(*portrait);
        // The loop goes on, because a spot that refuses this student may still take a later one.
        if (!spot) continue;
        player.Drag(Target::Of(portrait), Target::Of(spot));
        // A drag that misses gives no error of its own, so the portrait is asked where it ended
        // up.
        if (portrait->currentSpot != spot) throw PlaytestFailure(spot->spotName + " took no " + portrait->ObjectName());
    }
    player.Tap(Target::Named("ConfirmHide"));
}

void NightBot::AnswerMissionOffer() {
    // The choice is made before the door opens, since it decides which answer is given there.
    const InteractableStudent* forager = PickForager();
    if (!forager) return OpenDoor(player, {{"先不派人"}});
    OpenDoor(player, {{"派遣这位同学打野"}}, [&] {
        for (StudentAvatar* avatar : FindAll<StudentAvatar>()) {
            if (avatar->Student() == forager) player.Tap(Target::Of(avatar));
        }
    });
}

InteractableStudent* NightBot::PickForager() const {
    const int turn = Night().CurrentTurn();
    // With an activation turn of 10, a mission offered on turn 3 passes, as 3 + 6 is 9, but one on
    // turn 4 does not.
    const bool isBackInTime =
        !Night().Sweeper()->IsActivated() && turn + LongestMission < Night().Sweeper()->GetNormalActivationTurn();
    // If the next count wants 5 heads, 8 must be there before one is sent. The forager is among
    // those 8, so 7 stay behind.
    const bool canBeSpared = std::ssize(StudentsWhoCount()) >= HeadsWantedNext() + HeadsToSpare;
    // Either reason is enough to send somebody, but Solitude and a late turn rule it out whatever
    // the numbers say.
    if (goal == NightGoal::Solitude || turn > LastTurnForMissions || !(isBackInTime || canBeSpared)) return nullptr;
    std::vector<InteractableStudent*> students = Night().ActiveStudents();
    std::erase_if(students, [this](InteractableStudent* each) {
        return !FieldMissionUtil::CanAssignToFieldMission(each) || IsNeededForEnding(*each) || each->itemName == "锚叔";
    });
    const auto ability = [](const InteractableStudent* each) { return each->GetEffectiveFieldAbility(); };
    // The ablest goes. Null makes AnswerMissionOffer decline.
    return students.empty() ? nullptr : std::ranges::max(students, {}, ability);
}

void NightBot::DoChores() {
    if (Night().IsLastTurn()) return;
    // StudentsWhoCount puts those the ending needs at the front, so the cap cuts off others.
    for (InteractableStudent* student : StudentsWhoCount() | std::views::take(MostStudentsFed)) {
        provisions.Sustain(*student);
        provisions.CureBoredom(*student);
    }
    provisions.OrderByPhone();
    if (const InteractableStudent* pest = Night().FindStudentByName("蔺渡舟")) TapStudent(player, *pest);
}

// Plays the side scenes that are on offer.
void NightBot::JoinIn() {
    for (NightGameDialogueTrigger* trigger : FindAll<NightGameDialogueTrigger>()) {
        // Asked just before each tap, since an earlier scene may have changed what is on offer.
        if (!trigger->CanShow()) continue;
        player.Tap(Target::Of(trigger));
        // Without this wait the next one could succeed at once, because no dialogue scene is there
        // yet.
        player.Await("the scene to begin", [] { return Scenes::Find("DialogueScene") != nullptr; });
        // Runs at each check of the wait below, so the waiting itself moves the talk forward.
        const auto playOn = [this] {
            TalkOn(player, {{"销毁猫耳"}});
            return !Scenes::Find("DialogueScene");
        };
        player.Await("the scene to end", playOn, LongestScene);
        AwaitDoor(player);
    }
}

bool NightBot::IsNeededForEnding(const InteractableStudent& student) const {
    const std::string& name = student.itemName;
    if (goal == NightGoal::SideEnding) return name == "岚舟";
    const bool wantsFriends = goal == NightGoal::TrueEnding || goal == NightGoal::Party;
    // The remaining goals need nobody in particular, so their lists keep the order of the active
    // students.
    return wantsFriends && (name == "墨枝" || name == "楚侯" || name == "铁罐");
}

std::vector<InteractableStudent*> NightBot::StudentsWhoCount() const {
    std::vector<InteractableStudent*> students = Night().ActiveStudents();
    std::erase_if(students, [](auto* each) { return each->HasCapability(StudentCapability::IgnoredBySweeper); });
    std::ranges::stable_partition(students, [this](auto* each) { return IsNeededForEnding(*each); });
    return students;
}

}  // namespace afterhours
