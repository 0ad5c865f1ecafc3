/*
 * Finds the baked .ogv file for a name and wraps its path without opening it.
 */
#include "engine/video/VideoClip.h"

namespace afterhours {

std::unique_ptr<VideoClip> VideoClip::Load(const std::string& name) {
    const std::filesystem::path file = Assets::PathOf(name + ".ogv");
    return std::filesystem::exists(file) ? std::make_unique<VideoClip>(file) : nullptr;
}

}  // namespace afterhours
