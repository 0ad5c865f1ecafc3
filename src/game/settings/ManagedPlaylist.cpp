/*
 * Plays from `order`, a copy of `clips` made for one pass, with `position` as the cursor; when a
 * looping or shuffled pass runs out, the next is built from `clips`.
 */
#include "game/settings/ManagedPlaylist.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace afterhours {

ManagedPlaylist::ManagedPlaylist(std::vector<Ref<AudioClip>> tracks, MusicPlayMode mode)
    : clips(std::move(tracks)), mode(mode) {
    BuildManagedOrder();
}

AudioClip* ManagedPlaylist::Current() const {
    return position < order.size() ? order[position].Get() : nullptr;
}

void ManagedPlaylist::Advance() {
    if (mode == MusicPlayMode::LoopSingle) return;
    // Steps on past tracks that have become null since the pass was built.
    ++position;
    while (position < order.size() && !order[position]) ++position;
    if (position >= order.size() && mode != MusicPlayMode::Normal) BuildManagedOrder();
}

void ManagedPlaylist::BuildManagedOrder() {
    std::erase(clips, nullptr);
    order = clips;
    if (mode == MusicPlayMode::Shuffle) Random::Shuffle(order);
    position = 0;
}

}  // namespace afterhours
