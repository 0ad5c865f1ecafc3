#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Asset.h"

namespace afterhours {

// A baked video, named by its path without the ending: "video/opening". It is read when a player prepares it.
class VideoClip final : public Asset {
public:
    // None if no such video was baked. Game code asks Assets::Find<VideoClip>.
    static std::unique_ptr<VideoClip> Load(const std::string& name);

    explicit VideoClip(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

}  // namespace afterhours
