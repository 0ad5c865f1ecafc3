#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace afterhours {

// Decodes the Vorbis stream of an Ogg file piece by piece. Times are in seconds.
class VorbisReader {
public:
    // Throws DataError unless the file holds mono or stereo sound.
    explicit VorbisReader(const std::filesystem::path& path);

    int SampleRate() const;
    float Length() const;
    float Position() const;
    void Seek(float time);
    // Left and right in turn, also for a mono file. It is shorter than asked for only at the end.
    std::vector<std::int16_t> ReadStereo(float seconds);

private:
    struct Close {
        void operator()(OggVorbis_File* opened) const;
    };

    int Channels() const;

    std::unique_ptr<OggVorbis_File, Close> file;
};

}  // namespace afterhours
