/*
 * Turns the wish components into a door dialogue. Each visit refreshes the list, asks every wish
 * whether it can be offered now, shuffles those that can and cuts them down to choicesPerVisit. A
 * wish must be bound to this genie to pass.
 */
#include "game/missions/genie/InteractableLampGenie.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/missions/genie/LampWishComponent.h"

namespace afterhours {

using namespace talk;

void InteractableLampGenie::Describe(Fields& fields) {
    InteractableItemCharacter::Describe(fields);
    fields("choicesPerVisit", choicesPerVisit)("wishComponents", wishComponents);
}

void InteractableLampGenie::Initialize() {
    InteractableItemCharacter::Initialize();
    characterType = CharacterType::Special;
    RefreshWishes();
    for (LampWishComponent* wish : wishComponents) {
        // A list filled in beforehand is not bound by RefreshWishes(), and CanOffer() turns away a
        // wish whose Genie() is not this one.
        wish->Bind(this);
        wish->InitializeWish();
    }
}

// Children are searched only if nothing is left once the dead references are gone. A list with one
// living wish in it is kept as it stands.
void InteractableLampGenie::RefreshWishes() {
    std::erase_if(wishComponents, [](const auto& wish) { return !wish; });
    if (!wishComponents.empty()) return;
    for (LampWishComponent* wish : Owner().GetAllInChildren<LampWishComponent>(Inactive::Include)) {
        wish->Bind(this);
        wishComponents.emplace_back(wish);
    }
    Log::Info("[LampGenie] 已收集 {0} 个愿望组件。", wishComponents.size());
}

bool InteractableLampGenie::CanOffer(LampWishComponent& wish) const {
    // PrepareForOffer() has to run before the text is read, since a wish may choose there whom its
    // text names, as LampAffectionWish does. It comes last in the test so that a disabled wish is
    // not prepared.
    if (wish.Genie() != this || !wish.IsPoolEnabled() || !wish.PrepareForOffer()) return false;
    if (!IsBlank(wish.GetChoiceText())) return true;
    Log::Warning("[LampGenie] 愿望组件 {0} 的选项文字为空，已跳过。", wish.ClassName());
    return false;
}

Talk InteractableLampGenie::BuildDoorDialogue(int /*knockCount*/) {
    RefreshWishes();
    std::vector<Option> options;
    for (LampWishComponent* wish : wishComponents) {
        if (CanOffer(*wish)) options.emplace_back(wish->GetChoiceText(), wish->BuildWishBranch());
    }
    if (options.empty()) return Npc("灯神：怪了，今晚的命运里，一个愿望都没剩。");
    Random::Shuffle(options);
    // The list is not empty here, so the upper bound is at least 1. With two options a setting of
    // 3 gives 2, and a setting of 0 gives 1.
    const int count = Clamp(choicesPerVisit, 1, static_cast<int>(options.size()));
    options.erase(options.begin() + count, options.end());
    return {
        Npc("灯神：凡人，神灯响了。选吧。"),
        Npc(Format("灯神：我从今晚的命运里，捞出了{0}个愿望。", count)),
        Npc("灯神：愿望归你，后果也归你。"),
        Choice(std::move(options)),
    };
}

}  // namespace afterhours
