/*
 * Keeps the searched flag of a resource point in step with its look. Initialize ties it to a pool
 * and takes on the pool's icon and colour, Search allows one roll, and RestoreState sets the flag
 * for both a fresh search and derived points.
 */
#include "game/search/map/ResourcePoint.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/ResourcePool.h"

namespace afterhours {

void ResourcePoint::Describe(Fields& fields) {
    fields("assignedPool", assignedPool)("isSearched", isSearched);
}

void ResourcePoint::Initialize(ResourcePool* pool) {
    assignedPool = pool;
    isSearched = false;
    SpriteRenderer* sprite = Get<SpriteRenderer>();
    // The pool and the flag are set by now; only the look depends on a sprite and a pool.
    if (!sprite || !pool) return;
    if (pool->poolIcon) sprite->picture = pool->poolIcon;
    sprite->color = pool->poolColor;
}

std::optional<PoolRollResult> ResourcePoint::Search() {
    if (isSearched) return std::nullopt;
    if (!assignedPool) {
        Log::Warning("[ResourcePoint] {0} 没有关联资源池！", ObjectName());
        return std::nullopt;
    }
    RestoreState(true);
    return assignedPool->Roll();
}

void ResourcePoint::RestoreState(bool searched) {
    isSearched = searched;
    // Passing false resets the flag alone: the grey colour and the hidden children stay.
    if (searched) ApplySearchedVisual();
}

std::string ResourcePoint::PoolName() const {
    return assignedPool ? assignedPool->poolName : "无";
}

void ResourcePoint::ApplySearchedVisual() {
    if (SpriteRenderer* sprite = Get<SpriteRenderer>()) sprite->color = {0.3f, 0.3f, 0.3f, 0.4f};
    // The children are only there to catch the eye.
    for (SceneObject* sparkle : Owner().Children()) sparkle->SetActive(false);
}

}  // namespace afterhours
