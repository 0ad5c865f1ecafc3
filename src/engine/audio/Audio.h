#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace afterhours {

class Classes;

// Plays a clip once in the SFX group, to its end, whatever becomes of the caller. Does nothing for none.
void PlaySound(const AudioClip* clip, float volume = 1);

// The sound output. Until a device is open nothing is decoded, but every sound still takes its time.
namespace Audio {

inline constexpr int LoopbackRate = 44100;

void RegisterClasses(Classes& classes);
// False if there is none, which leaves the game silent.
bool OpenDevice();
// Once a frame.
void Update();
// Whether a sound was set to another volume, pitch or pause in this frame, as in a fade. AudioSource tells it.
bool ChangedThisFrame();
void NoteChange();
// While the application is in the background every sound holds its place.
void SetSuspended(bool suspended);

// For tests: a device that plays only when asked to, and gives its samples, left and right in turn.
bool OpenLoopback();
std::vector<float> RenderLoopback(float seconds);

}  // namespace Audio
}  // namespace afterhours
