/*
 * Reads the length on first request; 0 is stored beforehand, so a failed read isn't repeated.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"
#include "engine/core/Log.h"

namespace afterhours {

float AudioClip::Length() const {
    if (!length) {
        length = 0;
        Guarded("a sound", [&] { length = VorbisReader(file).Length(); });
    }
    return *length;
}

}  // namespace afterhours
