/*
 * Finds the asset that records the picture quality and describes its one field.
 */
#include "game/devtools/images/ImageQualityManager.h"

#include "engine/core/Log.h"

namespace afterhours {

ImageQualityManager* ImageQualityManager::Instance() {
    // Nothing is kept between calls, so each call without the asset warns again.
    auto* manager = Assets::Find<ImageQualityManager>("ImageQualityManager");
    if (!manager) Log::Warning("ImageQualityManager实例未找到，请在Resources文件夹中创建一个ImageQualityManager资源。");
    return manager;
}

void ImageQualityManager::Describe(Fields& fields) {
    fields("currentGlobalQuality", currentGlobalQuality);
}

}  // namespace afterhours
