/*
 * Runs overlapping one-shots, multiplying each one's volume into the shared gain anew at every
 * Apply: 0.5 under 0.8 gives 0.4.
 */
#include "engine/audio/Voice.h"

namespace afterhours {
namespace {

VoiceSettings Once(VoiceSettings shared, float volume) {
    shared.gain *= volume;
    // A looping source must not repeat its one-shots, which would then not finish and be erased.
    shared.loop = false;
    return shared;
}

}  // namespace

void OneShots::Start(const AudioClip& clip, float volume, const VoiceSettings& shared) {
    shots.push_back({Voice::Start(clip, 0, Once(shared, volume)), volume});
}

void OneShots::Apply(const VoiceSettings& shared) {
    for (const Shot& shot : shots) shot.voice->Apply(Once(shared, shot.volume));
}

void OneShots::Advance(const VoiceSettings& shared) {
    Apply(shared);
    for (const Shot& shot : shots) shot.voice->Advance();
    std::erase_if(shots, [](const Shot& shot) { return shot.voice->IsFinished(); });
}

}  // namespace afterhours
