#pragma once

#include <string>

namespace afterhours {

class Fields;

// One stack of the supplies that an UltraFast run starts with.
struct StartingItemEntry {
    void Describe(Fields& fields);
    // For whoever edits the list: the item's name, or why it has none.
    std::string ItemPreview() const;

    int assetId = 0;
    int quantity = 1;
};

}  // namespace afterhours
