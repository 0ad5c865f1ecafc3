/*
 * Turns the running state of an item into compact JSON and back. Capture gathers the item's own
 * custom text and the text of its effects; restore parses that, hands back the custom text first
 * and then gives each effect the entry under its key. Both walk GetAllEffects with a fresh
 * EffectKeys, so effects that share a class and identifier must keep their relative order between
 * save and load.
 */
#include "game/items/ItemBase.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/progress/NewSaveSystem.h"
#include "game/settings/Reach.h"

namespace afterhours {
namespace {

struct ItemEffectRuntimeSaveState {
    void Describe(Fields& fields) { fields("key", key, Reach::Key)("json", json, Reach::StateText); }

    std::string key;
    std::string json;
};

struct ItemRuntimeSaveState {
    void Describe(Fields& fields) {
        fields("version", version)("customState", customState, Reach::StateText)(
            "effectStates", effectStates, Reach::Names.Once("key").LastCopyStands());
    }

    int version = 1;
    std::string customState;
    std::vector<ItemEffectRuntimeSaveState> effectStates;
};

// Hands out "Class|Identifier|n", numbering the effects that share the first two parts.
class EffectKeys {
public:
    std::string Next(const ItemEffect& effect) {
        const std::string stem = effect.ClassName() + "|" + effect.GetEffectIdentifier();
        // A new stem starts at 0, so two effects of a class Foo with the identifier Foo_a get
        // "Foo|Foo_a|0" and "Foo|Foo_a|1".
        return Format("{0}|{1}", stem, counters[stem]++);
    }

private:
    std::map<std::string, int> counters;
};

}  // namespace

std::string ItemBase::CaptureSaveState() const {
    ItemRuntimeSaveState state;
    state.customState = CaptureCustomSaveState();
    EffectKeys keys;
    for (const ItemEffect* effect : GetAllEffects()) {
        std::string json;
        Attempt("保存效果状态失败", effect, [&] { json = effect->CaptureSaveState(); });
        // Only an effect with text takes a number here, while restore numbers them all. The two
        // agree as long as effects with the same stem either all have text or all have none.
        if (!IsBlank(json)) state.effectStates.push_back({keys.Next(*effect), json});
    }
    return Json::Compact(state);
}

void ItemBase::RestoreSaveState(const std::string& json) {
    if (IsBlank(json)) return;
    std::string error;
    const auto state = Json::Parse<ItemRuntimeSaveState>(json, &error);
    // Text that cannot be parsed stops here, before the item or an effect has been touched.
    if (!state) throw DataError(Format("[ItemBase] 解析物品状态失败：{0}\n{1}", itemName, error));
    NewSaveSystem::RestorePart(itemName, ClassName(), state->customState,
                               [&] { RestoreCustomSaveState(state->customState); },
                               {LogLevel::Warning, Format("[ItemBase] 恢复物品自定义状态失败：{0}\n", itemName)});

    std::map<std::string, std::string> saved;
    for (const auto& entry : state->effectStates) saved[entry.key] = entry.json;
    EffectKeys keys;
    for (ItemEffect* effect : GetAllEffects()) {
        const auto entry = saved.find(keys.Next(*effect));
        // An effect without an entry, such as one that had no text at capture, keeps the state it
        // has.
        if (entry == saved.end()) continue;
        // A damaged effect keeps its start and spares the rest of the item.
        NewSaveSystem::RestorePart(
            itemName, effect->ClassName(), entry->second, [&] { effect->RestoreSaveState(entry->second); },
            {LogLevel::Warning, Format("[ItemBase] 恢复效果状态失败：{0} / {1}\n", itemName, effect->ClassName())});
    }
}

}  // namespace afterhours
