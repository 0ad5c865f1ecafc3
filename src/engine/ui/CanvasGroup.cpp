/*
 * Puts each group where others can find it: in its object's Parts, which the walks up and down the
 * tree read, and in one list of live groups that spans all objects. A group enters both when
 * created and must leave both when destroyed, as they hold plain pointers.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "engine/ui/Parts.h"

namespace afterhours {
namespace {

struct LiveGroups {
    std::vector<const CanvasGroup*> all;
};

}  // namespace

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("blocksPointer", blocksPointer);
    fields("ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::OnCreated() {
    Parts::Edit(*this).group = this;
    Service<LiveGroups>().all.push_back(this);
}

void CanvasGroup::OnDestroyed() {
    Parts::Leave(&Parts::group, *this);
    std::erase(Service<LiveGroups>().all, this);
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = blocksPointer = shown;
}

bool GroupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const CanvasGroup* group = Working(Parts::Of(*each).group);
        // The nearest group that is off or ignores its parents decides. Below an interactable
        // group with ignoreParentGroups the answer is true, even if a group further up is off.
        if (group && (!group->interactable || group->ignoreParentGroups)) return group->interactable;
    }
    return true;
}

std::vector<const CanvasGroup*> IndependentGroups() {
    std::vector<const CanvasGroup*> found;
    for (const CanvasGroup* group : Service<LiveGroups>().all) {
        if (group->ignoreParentGroups) found.push_back(group);
    }
    return found;
}

}  // namespace afterhours
