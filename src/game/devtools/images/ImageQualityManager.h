#pragma once

#include <string_view>
#include <vector>

#include "game/story/CharacterImageData.h"

namespace afterhours {

// Records which variant of the character pictures the game was made with.
class ImageQualityManager final : public DataAsset {
public:
    // None, with a warning, if the game has no such asset.
    static ImageQualityManager* Instance();

    void Describe(Fields& fields) override;
    ImageQuality CurrentGlobalQuality() const { return currentGlobalQuality; }

    // Switching is work on the sources. In the running game these change nothing and find nothing.
    void SwitchToLowQuality() {}
    void SwitchToOriginalQuality() {}
    void SwitchQuality(ImageQuality) {}
    void SwitchAllCharacterImageData(ImageQuality) {}
    void SwitchAllAchievementPrefabsToLowQuality() {}
    void SwitchAllAchievementPrefabsToOriginal() {}
    void SwitchAllAchievementPrefabsImageQuality(ImageQuality) {}
    void SwitchSceneSpritesToLowQualityAndScale() {}
    void SwitchAllSceneSpritesToLowQualityWithScale() {}
    void ShowCurrentStats() const {}
    void ShowQualityStatistics() const {}
    void ShowEmptyImageData() const {}
    bool SwitchCharacterImageDataQuality(CharacterImageData*, ImageQuality) { return false; }
    Picture* FindSpriteByName(std::string_view) const { return nullptr; }
    std::vector<CharacterImageData*> FindAllCharacterImageData() const { return {}; }

private:
    ImageQuality currentGlobalQuality = ImageQuality::Original;
};

}  // namespace afterhours
