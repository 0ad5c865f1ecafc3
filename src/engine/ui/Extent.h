#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/Math.h"

namespace afterhours {

enum class Axis { X, Y };

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

// The room that something asks for along one axis.
struct Extent {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  // Its share of what is left over.
};

// A hash of all that a layout depends on. Comparing it from frame to frame takes the place of dirty flags.
class Fingerprint {
public:
    void Add(const auto&... values) { (AddOne(values), ...); }
    bool operator==(const Fingerprint&) const = default;

private:
    void AddOne(std::uint64_t value) { hash = (std::rotl(hash, 23) ^ value) * 0x9E3779B97F4A7C15; }
    void AddOne(const void* value) { AddOne(std::uint64_t{std::bit_cast<std::uintptr_t>(value)}); }
    void AddOne(Vec2 value) { AddOne(std::bit_cast<std::uint64_t>(value)); }
    void AddOne(float value) { AddOne(Vec2{value, 0}); }
    void AddOne(int value) { AddOne(static_cast<std::uint64_t>(value)); }
    void AddOne(bool value) { AddOne(static_cast<std::uint64_t>(value)); }

    std::uint64_t hash = 1;
};

}  // namespace afterhours
