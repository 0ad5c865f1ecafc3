/*
 * Decodes WebP into premultiplied pixels, halves images and writes them out as PNG. All three work
 * on one tightly packed array with the top row first, which the libraries read or fill directly by
 * address and row length.
 */
#include "engine/render/Pixels.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>

namespace afterhours {

Pixels Pixels::DecodeWebp(std::string_view bytes) {
    const auto* start = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(start, bytes.size(), &config.input) != VP8_STATUS_OK) {
        return {};
    }
    // The size comes from the file's header, so the buffer is ready before decoding and the
    // decoder writes straight into it.
    Pixels pixels(config.input.width, config.input.height);
    config.options.use_threads = 1;
    // This mode multiplies the colors by alpha, as Pixel expects.
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    // Row length and total size are in bytes: a row of 10 pixels takes 40.
    config.output.u.RGBA = {&pixels.data.front().r, pixels.width * static_cast<int>(sizeof(Pixel)),
                            pixels.data.size() * sizeof(Pixel)};
    if (WebPDecode(start, bytes.size(), &config) != VP8_STATUS_OK) return {};
    return pixels;
}

Pixels Pixels::Halved() const {
    // Rounds up, so 5 by 3 becomes 3 by 2 and no row or column is lost.
    Pixels half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        // At an odd height the last row is paired with itself, as the last column is below.
        const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
        Pixel* out = &half.At(0, y);
        for (int left = 0; left < width; left += 2) {
            const int right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, where plain division would
                // give 1.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

bool Pixels::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(data.size() * 3);
    // As the colors are premultiplied, the result looks like the image laid over black.
    for (const Pixel pixel : data) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A row length of 0 tells libpng that the rows follow each other without gaps.
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace afterhours
