/*
 * Parses and runs the commands that change the money or the items in the bag. Each Try function
 * looks for its keywords, parses the number beside them and hands both to a helper, which checks
 * the number, then the bag, and words the reply from what the bag holds afterwards. A missing
 * keyword or unreadable number gives no result, so the caller can try other commands. A number
 * that can be read but is not allowed mostly gives a failed result instead.
 */
#include "game/devtools/console/InventoryCommands.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/devtools/console/CommandLine.h"
#include "game/items/InventoryManager.h"

namespace afterhours {
namespace {

using Kinds = std::span<const TemplateOf<ItemBase>>;

// The balance also exists as an int of cents, so this is the most it can hold in yuan: 2147483647
// cents are 21474836.47.
constexpr double MaxBalance = std::numeric_limits<int>::max() / 100.0;

CommandResult NoInventory() {
    return CommandResult::Fail("找不到 InventoryManager.Instance。");
}

CommandResult SetMoney(InventoryManager* bag, float yuan) {
    if (yuan < 0) return CommandResult::Fail("金钱不能设置为负数。");
    if (!bag) return NoInventory();
    bag->SetMoney(yuan);
    return CommandResult::Ok(Format("金钱已设置为 {0:0.##} 元。", bag->Money()));
}

CommandResult AddMoney(InventoryManager* bag, float yuan) {
    if (yuan <= 0) return CommandResult::Fail("增加金钱的数值必须大于 0。");
    if (!bag) return NoInventory();
    bag->AddMoney(yuan);
    return CommandResult::Ok(Format("已增加 {0:0.##} 元，当前金钱为 {1:0.##} 元。", yuan, bag->Money()));
}

CommandResult RemoveMoney(InventoryManager* bag, float yuan) {
    if (yuan <= 0) return CommandResult::Fail("减少金钱的数值必须大于 0。");
    if (!bag) return NoInventory();
    const float before = bag->Money();
    // Taking more than there is empties the purse instead of failing. With 30 in the bag, removing
    // 50 leaves 0 and the reply says that 30 were removed.
    bag->SetMoney(std::max(before - yuan, 0.0f));
    return CommandResult::Ok(
        Format("已减少 {0:0.##} 元，当前金钱为 {1:0.##} 元。", before - bag->Money(), bag->Money()));
}

// Matches the item name or the object name, skips empty entries and returns the first hit, so the
// order of the list decides between kinds of the same name.
ItemBase* FindKind(Kinds kinds, std::string_view name) {
    const auto found = std::ranges::find_if(kinds, [&](const ItemBase* kind) {
        return kind && (EqualsIgnoringCase(kind->itemName, name) || EqualsIgnoringCase(kind->ObjectName(), name));
    });
    return found == kinds.end() ? nullptr : found->Get();
}

// A nearly full bag accepts a stack of which it keeps only a part, so what was added is counted in the bag.
int AddCopies(InventoryManager& bag, const ItemBase& kind, int count) {
    const int before = bag.CountByItemName(kind.itemName);
    const int stackSize = kind.stackable ? std::max(kind.maxStackSize, 1) : 1;
    // Hands over full stacks and then the remainder: 7 copies with a stack size of 5 go in as 5
    // and 2. Kinds that do not stack go in one by one, and the first refusal ends the loop.
    for (int rest = count; rest > 0; rest -= stackSize) {
        if (!bag.Give(&kind, std::min(rest, stackSize))) break;
    }
    return bag.CountByItemName(kind.itemName) - before;
}

CommandResult AddItems(InventoryManager* bag, Kinds itemPrefabs, const std::string& name, int count) {
    if (count <= 0) return CommandResult::Fail("增加数量必须大于 0。");
    if (!bag) return NoInventory();
    const ItemBase* kind = FindKind(itemPrefabs, name);
    // The bag is searched second, so that a kind missing from the list can still be added if a
    // copy is held.
    if (!kind) kind = FindKind(bag->Items(), name);
    if (!kind) {
        return CommandResult::Fail("找不到物品预制件：" + name +
                                   "\n请点击控制台组件上的“自动收集物品预制件”按钮，或手动添加到物品预制件列表。");
    }
    const int added = AddCopies(*bag, *kind, count);
    if (added == 0) return CommandResult::Fail("未能添加物品 " + name + "，背包可能已满。");
    const int held = bag->CountByItemName(kind->itemName);
    if (added == count) return CommandResult::Ok(Format("{0} 已增加 {1}，当前数量 {2}。", name, added, held));
    return CommandResult::Ok(Format("{0} 请求增加 {1}，实际增加 {2}，当前数量 {3}。", name, count, added, held));
}

CommandResult RemoveItems(InventoryManager* bag, const std::string& name, int count) {
    if (count <= 0) return CommandResult::Fail("减少数量必须大于 0。");
    if (!bag) return NoInventory();
    const int held = bag->CountByItemName(name);
    if (held == 0) return CommandResult::Fail("背包中没有物品：" + name);
    // All or nothing, unlike money: asking for 5 with 3 held removes none.
    if (held < count)
        return CommandResult::Fail(Format("{0} 数量不足。当前数量 {1}，需要减少 {2}。", name, held, count));
    if (!bag->ConsumeByItemName(name, count)) return CommandResult::Fail("减少物品失败：" + name);
    return CommandResult::Ok(Format("{0} 已减少 {1}，当前数量 {2}。", name, count, bag->CountByItemName(name)));
}

std::optional<float> AmountAfter(const CommandLine& line, std::string_view keyword) {
    const auto value = line.ValueAfter(keyword);
    return value ? ParseFloat(*value) : std::nullopt;
}

}  // namespace

std::optional<CommandResult> TryMoneyCommand(const CommandLine& line) {
    InventoryManager* bag = InventoryManager::Instance;
    // What may still be added before the balance passes MaxBalance. With 100 yuan held that is
    // 21474736.47; a larger amount gives no result, and the line goes on as if it were no money
    // command. Removing needs no such limit, as RemoveMoney stops at 0.
    const double room = MaxBalance - (bag ? bag->MoneyInCents() / 100.0 : 0);
    if (const auto yuan = AmountAfter(line, "设置金钱"); yuan && *yuan <= MaxBalance) return SetMoney(bag, *yuan);
    if (const auto yuan = AmountAfter(line, "增加金钱"); yuan && *yuan <= room) return AddMoney(bag, *yuan);
    if (const auto yuan = AmountAfter(line, "减少金钱")) return RemoveMoney(bag, *yuan);
    return std::nullopt;
}

std::optional<CommandResult> TryItemCommand(const CommandLine& line, Kinds itemPrefabs) {
    InventoryManager* bag = InventoryManager::Instance;
    if (const auto words = line.Around("增加数量")) {
        if (const auto count = ParseInt(words->value)) return AddItems(bag, itemPrefabs, words->name, *count);
    }
    if (const auto words = line.Around("减少数量")) {
        if (const auto count = ParseInt(words->value)) return RemoveItems(bag, words->name, *count);
    }
    return std::nullopt;
}

}  // namespace afterhours
