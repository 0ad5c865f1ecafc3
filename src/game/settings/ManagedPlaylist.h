#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace afterhours {

class AudioClip;

// What follows a track: the next until the last, the next for ever, itself, or the next of a shuffled order.
enum class MusicPlayMode { Normal, LoopPlaylist, LoopSingle, Shuffle };

// The order in which a list of tracks is heard.
class ManagedPlaylist {
public:
    ManagedPlaylist() = default;
    ManagedPlaylist(std::vector<Ref<AudioClip>> tracks, MusicPlayMode mode);

    MusicPlayMode Mode() const { return mode; }
    // None once the list has ended, or if no track is left to play.
    AudioClip* Current() const;
    void Advance();

private:
    void BuildManagedOrder();

    std::vector<Ref<AudioClip>> clips;
    std::vector<Ref<AudioClip>> order;
    std::size_t position = 0;
    MusicPlayMode mode = MusicPlayMode::LoopPlaylist;
};

}  // namespace afterhours
