#pragma once

#include <string>

namespace afterhours {

class CharacterStats;
class ItemBase;

// Someone on whom an item can be used: the player by day, a student by night.
class IItemApplyTarget {
public:
    virtual ~IItemApplyTarget() = default;
    virtual std::string TargetName() const = 0;
    virtual CharacterStats* Stats() const = 0;
};

// A target that wants to hear of a use once all of its effects have run.
class IItemApplyTargetListener {
public:
    virtual ~IItemApplyTargetListener() = default;
    virtual void OnItemApplied(ItemBase& item) = 0;
};

// A target that remembers which kinds it has been given.
class IItemGiftHistoryTarget {
public:
    virtual ~IItemGiftHistoryTarget() = default;
    virtual bool HasEverReceivedItem(const ItemBase& item) const = 0;
    virtual bool HasEverReceivedItem(int assetId) const = 0;
    virtual void MarkItemAsReceived(const ItemBase& item) = 0;
    virtual void MarkItemAsReceived(int assetId) = 0;
};

// Whether an item can be used, and if not, why, in words for the player.
struct UseVerdict {
    static UseVerdict Refuse(std::string reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return ok; }

    bool ok = true;
    std::string reason;
};

}  // namespace afterhours
