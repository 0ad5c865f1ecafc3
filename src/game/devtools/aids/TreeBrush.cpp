/*
 * Turns a drag of the left button into a trail of randomly varied trees. OnUpdate follows the
 * stroke from press to release, HandleBrush thins it out by distance, PlaceAt scatters a group
 * round the point, and SpawnTree creates one tree and has it varied. The press listener set up in
 * OnCreated supplies pressedOnUi, which OnUpdate reads when a stroke starts. PlaceAt can also be
 * called directly, without a stroke or the spacing check.
 */
#include "game/devtools/aids/TreeBrush.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointers.h"

namespace afterhours {

void TreeBrush::Describe(Fields& fields) {
    fields("treePrefabs", treePrefabs)("spacing", spacing)("brushRadius", brushRadius);
    fields("densityPerStep", densityPerStep)("brushCamera", brushCamera)("parentForTrees", parentForTrees);
    fields("randomFlipX", randomFlipX)("randomZRotation", randomZRotation)("scaleRange", scaleRange);
    fields("autoSortByY", autoSortByY)("sortingPrecision", sortingPrecision)("debugLog", debugLog);
}

void TreeBrush::OnCreated() {
    if (!brushCamera) brushCamera = Camera::Main();
    if (!parentForTrees) parentForTrees = &Owner();
    // Heard before the widgets act on the press, so that a button which closes its panel still counts as hit.
    Pointers::OnPress().Subscribe(this, [this](SceneObject* hit) { pressedOnUi = hit != nullptr; });
}

void TreeBrush::OnUpdate() {
    if (Input::WasPressed(PointerButton::Left)) {
        lastPlaced.reset();
        // Taken once at the press and kept for the stroke, so a drag that began on a widget plants
        // nothing even after it leaves the widget.
        strokeOnWorld = !pressedOnUi;
    }
    // A stroke that began on the world pauses while the pointer is over a widget and goes on
    // afterwards.
    if (Input::IsHeld(PointerButton::Left) && strokeOnWorld && !IsPointerOverUi()) HandleBrush();
    if (Input::WasReleased(PointerButton::Left)) lastPlaced.reset();
}

bool TreeBrush::IsReady() const {
    if (brushCamera && !treePrefabs.empty()) return true;
    if (!debugLog) return false;
    Log::Error(brushCamera ? "[TreeBrush2D] treePrefabs 列表为空，没有可铺设的预制件。"
                           : "[TreeBrush2D] brushCamera 为空，请在场景中放置主相机，或手动指定。");
    return false;
}

void TreeBrush::HandleBrush() {
    if (!IsReady()) return;
    const Vec2 point = brushCamera->ScreenToWorld(Input::PointerPosition());
    if (debugLog) Log::Info("[TreeBrush2D] 鼠标世界坐标: {0}", point);
    // Measured from the brush's last point, not from the scattered trees. With a spacing of 1, a
    // move of 0.6 places nothing and leaves lastPlaced alone, so slow moves still add up. The
    // first point of a stroke has nothing to be measured from and places at once.
    if (lastPlaced && Distance(*lastPlaced, point) < spacing) return;
    PlaceAt(point);
    lastPlaced = point;
}

void TreeBrush::PlaceAt(Vec2 point) {
    if (treePrefabs.empty()) return;
    // A density of zero or less still plants one tree.
    for (int tree = 0; tree < std::max(1, densityPerStep); ++tree) {
        SpawnTree(brushRadius > 0 ? point + Random::InsideUnitCircle() * brushRadius : point);
    }
}

void TreeBrush::SpawnTree(Vec2 point) {
    SceneObject* tree = Instantiate(Random::Pick(treePrefabs), parentForTrees);
    if (!tree) return;
    tree->GetTransform().SetPosition(point);
    Vary(tree->GetTransform());
    // Negated, so that a tree lower down gets the greater order: with a precision of 100, y 2.5
    // gives -250 and y 1 gives -100.
    if (auto* sprite = tree->GetInChildren<SpriteRenderer>(); sprite && autoSortByY)
        sprite->sortingOrder = RoundToInt(-point.y * sortingPrecision);
}

void TreeBrush::Vary(Transform& tree) const {
    if (randomZRotation > 0) tree.SetWorldRotation(Random::Range(-randomZRotation, randomZRotation));
    // Multiplies the template's own scale instead of replacing it, and the flip below keeps the
    // size chosen here.
    tree.scale *= Random::Range(scaleRange.x, scaleRange.y);
    if (randomFlipX && Random::Chance(0.5f)) tree.scale.x = -tree.scale.x;
}

}  // namespace afterhours
