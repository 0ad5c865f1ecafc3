#pragma once

#include <string>
#include <vector>

#include "game/items/ItemBase.h"

namespace afterhours {

// The phone. What it plays when it is lent to a student depends on that student's tags.
class PhoneItem final : public ItemBase {
public:
    struct TagSoundEntry {
        void Describe(Fields& fields);

        std::string tag;
        Ref<AudioClip> sound;
        float volume = 1;
    };

    void Describe(Fields& fields) override;
    using ItemBase::PlayUseSound;
    void PlayUseSound(IItemApplyTarget& target) override;

private:
    bool PlayTagSound(const std::vector<std::string>& tags, const std::string& targetName) const;
    bool TagsMatch(const std::string& a, const std::string& b) const;

    std::vector<TagSoundEntry> tagSoundEntries;  // The first that matches wins.
    bool alsoPlayDefaultUseSoundWhenMatched = false;
    bool playDefaultUseSoundIfNoMatch = true;
    bool playDefaultUseSoundIfNoTagEffect = true;
    bool ignoreCase = true;
    bool debugLogMatch = false;
};

}  // namespace afterhours
