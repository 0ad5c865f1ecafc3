/*
 * Chooses the sound for using the phone on a target by that target's tags. The tags of all
 * TagEffects on its object are pooled, and PlayTagSound plays the first configured entry that fits
 * one of them. Three switches decide whether the default sound is heard: beside a match, without a
 * match, or with nothing to compare.
 */
#include "game/items/PhoneItem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/night/effects/TagEffect.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

void PhoneItem::TagSoundEntry::Describe(Fields& fields) {
    fields("tag", tag)("sound", sound)("volume", volume);
}

void PhoneItem::Describe(Fields& fields) {
    ItemBase::Describe(fields);
    fields("tagSoundEntries", tagSoundEntries);
    fields("alsoPlayDefaultUseSoundWhenMatched", alsoPlayDefaultUseSoundWhenMatched);
    fields("playDefaultUseSoundIfNoMatch", playDefaultUseSoundIfNoMatch);
    fields("playDefaultUseSoundIfNoTagEffect", playDefaultUseSoundIfNoTagEffect);
    fields("ignoreCase", ignoreCase)("debugLogMatch", debugLogMatch);
}

void PhoneItem::PlayUseSound(IItemApplyTarget& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    // An empty entry table counts as a target without a TagEffect, so playDefaultUseSoundIfNoMatch
    // has no say in that case.
    if (!component || tagSoundEntries.empty() || !component->Get<TagEffect>()) {
        if (playDefaultUseSoundIfNoTagEffect) PlayUseSound();
        return;
    }
    std::vector<std::string> tags;
    for (const TagEffect* holder : component->Owner().GetAll<TagEffect>()) {
        std::ranges::copy(holder->tags, std::back_inserter(tags));
    }
    const bool matched = PlayTagSound(tags, target.TargetName());
    // With the default switches, a match plays the tag's sound alone and a miss plays the default
    // sound.
    if (matched ? alsoPlayDefaultUseSoundWhenMatched : playDefaultUseSoundIfNoMatch) PlayUseSound();
}

bool PhoneItem::PlayTagSound(const std::vector<std::string>& tags, const std::string& targetName) const {
    // The order of the entries decides, not that of the tags: entries "b", "a" against tags "a",
    // "b" play the sound of "b".
    for (const TagSoundEntry& entry : tagSoundEntries) {
        const auto tag =
            std::ranges::find_if(tags, [&](const std::string& each) { return TagsMatch(entry.tag, each); });
        // An entry without a sound is passed over even if its tag fits, so a later one can still
        // match.
        if (!entry.sound || tag == tags.end()) continue;
        AudioManager::PlaySFX(entry.sound, entry.volume);
        if (debugLogMatch) {
            Log::Info("[PhoneItem] {0} 对 {1} 使用：匹配标签 [{2}]，播放音效 [{3}]", itemName, targetName, *tag,
                      entry.sound->Name());
        }
        return true;
    }
    if (debugLogMatch)
        Log::Info("[PhoneItem] {0} 对 {1} 使用：存在 TagEffect，但未匹配到任何配置标签", itemName, targetName);
    return false;
}

bool PhoneItem::TagsMatch(const std::string& a, const std::string& b) const {
    // A blank tag in an entry matches nothing, not even a blank tag on the target.
    if (IsBlank(a)) return false;
    return ignoreCase ? EqualsIgnoringCase(Trim(a), Trim(b)) : Trim(a) == Trim(b);
}

}  // namespace afterhours
