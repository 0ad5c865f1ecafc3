#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace afterhours {

class AudioClip;
class Fields;

struct MusicTrack {
    void Describe(Fields& fields);

    std::string name;
    Ref<AudioClip> audioClip;
    float volume = 1;
    float fadeInTime = 0;
    float fadeOutTime = 0;
};

// Tracks, the current one, and the order in which they follow each other. A shuffled order repeats after its end.
class TrackList {
public:
    // Lists its fields among its owner's.
    void Describe(Fields& fields);

    const std::vector<MusicTrack>& Tracks() const { return musicTracks; }
    int Count() const { return static_cast<int>(musicTracks.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    int CurrentIndex() const { return currentTrackIndex; }
    const MusicTrack* Current() const { return Has(currentTrackIndex) ? &musicTracks[currentTrackIndex] : nullptr; }

    void Add(MusicTrack track);
    void Remove(int index);
    void Clear();
    void Select(int index) { currentTrackIndex = index; }
    // Forwards for 1, backwards for -1, round the ends.
    void Step(int direction);

    bool IsShuffled() const { return shuffleMode; }
    void SetShuffled(bool shuffled);

private:
    void GenerateShuffledPlaylist();

    std::vector<MusicTrack> musicTracks;
    bool shuffleMode = false;
    int currentTrackIndex = 0;
    std::vector<int> shuffledIndices;
};

}  // namespace afterhours
