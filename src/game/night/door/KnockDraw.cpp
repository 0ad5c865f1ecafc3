/*
 * Builds the turn's knock queue in stages, each working on what the earlier ones left.
 * BuildKnockQueueInternal first advances the instructor's and sweeper's counters, then draws the
 * shuffled roster, the instructor and the sweeper, and last handles a forced student call. Every
 * Roll gets the queue length and the number of roster members drawn so far through
 * BuildDrawContext, so changing the order can change the odds.
 */
#include "game/night/door/KnockDraw.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/IKnockCaller.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/run/GameFlowManager.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {
namespace {

void ShuffleList(std::vector<Ref<InteractableItemCharacter>>& list) {
    const int count = static_cast<int>(list.size());
    // Each position swaps with itself or a later one, so the upper end of the range must be
    // exclusive. Three entries give 3 × 2 = 6 paths, one for each possible order.
    for (int index = 0; index + 1 < count; ++index) std::swap(list[index], list[Random::Range(index, count)]);
}

// The run's plan may know a character by either name.
std::array<std::string, 2> NamesOf(const InteractableItemCharacter& character) {
    return {character.itemName, character.ObjectName()};
}

// A plan lapses with its deadline.
bool HasPendingNightVisitForCharacter(const InteractableItemCharacter& character, int turn) {
    const auto& flow = GameFlowManager::Instance;
    const auto isExpected = [&](const std::string& name) { return flow->HasPendingNightVisit(name); };
    // The flow test comes first because isExpected dereferences it. The deadline turn still
    // counts: with a deadline of 4, turn 4 is pending and turn 5 goes back to chance.
    return flow && std::ranges::any_of(NamesOf(character), isExpected) &&
           turn <= flow->CaptureNightVisitPlan()->deadlineTurn;
}

bool ShouldForceCharacterThisTurn(const InteractableItemCharacter& character, int turn) {
    const auto* student = dynamic_cast<const InteractableStudent*>(&character);
    if (character.IsActive() || (student && (student->isDead || student->IsOnFieldMission()))) return false;
    return std::ranges::any_of(NamesOf(character), [&](const std::string& name) {
        // GameFlowManager is not checked here; DrawFromRoster gets this far only after
        // HasPendingNightVisitForCharacter has found it.
        return GameFlowManager::Instance->ShouldForceNightVisitThisTurn(name, turn);
    });
}

void ConsumeNightVisitPlanForCharacter(const InteractableItemCharacter& character) {
    for (const std::string& name : NamesOf(character)) GameFlowManager::Instance->ConsumeNightVisit(name);
}

bool ConsumeHulmetCall(const NightGameManager& night) {
    // The search stops at the first item that gives up a call, so one turn uses at most one and
    // later items are not asked.
    return std::ranges::any_of(night.RegisteredItems(), [&](InteractableItem* item) {
        auto* caller = dynamic_cast<IKnockCaller*>(item);
        return caller && caller->TryConsumeForcedStudentKnock(night.CurrentTurn());
    });
}

}  // namespace

KnockDraw::Queue KnockDraw::BuildKnockQueueInternal(NightGameManager& night) {
    if (night.Instructor()) night.Instructor()->AdvanceKnockCounter();
    if (night.Sweeper()) night.Sweeper()->AdvanceKnockCounter();
    KnockDraw draw(night);
    draw.DrawRoster();
    if (night.Instructor()) draw.Roll(*night.Instructor());
    if (night.Sweeper()) draw.DrawSweeper();
    // This comes last because it skips those already queued and puts its pick at the front.
    if (ConsumeHulmetCall(night)) draw.ApplyHulmetForcedStudentKnock();
    return draw.queue;
}

void KnockDraw::LogActualKnockDrawResult(const NightGameManager& night, const Queue& queue) {
    std::vector<std::string> names;
    for (const auto* character : queue) names.push_back(character->itemName);
    Log::Info("[NightGame][实际抽取] 回合={0} 时间={1} 队列人数={2} | 结果：{3}", night.CurrentTurn(),
              night.CurrentTimeText(), queue.size(), queue.empty() ? "无人敲门" : Join(names, "、"));
}

void KnockDraw::DrawRoster() {
    // A copy is shuffled, so the night's own roster keeps its order.
    auto roster = night.StudentRoster();
    ShuffleList(roster);
    for (const auto& character : roster) {
        if (character && DrawFromRoster(*character)) ++studentsDrawn;
    }
}

bool KnockDraw::DrawFromRoster(InteractableItemCharacter& character) {
    const bool isExpected = HasPendingNightVisitForCharacter(character, night.CurrentTurn());
    // A character with a pending plan never rolls. Until the plan forces the visit, it is left out
    // of the roster draw and doesn't raise studentsDrawn.
    return isExpected ? ForcePlannedVisit(character) : Roll(character);
}

bool KnockDraw::ForcePlannedVisit(InteractableItemCharacter& character) {
    if (!ShouldForceCharacterThisTurn(character, night.CurrentTurn())) return false;
    queue.push_back(&character);
    ConsumeNightVisitPlanForCharacter(character);
    LogDraw(character, "计划强制加入", true);
    Log::Info("[NightGame] 夜晚计划生效：{0} 在第 {1} 回合被强制加入敲门队列", character.itemName, night.CurrentTurn());
    return true;
}

void KnockDraw::DrawSweeper() {
    InteractableSkarrow& sweeper = *night.Sweeper();
    if (!night.IsLastTurn()) {
        Roll(sweeper);
        return;
    }
    sweeper.ActivateEarly();
    AddOnce(queue, &sweeper);
    LogDraw(sweeper, "最后回合强制加入", true);
    Log::Info("[NightGame] 最后一回合，强制将灰锚加入敲门队列");
}

void KnockDraw::ApplyHulmetForcedStudentKnock() {
    Queue candidates;
    for (InteractableItemCharacter* character : night.StudentRoster()) {
        // The cast also drops null entries and roster members of other classes.
        if (dynamic_cast<InteractableStudent*>(character) && !Includes(queue, character))
            candidates.push_back(character);
    }
    const CharacterDrawContext context = BuildDrawContext();
    const auto called = Random::PickWeighted(candidates, [&](auto* each) { return each->GetDrawProbability(context); });
    if (!called) return Log::Info("[NightGame] 铁罐叫人效果已触发，但当前没有 GetDrawProbability 大于 0 的学生");
    queue.insert(queue.begin(), *called);
    Log::Info("[NightGame] 铁罐叫人效果触发：强制 {0} 在第 {1} 回合第一个敲门", (*called)->itemName,
              night.CurrentTurn());
}

bool KnockDraw::Roll(InteractableItemCharacter& character) {
    // The context is built before the character is queued, so it counts only those already drawn.
    // The strict comparison below keeps a chance of 0 from being drawn.
    const float chance = character.GetDrawProbability(BuildDrawContext());
    const bool drawn = Random::Value() < chance;
    LogDraw(character, Format("{0:P2}", chance), drawn);
    if (drawn) queue.push_back(&character);
    return drawn;
}

CharacterDrawContext KnockDraw::BuildDrawContext() const {
    // The two counts part once someone outside the roster is queued: two students and the
    // instructor give 2 and 3.
    return {&night, TurnEventManager::Instance, studentsDrawn, static_cast<int>(queue.size())};
}

void KnockDraw::LogDraw(const InteractableItemCharacter& character, const std::string& chance, bool drawn) const {
    Log::Info("[NightGame][抽取] 回合={0} 时间={1} 角色={2} 概率={3} 结果={4}", night.CurrentTurn(),
              night.CurrentTimeText(), character.itemName, chance, drawn ? "抽中" : "未中");
}

}  // namespace afterhours
