/*
 * Maps keys to images for talks to switch; registering a key again replaces its image, and setting
 * an unusable one logs a warning and changes nothing.
 */
#include "game/night/talk/ImageMap.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace afterhours {

void ImageMap::Register(const std::string& key, Image* image) {
    images[key] = image;
}

void ImageMap::Set(const std::string& key, Picture* picture, std::string_view ownerName) const {
    const auto found = images.find(key);
    if (found == images.end() || !found->second) return Log::Warning("[{0}] 找不到图片 Key: {1}", ownerName, key);
    found->second->picture = picture;
}

}  // namespace afterhours
