#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/Asset.h"

namespace afterhours {

// A sound or a piece of music, named by its baked path without the ending: "sounds/click", "music/school". It is
// decoded while it plays, so it holds no samples.
class AudioClip final : public Asset {
public:
    // Any Ogg file with a Vorbis stream.
    explicit AudioClip(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& File() const { return file; }
    // In seconds. A damaged file is logged once and has no length.
    float Length() const;

private:
    std::filesystem::path file;
    mutable std::optional<float> length;
};

}  // namespace afterhours
