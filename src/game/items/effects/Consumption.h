#pragma once

#include <string_view>

namespace afterhours {

class ItemBase;

// Takes units off a stack that is being used, and disposes of the stack once it is empty. The two texts are for the
// log.
void ConsumeUnits(ItemBase* item, int amount, std::string_view logTag, std::string_view logVerb);

}  // namespace afterhours
