/*
 * Builds the door talk of a visitor who leaves her effect behind as a mark for the next turn. A
 * step at the end of her talks writes that turn's number into one of two fields. The static
 * queries, which the instructor and the sweeper use for their chances and lines, find the
 * registered Fenwiz and compare the field with the current turn, so a mark lapses by itself when
 * the turn has passed.
 */
#include "game/threats/instructor/Fenwiz.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/night/NightGameManager.h"

namespace afterhours {
namespace {

using namespace talk;

constexpr float ReportChance = 0.5f;

// Without a night this is -1, the same as an unset mark.
int NextTurn() {
    return NightGameManager::Instance ? NightGameManager::Instance->CurrentTurn() + 1 : -1;
}

}  // namespace

bool Fenwiz::IsInstructorBuffed() {
    return IsMarkedNow(&Fenwiz::reportActiveTurn);
}

bool Fenwiz::IsSweeperBuffed() {
    return IsMarkedNow(&Fenwiz::seduceActiveTurn);
}

// The member pointer chooses which of the two marks is compared. Without a night or a registered
// Fenwiz nobody is buffed.
bool Fenwiz::IsMarkedNow(int Fenwiz::*mark) {
    const NightGameManager* night = NightGameManager::Instance;
    const Fenwiz* fenwiz = night ? night->FindRegisteredStudent<Fenwiz>() : nullptr;
    return fenwiz && fenwiz->*mark == night->CurrentTurn();
}

void Fenwiz::Initialize() {
    InteractableItemCharacter::Initialize();
    characterType = CharacterType::Special;
    reportActiveTurn = seduceActiveTurn = -1;
}

// The first knock is a sure report. From the second on, reporting and perfume are equally likely.
Talk Fenwiz::BuildDoorDialogue(int knockCount) {
    if (knockCount == 1) return FirstKnock();
    return Random::Chance(ReportChance) ? ReportAgain() : Perfume();
}

Talk Fenwiz::FirstKnock() {
    return {
        Npc("疯蝶：原来你在这啊，让我抓到哈~"),
        PlayerSay("你...你想干什么？"),
        Npc("疯蝶：（拿出手机）教官，我隔壁房间502好吵，好几个同学一直在里面讲话，吵得我睡不了觉。"),
        Npc("电话：好，我马上来处理。"),
        Npc("疯蝶：听到了吗？祝你玩的愉快~"),
        Report(),
    };
}

Talk Fenwiz::ReportAgain() {
    return {
        Npc("疯蝶：这会儿玩的挺开心啊，声音都传到走廊上了。（拿出手机）教官，502的同学还是好吵，快来管管"),
        PlayerSay("你！"),
        Npc("疯蝶：自己想办法去吧~"),
        Report(),
    };
}

Talk Fenwiz::Perfume() {
    return {
        Npc("疯蝶：这会儿玩的开心吗？", "疯蝶：我来给你助助兴吧~", "疯蝶：（拿出香水）（在门上喷了两下）"),
        PlayerSay("这是何意味？"),
        Npc("疯蝶：别急，你到时候就知道了~"),
        Do([this] {
            seduceActiveTurn = NextTurn();
            Log::Info("[Fenwiz] 触发勾引！下一回合灰锚敲门概率 x1.5");
        }),
    };
}

Talk Fenwiz::Report() {
    // The turn is read when the talk reaches this step: reported on turn 4, the mark is 5 and
    // holds on turn 5 alone.
    return Do([this] {
        reportActiveTurn = NextTurn();
        Log::Info("[Fenwiz] 触发举报！下一回合教官敲门概率 x1.5");
    });
}

}  // namespace afterhours
