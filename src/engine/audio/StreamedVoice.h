#pragma once

#include <AL/al.h>

#include <deque>

#include "engine/audio/Voice.h"
#include "engine/audio/VorbisReader.h"

namespace afterhours {

class AudioDevice;

// A voice that is heard: it keeps a few decoded pieces queued on an OpenAL source. Private to this folder.
class StreamedVoice final : public Voice {
public:
    // Takes over the source.
    StreamedVoice(std::shared_ptr<AudioDevice> device, ALuint source, VorbisReader reader);
    ~StreamedVoice() override;

    void Apply(const VoiceSettings& value) override;
    void Advance() override;
    bool IsFinished() const override { return pieces.empty(); }
    float Position() const override;

private:
    struct Piece {
        ALuint buffer;
        float start;
        bool beginsRepeat;
    };

    ALint Query(ALenum property) const;
    void QueuePiece();
    void DropPlayedPieces();
    void KeepPlaying();

    std::shared_ptr<AudioDevice> device;
    ALuint source;
    VorbisReader reader;
    VoiceSettings settings;
    std::deque<Piece> pieces;
    bool isReadToEnd = false;
};

}  // namespace afterhours
