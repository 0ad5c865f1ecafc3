/*
 * Walks a cursor through `order`, one pass over the tracks, and builds the next from `clips` when
 * a looping or shuffled pass ends.
 */
#include "game/settings/Playlist.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace afterhours {

Playlist::Playlist(std::vector<Ref<AudioClip>> tracks, MusicPlayMode mode) : clips(std::move(tracks)), mode(mode) {
    StartPass();
}

AudioClip* Playlist::Current() const {
    return position < order.size() ? order[position].Get() : nullptr;
}

void Playlist::Advance() {
    if (mode == MusicPlayMode::LoopSingle) return;
    ++position;
    while (position < order.size() && !order[position]) ++position;
    if (position >= order.size() && mode != MusicPlayMode::Normal) StartPass();
}

void Playlist::StartPass() {
    // Null tracks go first, so position 0 holds a track unless the list is empty.
    std::erase(clips, nullptr);
    order = clips;
    if (mode == MusicPlayMode::Shuffle) Random::Shuffle(order);
    position = 0;
}

}  // namespace afterhours
