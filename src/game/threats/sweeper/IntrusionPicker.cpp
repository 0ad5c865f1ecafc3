/*
 * Narrows the list down to the distinct intrusions that can be selected now, and draws one of them
 * with equal odds. The choice is remembered, and the next draw is repeated while it lands on the
 * same one, up to a limit. The memory lives in the picker, so repeats are avoided only between
 * calls on the same object.
 */
#include "game/threats/sweeper/IntrusionPicker.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "game/threats/sweeper/SweeperIntrusionBase.h"

namespace afterhours {
namespace {

constexpr int MostDraws = 20;

std::vector<SweeperIntrusionBase*> Candidates(const std::vector<Ref<SweeperIntrusionBase>>& intrusions) {
    std::vector<SweeperIntrusionBase*> candidates;
    // The null test comes first because the other branches use the object. Duplicates are dropped
    // to keep the odds even: A, A, B would otherwise give A two chances in three.
    for (SweeperIntrusionBase* each : intrusions) {
        if (!each) {
            Log::Warning("[SweeperBreakInCinematic] 突入列表中存在空引用。");
        } else if (!each->CanBeSelected()) {
            Log::Info("[SweeperBreakInCinematic] 突入不可选：{0} / {1}", each->ObjectName(), each->IntrusionId());
        } else if (Includes(candidates, each)) {
            Log::Warning("[SweeperBreakInCinematic] 突入对象重复：{0} / {1}", each->ObjectName(), each->IntrusionId());
        } else {
            candidates.push_back(each);
        }
    }
    return candidates;
}

void LogCandidates(const std::vector<SweeperIntrusionBase*>& candidates) {
    Log::Info("[SweeperBreakInCinematic] 当前有效突入数量：{0}", candidates.size());
    for (int index = 0; const SweeperIntrusionBase* each : candidates) {
        Log::Info("[SweeperBreakInCinematic] 候选[{0}]：{1} / ID={2}", index++, each->ObjectName(),
                  each->IntrusionId());
    }
}

}  // namespace

SweeperIntrusionBase* IntrusionPicker::PickRandomIntrusion(const std::vector<Ref<SweeperIntrusionBase>>& intrusions) {
    const std::vector<SweeperIntrusionBase*> candidates = Candidates(intrusions);
    LogCandidates(candidates);
    if (candidates.empty()) return nullptr;
    // A sole candidate is taken even if it was the last one too. Redrawing could never find
    // another.
    if (candidates.size() == 1) {
        Log::Info("[SweeperBreakInCinematic] 选中唯一突入：{0}", candidates.front()->ObjectName());
        return lastSelectedIntrusion = candidates.front();
    }

    int index = 0;
    // The limit makes the loop end even if the draws keep hitting the previous one. With two
    // candidates that happens about once in a million picks, and the repeat is then accepted.
    for (int draw = 0; draw < MostDraws; ++draw) {
        index = Random::Range(0, static_cast<int>(candidates.size()));
        if (candidates[index] != lastSelectedIntrusion) break;
    }
    // Remembered on this path and for a sole candidate, but an empty list leaves the earlier
    // choice standing.
    lastSelectedIntrusion = candidates[index];
    Log::Info("<color=cyan>[SweeperBreakInCinematic] 随机结果：index={0}, name={1}, ID={2}</color>", index,
              lastSelectedIntrusion->ObjectName(), lastSelectedIntrusion->IntrusionId());
    return lastSelectedIntrusion;
}

}  // namespace afterhours
