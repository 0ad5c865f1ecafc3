// The mysterious force that turns 锚叔 into the sweeper.

#include <limits>
#include <optional>

#include "game/cast/Tarvane.h"
#include "game/night/NightGameManager.h"

namespace afterhours {
namespace {

constexpr int MinutesPerHour = 60;
constexpr int HoursPerDay = 24;

// 01:00 comes after 22:30.
int ResolveClockMinutesForCurrentNight(const NightGameManager& night, int hour, int minute) {
    // The second remainder handles negative hours, which C++ leaves negative: -1 becomes 23, and
    // 25 becomes 1.
    const int hourOfDay = (hour % HoursPerDay + HoursPerDay) % HoursPerDay;
    // Minutes are clamped, not carried over, so 75 counts as 59. Whole days are then added until
    // the time is no earlier than turn 1: if that is 22:30, or 1350, then 01:00 goes from 60 to
    // 1500, and 22:00 moves to the following evening at 2760.
    int minutes = hourOfDay * MinutesPerHour + Clamp(minute, 0, MinutesPerHour - 1);
    while (minutes < night.GetTurnMinutes(1)) minutes += HoursPerDay * MinutesPerHour;
    return minutes;
}

// Rounds up to a turn. With turns every 30 minutes from 22:30, 01:00 is turn 6 and 01:10 is turn
// 7; a time past the last turn gives nullopt.
std::optional<int> FindTurnAtOrAfterClockTime(const NightGameManager& night, int hour, int minute) {
    const int minutes = ResolveClockMinutesForCurrentNight(night, hour, minute);
    for (int turn = 1; turn <= night.MaxTurns(); ++turn) {
        if (night.GetTurnMinutes(turn) >= minutes) return turn;
    }
    return std::nullopt;
}

}  // namespace

// A wish's turn takes precedence over the night's default. Without a night manager the largest int
// stands for a turn that does not come.
int Tarvane::EffectiveMysteryAttractionTurn() const {
    if (HasGenieMysteryAttractionOverride()) return state.genieAttractionTurn;
    const NightGameManager* night = NightGameManager::Instance;
    return night ? night->SweeperDefaultActivationTurn() : std::numeric_limits<int>::max();
}

bool Tarvane::IsAttractionDue() const {
    // The check for the manager also covers OnTurnEnd, which dereferences the instance once this
    // has returned true.
    return NightGameManager::Instance && CurrentTurn() >= EffectiveMysteryAttractionTurn();
}

float Tarvane::GetDrawProbability(int studentsAlreadyDrawn) const {
    // The due test stops him from being drawn during the turn of attraction itself, before
    // OnTurnEnd has marked him gone.
    return state.permanentlyGone || IsAttractionDue() ? 0 : CastMember::GetDrawProbability(studentsAlreadyDrawn);
}

void Tarvane::OnTurnEnd() {
    if (state.permanentlyGone || !IsAttractionDue()) return;
    NightGameManager& night = *NightGameManager::Instance;
    Log::Info("[Tarvane] 第 {0} 回合，时间 {1}，锚叔受到神秘力量吸引，正常离场并转为灰锚", CurrentTurn(),
              night.CurrentTimeText());
    // Set even when he is not active, so that he cannot be drawn later; the message and the
    // departure are for an active Tarvane only.
    state.permanentlyGone = true;
    if (!IsActive()) return;
    night.AddTurnEndMessage("锚叔被神秘力量吸引，他离开了~");
    LeaveRoomDead();
}

void Tarvane::MarkFieldMissionFailed() {
    CastMember::MarkFieldMissionFailed();
    BecomeSkarrow("打野失败");
}

void Tarvane::MarkCaughtByInstructor() {
    CastMember::MarkCaughtByInstructor();
    BecomeSkarrow("被教官抓走");
}

void Tarvane::BecomeSkarrow(const std::string& reason) {
    // Makes a second cause harmless: being caught after a failed mission does not activate the
    // sweeper again.
    if (state.permanentlyGone) return;
    GoEarly();
    Log::Info("[Tarvane] 锚叔{0}，提前转为灰锚，灰锚开始出现", reason);
}

void Tarvane::GoEarly() {
    state.permanentlyGone = true;
    // Drops a delay won by a wish, so EffectiveMysteryAttractionTurn goes back to the night's
    // default.
    state.genieAttractionTurn = -1;
    if (NightGameManager* night = NightGameManager::Instance) night->ActivateSweeperEarly();
}

bool Tarvane::CanOfferGenieMysteryWish(int cutoffHour, int cutoffMinute) const {
    const NightGameManager* night = NightGameManager::Instance;
    // An override already in place also refuses, so the wish is not offered again after a delay
    // has been granted.
    if (!night || state.permanentlyGone || HasGenieMysteryAttractionOverride() || IsAttractionDue()) return false;
    // The cutoff is inclusive: for 01:00 the wish is still on offer at 01:00 itself.
    return ResolveClockMinutesForCurrentNight(*night, cutoffHour, cutoffMinute) >= night->CurrentTimeMinutes();
}

// Accepts a turn only if it lies after both the current turn and the planned one, so this can
// postpone but not hasten. With 6 planned, a target of 6 is refused and 8 is stored.
bool Tarvane::DelayMysteryAttractionUntil(int hour, int minute) {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night || state.permanentlyGone) return false;
    const std::optional<int> turn = FindTurnAtOrAfterClockTime(*night, hour, minute);
    if (!turn) {
        Log::Warning("[Tarvane] 本局不存在时间 {0:00}:{1:00}，无法延迟神秘力量。", hour, minute);
    } else if (*turn <= CurrentTurn()) {
        Log::Warning("[Tarvane] 灯神指定的吸引时间已经到达或过去，无法延迟神秘力量。");
    } else if (const int planned = EffectiveMysteryAttractionTurn(); *turn <= planned) {
        Log::Warning("[Tarvane] 目标回合 {0} 没有晚于当前吸引回合 {1}，不会应用灯神延迟效果。", *turn, planned);
    } else {
        state.genieAttractionTurn = *turn;
        Log::Info("[Tarvane] 灯神愿望生效：锚叔受到神秘力量吸引的时间延迟至第 {0} 回合，{1}。", *turn,
                  night->GetTurnTimeText(*turn));
        return true;
    }
    return false;
}

// GoEarly sets permanentlyGone, so a second call returns false and changes nothing.
bool Tarvane::TriggerGenieEarlyAttraction() {
    if (state.permanentlyGone) return false;
    GoEarly();
    if (IsActive()) LeaveRoomDead();
    // Or he would walk in from a mission, or from the queue behind the genie.
    if (!isDead) MarkDead();
    Log::Info("[Tarvane] 灯神愿望反噬：锚叔立刻受到神秘力量吸引，锚叔永久离场，灰锚提前激活。");
    return true;
}

}  // namespace afterhours
