/*
 * Holds a set of layers as one bit each, with the codec that lets it be a field in level data.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"

namespace afterhours {

// A set of the layers 0 to 31 (SceneObject::layer). In level data: a list of layers, or `all`.
struct LayerMask {
    static constexpr int LayerCount = 32;

    static constexpr LayerMask All() { return {~0u}; }
    // Layer 3 gives 1 << 3 = 8. Outside 0 to 31 the result is the empty mask, as shifting by such
    // a number is undefined.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1u << layer : 0}; }

    // False for a layer out of range, even on All(), so a query with any mask passes over an
    // object on layer 40.
    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& field, const Value& value, Reader& reader);
    static Value Write(LayerMask field);
    static void Copy(LayerMask& field, LayerMask original, const Remap&) { field = original; }
};

}  // namespace afterhours
