/*
 * Registers the item system's classes with the Classes object it is given, in five calls grouped
 * by use. A class is passed as a template argument and not by a string, so its header has to be
 * included here. The function keeps no state of its own: its whole result is what it adds to the
 * caller's object.
 */
#include "engine/scene/Classes.h"

#include "game/Game.h"
#include "game/items/CharacterStats.h"
#include "game/items/FieldMissionCarryableTag.h"
#include "game/items/HotbarController.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryUIManager.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemDetailPanel.h"
#include "game/items/ItemSlotUI.h"
#include "game/items/MysticFruitItem.h"
#include "game/items/PhoneItem.h"
#include "game/items/RarityConfig.h"
#include "game/items/ResourcePool.h"
#include "game/items/effects/AddFatigueOnUseEffect.h"
#include "game/items/effects/ConsumeOnUseEffect.h"
#include "game/items/effects/FieldMissionAbilityEffect.h"
#include "game/items/effects/FieldMissionLootEffect.h"
#include "game/items/effects/FieldMissionReturnLimitEffect.h"
#include "game/items/effects/FieldMissionSlotEffect.h"
#include "game/items/effects/FieldMissionSpecificLootEffect.h"
#include "game/items/effects/FieldMissionSuccessChanceEffect.h"
#include "game/items/effects/HungerModifyEffect.h"
#include "game/items/effects/ProbableConsumeOnUseEffect.h"
#include "game/items/effects/ProbableCureBoredomOnUseEffect.h"
#include "game/items/effects/ProbableCureFatigueOnUseEffect.h"
#include "game/items/effects/RarityAffectionEffect.h"
#include "game/items/effects/ThirstModifyEffect.h"
#include "game/items/effects/ZestorraBuffEffect.h"

namespace afterhours {

// A new component or effect needs its include above and a place in one of these lists. Plain
// helpers stay out: HotbarLayout, for one, is a struct whose fields HotbarController describes
// along with its own.
void RegisterItemClasses(Classes& classes) {
    classes.Add<ItemDatabase, RarityConfig, ResourcePool>();
    // FieldMissionCarryableTag has no fields, but it is a component like its neighbours and is
    // listed as one.
    classes.Add<ItemBase, PhoneItem, MysticFruitItem, FieldMissionCarryableTag, CharacterStats>();
    classes.Add<InventoryManager, InventoryUIManager, ItemDetailPanel, ItemSlotUI, HotbarController>();
    classes.Add<AddFatigueOnUseEffect, ConsumeOnUseEffect, HungerModifyEffect, ProbableConsumeOnUseEffect,
                ProbableCureBoredomOnUseEffect, ProbableCureFatigueOnUseEffect, RarityAffectionEffect,
                ThirstModifyEffect, ZestorraBuffEffect>();
    // These go to the same object as the effects above; the split merely keeps field missions
    // together.
    classes.Add<FieldMissionAbilityEffect, FieldMissionLootEffect, FieldMissionReturnLimitEffect,
                FieldMissionSlotEffect, FieldMissionSpecificLootEffect, FieldMissionSuccessChanceEffect>();
}

}  // namespace afterhours
