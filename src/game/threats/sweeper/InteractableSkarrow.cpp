/*
 * Works out when the sweeper comes, how many heads he wants to see and whether an ending is due,
 * and saves what this rests on. In the ordinary mode he is drawn by chance once activated, and is
 * certain on the last turn; in the fixed mode only the distance from his activation turn counts.
 * That turn is looked up anew at each question, so it follows Tarvane while he is registered. The
 * door talk uses the threshold, the head count and the ending checks, and sets gameOverTriggered
 * when it ends the night, which makes OnDoorEventEnd hold back the completion.
 */
#include "game/threats/sweeper/InteractableSkarrow.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/cast/Drellan.h"
#include "game/cast/Tarvane.h"
#include "game/items/InventoryManager.h"
#include "game/night/NightGameManager.h"
#include "game/progress/NightGameSaveData.h"
#include "game/settings/Reach.h"
#include "game/story/NodeGraphComponent.h"
#include "game/threats/instructor/Fenwiz.h"

namespace afterhours {
namespace {

struct SweeperState : SweeperSaveData {
    void Describe(Fields& fields) {
        SweeperSaveData::Describe(fields);
        fields("fixedModeActivatedOnTurn", fixedModeActivatedOnTurn, Reach::TurnOrNone);
    }

    int fixedModeActivatedOnTurn = 0;
};

// Beyond the base threshold, outside the fixed mode.
int ExtraHeadsWanted(int knockCount) {
    // Knocks 1 to 6 add 0, 0, 1, 2, 2 and 3, as the halving drops the remainder.
    if (knockCount <= 2) return 0;
    return knockCount == 3 ? 1 : knockCount / 2;
}

}  // namespace

void InteractableSkarrow::Describe(Fields& fields) {
    ThreatVisitor::Describe(fields);
    fields("baseBreakInThreshold", baseBreakInThreshold)("drellan", drellan);
    fields("trueEndingDialogueGraph", trueEndingDialogueGraph);
    fields("trueEndingRequiredStudents", trueEndingRequiredStudents);
    fields("trueEndingRequiredItems", trueEndingRequiredItems);
}

void InteractableSkarrow::Initialize() {
    ThreatVisitor::Initialize();
    characterType = CharacterType::Sweeper;
    angerValue = 0;
    activatedEarly = fixedEveryTwoTurnsMode = gameOverTriggered = false;
}

int InteractableSkarrow::GetNormalActivationTurn() const {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return std::numeric_limits<int>::max();
    const Tarvane* tarvane = night->FindRegisteredStudent<Tarvane>();
    return tarvane ? tarvane->EffectiveMysteryAttractionTurn() : night->SweeperDefaultActivationTurn();
}

bool InteractableSkarrow::IsActivated() const {
    const NightGameManager* night = NightGameManager::Instance;
    return night && (activatedEarly || night->CurrentTurn() >= GetNormalActivationTurn());
}

void InteractableSkarrow::ActivateEarly() {
    // Early activation would break the fixed rhythm: ShouldAppearOnCurrentTurn could then say yes
    // before the normal turn, since a negative even distance leaves the remainder 0 as well.
    if (fixedEveryTwoTurnsMode) {
        return Log::Info("[Skarrow] 当前处于灯神固定模式，灰锚必须等待正常激活回合，已忽略提前激活请求。");
    }
    if (!std::exchange(activatedEarly, true)) Log::Info("[Skarrow] 灰锚提前激活（锚叔提前离场）");
}

void InteractableSkarrow::EnableFixedEveryTwoTurnsMode() {
    if (fixedEveryTwoTurnsMode) return;
    RestoreFixedEveryTwoTurnsMode(true);
    // Kept so that a visit already queued in the turn of the wish can be told from one that is
    // due. RestoreFixedEveryTwoTurnsMode leaves this field alone, so a load does not stamp it
    // anew.
    fixedModeActivatedOnTurn = NightGameManager::Instance ? NightGameManager::Instance->CurrentTurn() : -1;
    Log::Info("[Skarrow] 灯神固定模式开启：生效回合={0}，正常激活回合={1}，之后每2回合固定出现。",
              fixedModeActivatedOnTurn, GetNormalActivationTurn());
}

void InteractableSkarrow::RestoreFixedEveryTwoTurnsMode(bool enabled) {
    fixedEveryTwoTurnsMode = enabled;
    // An early activation from before the wish is dropped, so that he waits for his normal turn.
    if (enabled) activatedEarly = false;
}

bool InteractableSkarrow::ShouldAppearOnCurrentTurn() const {
    if (!fixedEveryTwoTurnsMode || !IsActivated()) return false;
    // Activated on turn 5, he comes on 5, 7, 9 and so on. IsActivated has already made sure that
    // there is a night.
    return (NightGameManager::Instance->CurrentTurn() - GetNormalActivationTurn()) % 2 == 0;
}

float InteractableSkarrow::GetDrawProbability(int /*studentsAlreadyDrawn*/) const {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return 0;
    // Asked before the last turn is, so the fixed mode overrides that certainty: activated on turn
    // 5, he stays away on a last turn 10.
    if (fixedEveryTwoTurnsMode) return ShouldAppearOnCurrentTurn() ? 1 : 0;
    // Holds even if he has not been activated yet.
    if (night->IsLastTurn()) return 1;
    if (!IsActivated()) return 0;

    float chance = ChanceAfter(RoundsSinceLastKnock()) * night->GetRoomWeightMult(WeightModTarget::Sweeper);
    if (Fenwiz::IsSweeperBuffed()) {
        Log::Info("[Skarrow] 受到疯蝶勾引影响，本回合抽取概率 x1.5");
        chance *= Fenwiz::BuffFactor;
    }
    return Clamp01(chance);
}

int InteractableSkarrow::GetBreakInThreshold(int knockCount) const {
    // The fixed mode adds one head for each knock after the first. With a base of 1, the fourth
    // knock gives a threshold of 4 there and of 3 in the ordinary mode. The max keeps a count of 0
    // from lowering the base.
    return baseBreakInThreshold + (fixedEveryTwoTurnsMode ? std::max(0, knockCount - 1) : ExtraHeadsWanted(knockCount));
}

int InteractableSkarrow::CountVisibleStudents() const {
    if (!NightGameManager::Instance) return 0;
    const auto isSeen = [](const auto* student) {
        return !student->HasCapability(StudentCapability::IgnoredBySweeper);
    };
    return static_cast<int>(std::ranges::count_if(NightGameManager::Instance->GetStudentsVisibleToSweeper(), isSeen));
}

bool InteractableSkarrow::CanTriggerDrellanEnding() const {
    return drellan && drellan->CanTriggerDrellanEnding();
}

bool InteractableSkarrow::CanTriggerTrueEnding() const {
    return trueEndingDialogueGraph && AreTrueEndingStudentsReady() && AreTrueEndingItemsReady();
}

bool InteractableSkarrow::AreTrueEndingStudentsReady() const {
    // An empty list counts as ready, while an empty reference in it blocks the ending.
    return std::ranges::all_of(trueEndingRequiredStudents, [](const auto& each) { return each && each->IsActive(); });
}

bool InteractableSkarrow::AreTrueEndingItemsReady() const {
    const InventoryManager* inventory = InventoryManager::Instance;
    std::map<int, int> unitsWanted;
    return std::ranges::all_of(trueEndingRequiredItems, [&](const ItemBase* item) {
        // The count rises with each entry of the same item. For a list of A, A, B the first A asks
        // for one unit and the second for two, so a single A in the inventory fails. The entry's
        // null checks come first, since the count needs both the item and the inventory.
        return item && inventory && inventory->CountByAssetId(item->assetId) >= ++unitsWanted[item->assetId];
    });
}

// The flag is cleared as it is read, so it holds back one completion and the next visit ends as
// usual.
void InteractableSkarrow::OnDoorEventEnd(Callback onComplete) {
    // Without the callback the door loop stays halted while the ending plays.
    if (!std::exchange(gameOverTriggered, false)) ThreatVisitor::OnDoorEventEnd(std::move(onComplete));
}

std::string InteractableSkarrow::CaptureSaveState() const {
    const SweeperSaveData saved{
        .isActive = IsActive(),
        .isInteractable = IsInteractable(),
        .knockCount = KnockCount(),
        .roundsSinceLastKnock = RoundsSinceLastKnock(),
        .angerValue = angerValue,
        .activatedEarly = activatedEarly,
        .fixedEveryTwoTurnsMode = fixedEveryTwoTurnsMode,
    };
    return Json::Compact(SweeperState{saved, fixedModeActivatedOnTurn});
}

void InteractableSkarrow::RestoreSaveState(const std::string& text) {
    if (text.empty()) return;
    const auto state = Json::Read<SweeperState>(text, "[Skarrow] 存档恢复失败：");
    RestoreBaseState({state.isActive, state.isInteractable});
    SetKnockCount(state.knockCount);
    SetRoundsSinceLastKnock(state.roundsSinceLastKnock);
    angerValue = state.angerValue;
    activatedEarly = state.activatedEarly;
    // Follows the restoring of activatedEarly, which it clears in the fixed mode.
    RestoreFixedEveryTwoTurnsMode(state.fixedEveryTwoTurnsMode);
    fixedModeActivatedOnTurn = state.fixedModeActivatedOnTurn;
    // Not part of the save, so an ending under way before the load must not hold back the first
    // visit after it.
    gameOverTriggered = false;
}

}  // namespace afterhours
