#pragma once

#include <string_view>

namespace afterhours {

class IItemApplyTarget;
class ItemBase;

// For a drop handler: uses what is being dragged from the hotbar on the target. Gives that item, which lasts to the end
// of the frame even if it was used up; none if nothing was used.
ItemBase* UseDraggedItem(IItemApplyTarget& target, std::string_view logTag);

}  // namespace afterhours
