/*
 * Turns the description of something on screen into scene objects, and those into screen points.
 * Candidates lists the matches in order of preference; Center and TapPoint walk that list and give
 * the first point that serves, Center by visibility and TapPoint by what the pointer can reach. A
 * target that is itself a point skips the search and its checks. Nothing found is kept, so the
 * same target can give another answer once the screen has changed.
 */
#include "playtest/Target.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Survey.h"

namespace afterhours {
namespace {

// An inactive or dying object hides its whole subtree. Parents come before their children, and
// callers try the matches in this order.
void CollectActive(SceneObject& object, const auto& matches, std::vector<SceneObject*>& found) {
    if (!object.IsActive() || object.IsDying()) return;
    if (matches(object)) found.push_back(&object);
    for (const auto& child : object.ChildList()) CollectActive(*child, matches, found);
}

std::vector<SceneObject*> ActiveObjects(const auto& matches) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::AllRoots()) CollectActive(*root, matches, found);
    return found;
}

bool HasPath(const SceneObject& object, std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is compared with the name.
    const size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // The ancestor may be at any height: Slots/Slot1 also fits a Slot1 whose grandparent is Slots.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

std::vector<SceneObject*> LabelsWith(const std::string& text) {
    std::vector<SceneObject*> exact;
    std::vector<SceneObject*> partial;
    const auto labels = Survey::Labels();
    // Labels are taken from last to first, and exact matches go ahead of partial ones: for Save, a
    // label Save comes before Save all.
    for (const auto& seen : labels | std::views::reverse) {
        if (Contains(seen.text, text)) (Trim(seen.text) == text ? exact : partial).push_back(&seen.label->Owner());
    }
    exact.insert(exact.end(), partial.begin(), partial.end());
    return exact;
}

int SortingOrderOf(const SceneObject& object) {
    // A canvas that does not sort on its own takes the order of the nearest one above that does;
    // without such a canvas the order is 0.
    const Canvas* canvas = object.GetInParents<Canvas>();
    while (canvas && !canvas->SortsOnItsOwn()) canvas = canvas->Owner().Parent()->GetInParents<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

bool IsBehindCover(const SceneObject& object, Vec2 point) {
    return std::ranges::any_of(HitTest(point), [&](const SceneObject* hit) {
        const Image* image = hit->Get<Image>();
        const auto bounds = Survey::VisibleBounds(*hit);
        // The width alone is compared, with one unit of slack: 1919 of 1920 is enough.
        const bool coversScreen = image && image->color.a > 0.95f && bounds && bounds->size.x >= ScreenSize.x - 1;
        return coversScreen && SortingOrderOf(*hit) > SortingOrderOf(object);
    });
}

std::optional<Vec2> VisibleCenter(const SceneObject& object) {
    // The centre stands for the whole object, so one whose centre is covered counts as hidden even
    // if its edges show.
    const auto bounds = Survey::VisibleBounds(object);
    return bounds && !IsBehindCover(object, bounds->Center()) ? std::optional(bounds->Center()) : std::nullopt;
}

}  // namespace

std::vector<SceneObject*> Target::Candidates() const {
    if (const auto* by = std::get_if<ByText>(&kind)) return LabelsWith(by->text);
    if (const auto* by = std::get_if<ByName>(&kind)) {
        return ActiveObjects([by](const SceneObject& object) { return HasPath(object, by->path); });
    }
    if (const auto* by = std::get_if<ByTag>(&kind)) {
        return ActiveObjects([by](const SceneObject& object) { return object.tag == by->tag; });
    }
    // std::get throws on a point, so Center and TapPoint deal with that kind before they ask for
    // candidates.
    SceneObject* object = std::get<Ref<SceneObject>>(kind);
    return object && object->IsActive() ? std::vector{object} : std::vector<SceneObject*>();
}

bool Target::IsVisible() const {
    return Center().has_value();
}

std::optional<Vec2> Target::Center() const {
    if (const auto* point = std::get_if<Vec2>(&kind)) return *point;
    for (const SceneObject* object : Candidates()) {
        if (const auto center = VisibleCenter(*object)) return center;
    }
    return std::nullopt;
}

std::optional<Vec2> Target::TapPoint() const {
    if (const auto* point = std::get_if<Vec2>(&kind)) return *point;
    std::vector<SceneObject*> candidates = Candidates();
    // Where something that is named responds to the pointer, a mere mention of the same words will not do.
    if (std::ranges::any_of(candidates, Survey::TapReceiverOf)) {
        std::erase_if(candidates, std::not_fn(Survey::TapReceiverOf));
    }
    for (SceneObject* object : candidates) {
        if (const auto point = Survey::FindTapPoint(*object)) return point;
    }
    return std::nullopt;
}

std::string Target::Description() const {
    if (const auto* by = std::get_if<ByText>(&kind)) return '"' + by->text + '"';
    if (const auto* by = std::get_if<ByName>(&kind)) return '@' + by->path;
    if (const auto* by = std::get_if<ByTag>(&kind)) return "an object tagged " + by->tag;
    if (const auto* object = std::get_if<Ref<SceneObject>>(&kind)) return *object ? (*object)->Path() : "nothing";
    return Format("{0}", std::get<Vec2>(kind));
}

std::string DescribeScreen() {
    std::string text = "scenes:";
    for (const Scene* scene : Scenes::Loaded()) text += " " + scene->Name();
    text += "\ntexts:";
    for (const auto& seen : Survey::Labels()) text += Format(" \"{0}\"", Replace(seen.text, "\n", "\\n"));
    text += "\ntaps:";
    for (const auto& [object, point] : Survey::TapTargets()) {
        // Flips y to count from the top, as Target::At does: 1000 on a screen 1080 high is printed
        // as 80.
        text += Format(" @{0}({1:F0},{2:F0})", object->Name(), point.x, ScreenSize.y - point.y);
    }
    return text + "\n";
}

}  // namespace afterhours
