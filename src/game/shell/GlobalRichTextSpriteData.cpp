/*
 * Turns pictures into sprite tags for rich text. A name passes through `SpriteName`, which drops
 * the folders, then for `GetTag` through `PrefixedName`, and ends in `TagNamed`; an empty name
 * stays empty all the way, so a missing picture yields no tag. Three further methods log the
 * results for someone to look over.
 */
#include "game/shell/GlobalRichTextSpriteData.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"

namespace afterhours {
namespace {

std::string TagNamed(std::string_view name) {
    return name.empty() ? "" : Format("<sprite name=\"{0}\">", name);
}

std::string Status(const Picture* sprite) {
    return sprite ? "✓ " + GlobalRichTextSpriteData::SpriteName(sprite) : "✗ 未设置";
}

}  // namespace

GlobalRichTextSpriteData* GlobalRichTextSpriteData::Instance() {
    // Looked up at each call, and null with a logged error each time it is missing, so callers
    // have to test the result.
    auto* data = Assets::Find<GlobalRichTextSpriteData>(ResourcePath);
    if (!data) Log::Error("[GlobalRichTextSpriteData] 找不到资源，assets/data 中应有名为 {0} 的条目。", ResourcePath);
    return data;
}

void GlobalRichTextSpriteData::Describe(Fields& fields) {
    fields("hungerSprite", hungerSprite)("thirstSprite", thirstSprite)("moneySprite", moneySprite);
}

std::string GlobalRichTextSpriteData::SpriteName(const Picture* sprite) {
    // Named `icons/hunger`, a picture gives `hunger`; without a slash the whole name is the last
    // part.
    return sprite ? Split(sprite->Name(), "/").back() : "";
}

std::string GlobalRichTextSpriteData::PrefixedName(std::string_view spriteName) {
    // Without this test a missing picture would get a tag that names the bare prefix.
    return IsBlank(spriteName) ? "" : Format("{0}{1}", TagPrefix, spriteName);
}

std::string GlobalRichTextSpriteData::BuildDirectTag(const Picture* sprite) {
    return TagNamed(SpriteName(sprite));
}

std::string GlobalRichTextSpriteData::GetTag(std::string_view spriteName) {
    return TagNamed(PrefixedName(spriteName));
}

void GlobalRichTextSpriteData::PreviewAllTags() const {
    constexpr std::string_view Rows = "饥饿  : {0}\n口渴  : {1}\n钱币  : {2}";
    Log::Info("<b>GlobalRichTextSpriteData 标签预览</b>\n---\n{0}\n---\n通用 GetTag（带富文本_前缀）\n{1}",
              Format(Rows, HungerTag(), ThirstTag(), MoneyTag()),
              Format(Rows, GetTag(hungerSprite), GetTag(thirstSprite), GetTag(moneySprite)));
}

void GlobalRichTextSpriteData::CheckSpriteReferences() const {
    Log::Info("<b>图标引用检查</b>\n---\n饥饿图标  : {0}\n口渴图标  : {1}\n钱币图标  : {2}", Status(hungerSprite),
              Status(thirstSprite), Status(moneySprite));
}

void GlobalRichTextSpriteData::GenerateExampleRichText() const {
    Log::Info("<b>富文本示例</b>\n---\n{0} 饱食度 +10\n{1} 口渴度 +5\n{2} +100 金钱", HungerTag(), ThirstTag(),
              MoneyTag());
}

}  // namespace afterhours
