#pragma once

namespace afterhours {

// Saves store the number.
enum class ItemRarity { Trash, Common, Uncommon, Rare, Epic, Legendary };

}  // namespace afterhours
