#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace afterhours {

class Image;
class Picture;

// The images whose pictures a talk may switch, by key.
class ImageMap {
public:
    void Register(const std::string& key, Image* image);
    // Warns in the owner's name if the key is unknown or its image is gone.
    void Set(const std::string& key, Picture* picture, std::string_view ownerName) const;

private:
    std::map<std::string, Ref<Image>> images;
};

}  // namespace afterhours
