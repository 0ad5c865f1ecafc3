/*
 * Holds the field descriptions and the little logic of a list that pairs picture files with new
 * names and with the places that use them. It is plain data: nothing here loads or renames a file.
 */
#include "game/devtools/images/ImageNameMapping.h"

#include <utility>

#include "engine/ui/Image.h"
#include "game/story/CharacterImageData.h"

namespace afterhours {

void SceneImageReference::Describe(Fields& fields) {
    fields("sceneObjectName", sceneObjectName)("sceneName", sceneName);
    fields("originalSpriteName", originalSpriteName)("imageComponent", imageComponent);
}

// The pinyin name stays empty and the status keeps its default.
ImageNamePair::ImageNamePair(std::string name, std::string path, Picture* picture)
    : chineseName(std::move(name)), originalPath(std::move(path)), imageReference(picture) {}

void ImageNamePair::Describe(Fields& fields) {
    fields("chineseName", chineseName)("pinyinName", pinyinName)("originalPath", originalPath);
    fields("imageReference", imageReference)("status", status);
    fields("characterImageDataReferences", characterImageDataReferences);
    fields("sceneImageReferences", sceneImageReferences)("prefabPaths", prefabPaths);
}

// Empties the three lists of users but keeps imageReference, the names and the status, so the pair
// still points at its picture.
void ImageNamePair::ClearReferences() {
    characterImageDataReferences.clear();
    sceneImageReferences.clear();
    prefabPaths.clear();
}

void ImageNameMapping::Describe(Fields& fields) {
    fields("imageNamePairs", imageNamePairs)("searchPath", searchPath);
    fields("includeSubfolders", includeSubfolders)("targetIndex", targetIndex);
}

}  // namespace afterhours
