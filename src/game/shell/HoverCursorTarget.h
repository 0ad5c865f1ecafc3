#pragma once

namespace afterhours {

// Marks a component other than a button, such as an item slot, over which the pointer shows the hover cursor.
class HoverCursorTarget {
public:
    virtual ~HoverCursorTarget() = default;
};

}  // namespace afterhours
