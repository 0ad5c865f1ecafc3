#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace afterhours {

class CharacterImageData;
class Image;
class Picture;

// One image of a scene that shows a picture.
struct SceneImageReference {
    void Describe(Fields& fields);

    std::string sceneObjectName;
    std::string sceneName;
    std::string originalSpriteName;
    Ref<Image> imageComponent;
};

// One picture file that is to get a pinyin name, and all that refers to it.
struct ImageNamePair {
    ImageNamePair() = default;
    ImageNamePair(std::string name, std::string path, Picture* picture);

    void Describe(Fields& fields);
    void ClearReferences();
    // Work on the sources, which the running game leaves alone.
    void RenameThis() {}
    void RefreshImageReference() {}
    void FixThisReferences() {}

    std::string chineseName;
    std::string pinyinName;
    std::string originalPath;
    Ref<Picture> imageReference;
    std::string status = "待处理";
    std::vector<Ref<CharacterImageData>> characterImageDataReferences;
    std::vector<SceneImageReference> sceneImageReferences;
    std::vector<std::string> prefabPaths;
};

// An author's list of pictures to rename.
class ImageNameMapping final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<ImageNamePair> imageNamePairs;
    std::string searchPath = "Assets";
    bool includeSubfolders = true;
    int targetIndex = 0;
};

}  // namespace afterhours
