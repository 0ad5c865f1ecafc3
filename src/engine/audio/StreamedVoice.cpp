#include "engine/audio/StreamedVoice.h"

#include <AL/alext.h>

#include <cmath>
#include <utility>

namespace afterhours {
namespace {

// Three seconds in the queue outlast any scene load; it fills by a piece a frame so that no frame decodes much.
constexpr float PieceSeconds = 0.5f;
constexpr size_t QueuedPieces = 6;

}  // namespace

StreamedVoice::StreamedVoice(std::shared_ptr<AudioDevice> device, ALuint source, VorbisReader reader)
    : device(std::move(device)), source(source), reader(std::move(reader)) {
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    QueuePiece();
}

StreamedVoice::~StreamedVoice() {
    alDeleteSources(1, &source);
    for (const Piece& piece : pieces) alDeleteBuffers(1, &piece.buffer);
}

// Each change of a source's gain or pitch, even to the value it has, makes the mixer work out the source's
// parameters again.
void StreamedVoice::Apply(const VoiceSettings& value) {
    const VoiceSettings before = std::exchange(settings, value);
    if (value.gain != before.gain) alSourcef(source, AL_GAIN, value.gain);
    if (value.pitch != before.pitch) alSourcef(source, AL_PITCH, value.pitch);
    if (Query(AL_SOURCE_STATE) != AL_STOPPED) KeepPlaying();
}

void StreamedVoice::Advance() {
    if (IsFinished()) return;
    DropPlayedPieces();
    if (!settings.loop && !pieces.empty() && pieces.front().beginsRepeat) {
        // Looping was switched off after the repeat had been queued.
        alSourceStop(source);
        return DropPlayedPieces();
    }
    if (!pieces.empty()) pieces.front().beginsRepeat = false;
    // A source that ran dry would count whatever is queued on it as played.
    if (Query(AL_SOURCE_STATE) == AL_STOPPED) {
        DropPlayedPieces();
        alSourceRewind(source);
    }
    if (pieces.size() < QueuedPieces) QueuePiece();
    if (Query(AL_SOURCE_STATE) != AL_STOPPED) KeepPlaying();
}

float StreamedVoice::Position() const {
    if (IsFinished()) return reader.Length();
    if (Query(AL_SOURCE_STATE) == AL_STOPPED) return reader.Position();
    ALfloat offset = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &offset);
    return std::fmod(pieces.front().start + offset, reader.Length());
}

ALint StreamedVoice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

// A stream that has been read to its end has nothing more to give unless it repeats: reading it again would make and
// throw away a piece's buffer in every frame until the last piece has played.
void StreamedVoice::QueuePiece() {
    if (isReadToEnd && !settings.loop) return;
    Piece piece{.start = reader.Position()};
    std::vector<std::int16_t> samples = reader.ReadStereo(PieceSeconds);
    if (samples.empty() && settings.loop) {
        reader.Seek(0);
        piece = {.beginsRepeat = true};
        samples = reader.ReadStereo(PieceSeconds);
    }
    isReadToEnd = samples.empty();
    if (isReadToEnd) return;
    alGenBuffers(1, &piece.buffer);
    alBufferData(piece.buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), reader.SampleRate());
    alSourceQueueBuffers(source, 1, &piece.buffer);
    pieces.push_back(piece);
}

void StreamedVoice::DropPlayedPieces() {
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &pieces.front().buffer);
        alDeleteBuffers(1, &pieces.front().buffer);
        pieces.pop_front();
    }
}

void StreamedVoice::KeepPlaying() {
    const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    if (settings.paused && isPlaying) alSourcePause(source);
    if (!settings.paused && !isPlaying && !IsFinished()) alSourcePlay(source);
}

}  // namespace afterhours
