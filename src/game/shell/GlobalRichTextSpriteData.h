#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Asset.h"

namespace afterhours {

class Picture;

// Names the icons for hunger, thirst and money that labels set in their text. A tag is empty if its picture is missing.
class GlobalRichTextSpriteData final : public DataAsset {
public:
    static constexpr std::string_view ResourcePath = "GlobalRichTextSpriteData";
    static constexpr std::string_view TagPrefix = "富文本_";

    // None, with an error, if the game was shipped without it.
    static GlobalRichTextSpriteData* Instance();

    void Describe(Fields& fields) override;

    std::string HungerTag() const { return BuildDirectTag(hungerSprite); }
    std::string ThirstTag() const { return BuildDirectTag(thirstSprite); }
    std::string MoneyTag() const { return BuildDirectTag(moneySprite); }

    // A picture's name without its folders; empty for none.
    static std::string SpriteName(const Picture* sprite);
    static std::string PrefixedName(std::string_view spriteName);
    static std::string BuildDirectTag(const Picture* sprite);
    // These name the picture with the prefix.
    static std::string GetTag(const Picture* sprite) { return GetTag(SpriteName(sprite)); }
    static std::string GetTag(std::string_view spriteName);

    void PreviewAllTags() const;
    void CheckSpriteReferences() const;
    void GenerateExampleRichText() const;

private:
    Ref<Picture> hungerSprite;
    Ref<Picture> thirstSprite;
    Ref<Picture> moneySprite;
};

}  // namespace afterhours
