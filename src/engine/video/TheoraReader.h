#pragma once

#include <theora/theoradec.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Pixels.h"

namespace afterhours {

// The pictures of an Ogg Theora file, which it holds in memory still packed. Private to this folder.
class TheoraReader {
public:
    // Throws DataError unless the file has a Theora stream with at least one frame.
    explicit TheoraReader(const std::filesystem::path& path);
    TheoraReader(const TheoraReader&) = delete;
    TheoraReader& operator=(const TheoraReader&) = delete;

    int Width() const { return static_cast<int>(headers.info.pic_width); }
    int Height() const { return static_cast<int>(headers.info.pic_height); }
    bool HasSound() const { return hasSound; }
    // To the end of the last frame that differs from the one before.
    float Length() const;

    // The index of the frame on show at a time.
    int FrameAt(float seconds) const;
    // In any order; the next frame is the cheapest.
    Pixels Decode(int index);

private:
    struct Headers {
        Headers();
        ~Headers();

        th_info info;
        th_comment comment;
        th_setup_info* setup = nullptr;
    };

    struct Frame {
        std::vector<unsigned char> bytes;
        std::int64_t tick;  // An encoder leaves out frames in which nothing changes, so this is not the index.
        bool isKey;
    };

    void Take(ogg_packet& packet);
    double TicksPerSecond() const;

    Headers headers;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder{nullptr, th_decode_free};
    std::vector<Frame> frames;
    int decoded = -1;
    bool hasSound = false;
};

}  // namespace afterhours
