/*
 * Gives item effects what they share: the saved settings, the identifier that goes into save keys,
 * and a link to the owning item that is looked up on first need.
 */
#include "game/items/ItemEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "game/items/ItemBase.h"

namespace afterhours {

void ItemEffect::Describe(Fields& fields) {
    fields("executionPriority", executionPriority)("effectName", effectName);
    fields("isEffectEnabled", isEffectEnabled)("showInItemDescription", showInItemDescription);
}

std::string ItemEffect::GetEffectIdentifier() const {
    return effectName.empty() ? ClassName() : ClassName() + "_" + effectName;
}

void ItemEffect::SetOwner(ItemBase* value) {
    ownerItem = value;
}

ItemBase* ItemEffect::GetOwner() const {
    // The link is mutable so that this const getter can fill it; a look-up that finds nothing is
    // tried again at the next call.
    if (!ownerItem) ownerItem = Get<ItemBase>();
    return ownerItem;
}

std::string ItemEffect::ItemName() const {
    const ItemBase* item = GetOwner();
    return item ? item->itemName : ObjectName();
}

std::string ItemEffect::Signed(float amount) {
    // Zero takes the plus sign too: 0 gives "+0", and -1.5 gives "-1.5".
    return Format(amount < 0 ? "{0:G}" : "+{0:G}", amount);
}

}  // namespace afterhours
