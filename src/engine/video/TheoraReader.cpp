/*
 * Reads an Ogg Theora file once, keeps its video packets in memory and unpacks single pictures on
 * request. The constructor hands the packets of the first Theora stream to Take, which uses the
 * headers to set up the decoder and stores the rest as frames with rising ticks. FrameAt turns a
 * time into an index in that list, and Decode feeds the decoder up to that index. Decode changes
 * the decoder and `decoded` together, so two calls must not run at once.
 */
#include "engine/video/TheoraReader.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace afterhours {
namespace {

void ForEachPage(const std::filesystem::path& path, const std::function<void(ogg_page&)>& visit) {
    constexpr long BlockSize = 64 * 1024;
    std::ifstream file(path, std::ios::binary);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const ScopeGuard release([&] { ogg_sync_clear(&sync); });
    while (file) {
        // The last read usually falls short and fails the stream, but gcount still gives its
        // bytes, so the tail is handed over before the loop ends. A missing file gives no pages at
        // all.
        ogg_sync_wrote(&sync, file.read(ogg_sync_buffer(&sync, BlockSize), BlockSize).gcount());
        ogg_page page;
        // Zero means that more data is needed. A negative result means that bytes were skipped to
        // find a page, so the search goes on.
        while (const int result = ogg_sync_pageout(&sync, &page)) {
            if (result > 0) visit(page);
        }
    }
}

bool BeginsStream(const ogg_page& page, std::string_view codec) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    // In both codecs the first header packet has one type byte before the codec's name. The check
    // for an empty body must come first, since substr(1) throws on one.
    return ogg_page_bos(&page) && !body.empty() && body.substr(1).starts_with(codec);
}

// BT.601 with video levels, in fixed point.
Pixel ToRgb(int y, int cb, int cr) {
    const auto channel = [](int scaled) { return static_cast<std::uint8_t>(std::clamp(scaled >> 8, 0, 255)); };
    // The factors are scaled by 256, and 128 rounds the later shift. With neutral colour, y = 16
    // gives 128 >> 8 = 0 and y = 235 gives 65390 >> 8 = 255.
    const int luma = 298 * (y - 16) + 128, blue = cb - 128, red = cr - 128;
    return {channel(luma + 409 * red), channel(luma - 100 * blue - 208 * red), channel(luma + 516 * blue), 255};
}

Pixels ToPixels(const th_ycbcr_buffer planes, const th_info& info) {
    Pixels pixels(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    const int left = static_cast<int>(info.pic_x), top = static_cast<int>(info.pic_y);
    // A shift is 1 where the colour planes are smaller than the luma plane. It is applied to the
    // position in the whole frame, offset included: column 3 reads colour column 1.
    const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;
    const auto row = [&](int plane, std::ptrdiff_t y) { return planes[plane].data + y * planes[plane].stride; };
    for (int y = 0; y < pixels.height; ++y) {
        const unsigned char *luma = row(0, top + y), *cb = row(1, (top + y) >> shiftY),
                            *cr = row(2, (top + y) >> shiftY);
        Pixel* out = &pixels.At(0, y);
        for (int x = left; x < left + pixels.width; ++x) *out++ = ToRgb(luma[x], cb[x >> shiftX], cr[x >> shiftX]);
    }
    return pixels;
}

}  // namespace

TheoraReader::Headers::Headers() {
    th_info_init(&info);
    th_comment_init(&comment);
}

TheoraReader::Headers::~Headers() {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
}

TheoraReader::TheoraReader(const std::filesystem::path& path) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);
    const ScopeGuard release([&] { ogg_stream_clear(&stream); });
    std::optional<int> serial;
    ForEachPage(path, [&](ogg_page& page) {
        hasSound |= BeginsStream(page, "vorbis");
        if (!serial && BeginsStream(page, "theora"))
            ogg_stream_reset_serialno(&stream, serial.emplace(ogg_page_serialno(&page)));
        // An empty `serial` equals no number, so pages before the Theora stream are skipped, as
        // are those of other streams. The sound check above has to see them all the same.
        if (serial != ogg_page_serialno(&page)) return;
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (const int result = ogg_stream_packetout(&stream, &packet)) {
            if (result > 0) Take(packet);
        }
    });
    if (frames.empty()) throw DataError(path.string() + ": missing, or not an Ogg Theora video");
}

void TheoraReader::Take(ogg_packet& packet) {
    // The result is 0 at the first packet of video data after the headers. That packet creates the
    // decoder and then goes on to be stored as the first frame.
    if (!decoder && th_decode_headerin(&headers.info, &headers.comment, &headers.setup, &packet) == 0) {
        decoder.reset(th_decode_alloc(&headers.info, headers.setup));
    }
    if (!decoder) return;
    const std::int64_t next = frames.empty() ? 0 : frames.back().tick + 1;
    // Many packets carry no granule position, only -1, and then take the tick after the last one.
    // After tick 4, such a packet gets 5, while one marked as frame 8 gets 8. Ticks thus strictly
    // rise, as the search in FrameAt needs.
    const std::int64_t tick = std::max<std::int64_t>(next, th_granule_frame(decoder.get(), packet.granulepos));
    frames.push_back({{packet.packet, packet.packet + packet.bytes}, tick, th_packet_iskeyframe(&packet) == 1});
}

double TheoraReader::TicksPerSecond() const {
    return static_cast<double>(headers.info.fps_numerator) / headers.info.fps_denominator;
}

float TheoraReader::Length() const {
    return static_cast<float>(static_cast<double>(frames.back().tick + 1) / TicksPerSecond());
}

int TheoraReader::FrameAt(float seconds) const {
    const auto tick = static_cast<std::int64_t>(seconds * TicksPerSecond());
    // The search finds the first frame after the tick, and the one before it is on show. With
    // ticks 0, 1 and 5, tick 3 finds index 2 and gives 1. A negative time gives frame 0.
    return std::max(0, static_cast<int>(std::ranges::upper_bound(frames, tick, {}, &Frame::tick) - frames.begin()) - 1);
}

Pixels TheoraReader::Decode(int index) {
    int key = index;
    while (key > 0 && !frames[key].isKey) --key;
    // A frame builds on those since its key frame, so decoding goes on from where it is only if
    // that lies between the two. With keys at 0 and 30 and frame 10 decoded, index 12 feeds 11 and
    // 12, index 35 feeds 30 to 35, and index 5 feeds 0 to 5.
    if (decoded > index || decoded < key) decoded = key - 1;
    while (decoded < index) {
        std::vector<unsigned char>& bytes = frames[++decoded].bytes;
        const ogg_packet packet{.packet = bytes.data(), .bytes = std::ssize(bytes), .granulepos = -1};
        th_decode_packetin(decoder.get(), &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder.get(), planes);
    return ToPixels(planes, headers.info);
}

}  // namespace afterhours
