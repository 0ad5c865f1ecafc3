#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace afterhours {

// Alpha is premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// An image in memory, the top row first.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, Pixel fill = {})
        : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill) {}

    // Empty if the bytes are no WebP file.
    static Pixels DecodeWebp(std::string_view bytes);

    Pixel& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

    // Each pixel is the mean of four.
    Pixels Halved() const;
    // Leaves out the alpha channel. False if the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;
};

}  // namespace afterhours
