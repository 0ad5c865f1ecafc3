#pragma once

#include <map>
#include <string>

#include "engine/core/Fields.h"

namespace afterhours {

class Picture;

// The pictures that a story's lines name. In level data: `{大堂: story/hotel/lobby, 我: cast/player}`.
using PictureKeys = std::map<std::string, Ref<Picture>, std::less<>>;

template <>
struct Codec<PictureKeys> {
    static void Read(PictureKeys& field, const Value& value, Reader& reader);
    static Value Write(const PictureKeys& field);
    static void Copy(PictureKeys& field, const PictureKeys& original, const Remap&) { field = original; }
};

}  // namespace afterhours
