/*
 * Rebuilds the list of flying pictures from a list of prefabs while carrying over settings from
 * the old rows. Each prefab looks for an old row to take over, and a taken row is emptied so that
 * no two new rows share it. Names and edges are set afresh, and timings are raised to their
 * minimum.
 */
#include "game/cast/scenes/transition/FlyInActorDefinition.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {
namespace {

// A row that has been taken is empty.
using SpareRows = std::vector<std::optional<FlyInActorDefinition>>;

ScreenEdge GetAutomaticEdge(size_t index) {
    constexpr std::array Edges{ScreenEdge::Top, ScreenEdge::Bottom, ScreenEdge::Left, ScreenEdge::Right};
    return Edges[index % Edges.size()];
}

// Tries the row at the same place, then a row elsewhere with the same prefab. Old rows A, B and
// new prefabs B, A simply trade places. With no match it returns the same place again, so
// replacing a lone A with C hands A's landing and timing to C.
SpareRows::iterator FindReusableDefinition(const SceneObject* prefab, size_t preferredIndex, SpareRows& rows) {
    const auto holdsPrefab = [&](const auto& row) { return row && row->prefab.Get() == prefab; };
    // The clamp keeps the iterator valid: index 5 in a list of 2 gives end().
    const auto preferred = rows.begin() + static_cast<std::ptrdiff_t>(std::min(preferredIndex, rows.size()));
    if (preferred != rows.end() && holdsPrefab(*preferred)) return preferred;
    const auto moved = std::ranges::find_if(rows, holdsPrefab);
    return moved != rows.end() ? moved : preferred;
}

// Both a place past the end and a row already taken give a default row. For old row A and new
// prefabs A, A, the first takes the old row and the second starts from defaults.
FlyInActorDefinition TakeRow(const SceneObject* prefab, size_t index, SpareRows& rows) {
    const auto found = FindReusableDefinition(prefab, index, rows);
    if (found == rows.end()) return {};
    return std::exchange(*found, std::nullopt).value_or(FlyInActorDefinition{});
}

}  // namespace

void FlyInActorDefinition::Describe(Fields& fields) {
    fields("actorName", actorName)("prefab", prefab)("edge", edge)("targetAnchoredPosition", targetAnchoredPosition);
    fields("startOffset", startOffset)("delayBeforeStart", delayBeforeStart)("flyDuration", flyDuration);
}

std::vector<FlyInActorDefinition> RowsForPrefabs(const std::vector<Template>& prefabs,
                                                 const std::vector<FlyInActorDefinition>& oldRows) {
    SpareRows spare(oldRows.begin(), oldRows.end());
    std::vector<FlyInActorDefinition> rows;
    for (const Template& prefab : prefabs) {
        const size_t index = rows.size();
        FlyInActorDefinition& row = rows.emplace_back(TakeRow(prefab, index, spare));
        row.prefab = prefab;
        row.actorName = prefab ? prefab->Name() : Format("未指定预制件_{0}", index + 1);
        row.edge = GetAutomaticEdge(index);
        // Negative delays become 0, and a flight of 0 becomes 0.01.
        row.delayBeforeStart = std::max(row.delayBeforeStart, 0.f);
        row.flyDuration = std::max(row.flyDuration, FlyInActorDefinition::ShortestFlight);
    }
    return rows;
}

}  // namespace afterhours
