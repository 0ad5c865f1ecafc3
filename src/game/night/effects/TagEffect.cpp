/*
 * Keeps a student's tags as a plain list of words that can be tested, extended and shortened while
 * the game runs.
 */
#include "game/night/effects/TagEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Ranges.h"
#include "engine/core/Strings.h"

namespace afterhours {

void TagEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("tags", tags);
}

bool TagEffect::HasTag(std::string_view tag) const {
    return Includes(tags, tag);
}

void TagEffect::AddTag(const std::string& tag) {
    AddOnce(tags, tag);
}

void TagEffect::RemoveTag(const std::string& tag) {
    // The test comes first because erasing at the end iterator is undefined behaviour.
    if (HasTag(tag)) tags.erase(std::ranges::find(tags, tag));
}

std::string TagEffect::GetEffectDescription() const {
    return tags.empty() ? "" : "标签: " + Join(tags, ", ");
}

}  // namespace afterhours
