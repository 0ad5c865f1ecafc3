/*
 * Decodes an Ogg Vorbis file through vorbisfile into 16-bit stereo. Each ReadStereo goes on where
 * the last one or a Seek left the decoder, and an empty result means that nothing more could be
 * read.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

#include "engine/core/Value.h"

namespace afterhours {

void VorbisReader::Close::operator()(OggVorbis_File* opened) const {
    ov_clear(opened);
    delete opened;
}

VorbisReader::VorbisReader(const std::filesystem::path& path) : file(new OggVorbis_File{}) {
    if (ov_fopen(path.c_str(), file.get()) != 0 || Channels() > 2) {
        throw DataError(path.string() + ": not a mono or stereo Ogg Vorbis file");
    }
}

int VorbisReader::Channels() const {
    return ov_info(file.get(), 0)->channels;
}

int VorbisReader::SampleRate() const {
    return static_cast<int>(ov_info(file.get(), 0)->rate);
}

float VorbisReader::Length() const {
    return static_cast<float>(ov_time_total(file.get(), -1));
}

float VorbisReader::Position() const {
    return static_cast<float>(ov_time_tell(file.get()));
}

void VorbisReader::Seek(float time) {
    // In double, because a float holds whole numbers exactly only up to 16777216, about 380
    // seconds at 44100 samples a second.
    const auto sample = static_cast<ogg_int64_t>(static_cast<double>(time) * SampleRate());
    ov_pcm_seek(file.get(), std::clamp<ogg_int64_t>(sample, 0, ov_pcm_total(file.get(), -1)));
}

std::vector<std::int16_t> VorbisReader::ReadStereo(float seconds) {
    constexpr int SampleBytes = sizeof(std::int16_t);
    const int channels = Channels();
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * static_cast<float>(SampleRate())) * channels);
    size_t filled = 0;
    while (filled < samples.size()) {
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * SampleBytes,
                                   std::endian::native == std::endian::big, SampleBytes, true, nullptr);
        // A hole is a gap in the data, after which decoding can go on; the end or another error
        // keeps what was read so far.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        filled += bytes / SampleBytes;
    }
    samples.resize(filled * 2 / channels);
    if (channels == 1) {
        // Runs backwards so that no mono sample is overwritten before it is copied: of three, the
        // last goes to 5 and 4, then the middle one to 3 and 2.
        for (size_t index = samples.size(); index-- > 0;) samples[index] = samples[index / 2];
    }
    return samples;
}

}  // namespace afterhours
