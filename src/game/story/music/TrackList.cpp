/*
 * Keeps the tracks, the current index and, when shuffled, a permutation of the track indices.
 * Edits to the list rebuild or empty that permutation, and Step walks it instead of the list. The
 * current index refers to `musicTracks` in both modes, so a reshuffle does not change the current
 * track.
 */
#include "game/story/music/TrackList.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace afterhours {

void MusicTrack::Describe(Fields& fields) {
    fields("name", name)("audioClip", audioClip)("volume", volume)("fadeInTime", fadeInTime)("fadeOutTime",
                                                                                             fadeOutTime);
}

void TrackList::Describe(Fields& fields) {
    fields("musicTracks", musicTracks)("shuffleMode", shuffleMode);
}

void TrackList::Add(MusicTrack track) {
    musicTracks.push_back(std::move(track));
    GenerateShuffledPlaylist();
}

void TrackList::Remove(int index) {
    if (!Has(index)) return;
    musicTracks.erase(musicTracks.begin() + index);
    // Removing the last of three tracks while it is current gives min(2, 1) = 1. On an emptied
    // list min(0, -1) = -1 is raised to 0.
    currentTrackIndex = std::max(std::min(currentTrackIndex, Count() - 1), 0);
    GenerateShuffledPlaylist();
}

void TrackList::Clear() {
    musicTracks.clear();
    shuffledIndices.clear();
    currentTrackIndex = 0;
}

void TrackList::Step(int direction) {
    if (musicTracks.empty()) return;
    // Adding the count first keeps a backward step from going negative: from 0 of 4, (0 + 4 - 1) %
    // 4 = 3.
    const auto stepFrom = [&](auto place) { return static_cast<int>((place + Count() + direction) % Count()); };
    if (!shuffleMode) return Select(stepFrom(currentTrackIndex));
    // Describe does not list the shuffled order, so it can be absent although the tracks and the
    // mode are set.
    if (shuffledIndices.size() != musicTracks.size()) GenerateShuffledPlaylist();
    Select(shuffledIndices[stepFrom(std::ranges::find(shuffledIndices, currentTrackIndex) - shuffledIndices.begin())]);
}

void TrackList::SetShuffled(bool shuffled) {
    shuffleMode = shuffled;
    GenerateShuffledPlaylist();
}

void TrackList::GenerateShuffledPlaylist() {
    shuffledIndices.resize(shuffleMode ? musicTracks.size() : 0);
    std::iota(shuffledIndices.begin(), shuffledIndices.end(), 0);
    Random::Shuffle(shuffledIndices);
}

}  // namespace afterhours
