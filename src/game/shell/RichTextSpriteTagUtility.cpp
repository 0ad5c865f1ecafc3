/*
 * Builds icon markup by asking GlobalRichTextSpriteData for a tag and, on request, wrapping it in
 * a size. The three fixed tags need that object's instance and go through DirectTag; other icons
 * go through its static lookups, by picture or by name. WithSize adds the size for all of them.
 */
#include "game/shell/RichTextSpriteTagUtility.h"

#include "engine/core/Format.h"
#include "game/shell/GlobalRichTextSpriteData.h"

namespace afterhours {
namespace {

using Data = GlobalRichTextSpriteData;

// Takes a pointer to a member function, so that the three fixed tags share one check for the
// instance. Without an instance the result is an empty string, which WithSize passes on as empty.
std::string DirectTag(std::string (Data::*tag)() const) {
    const Data* data = Data::Instance();
    return data ? (data->*tag)() : "";
}

}  // namespace

std::string RichTextSpriteTagUtility::HungerTag() {
    return DirectTag(&Data::HungerTag);
}

std::string RichTextSpriteTagUtility::ThirstTag() {
    return DirectTag(&Data::ThirstTag);
}

std::string RichTextSpriteTagUtility::MoneyTag() {
    return DirectTag(&Data::MoneyTag);
}

std::string RichTextSpriteTagUtility::HungerTagSized(float sizePercent) {
    return WithSize(HungerTag(), sizePercent);
}

std::string RichTextSpriteTagUtility::ThirstTagSized(float sizePercent) {
    return WithSize(ThirstTag(), sizePercent);
}

std::string RichTextSpriteTagUtility::MoneyTagSized(float sizePercent) {
    return WithSize(MoneyTag(), sizePercent);
}

std::string RichTextSpriteTagUtility::WithSize(std::string_view tag, float sizePercent) {
    // An empty tag gets no wrapper, so a caller can still tell by emptiness that there is no icon.
    // The G format drops trailing zeros: 160 is written as 160% and 62.5 as 62.5%.
    return tag.empty() ? "" : Format("<size={0:G}%>{1}</size>", sizePercent, tag);
}

std::string RichTextSpriteTagUtility::Of(const Picture* sprite) {
    return Data::GetTag(sprite);
}

std::string RichTextSpriteTagUtility::Of(std::string_view spriteName) {
    return Data::GetTag(spriteName);
}

std::string RichTextSpriteTagUtility::Of(const Picture* sprite, float sizePercent) {
    return WithSize(Of(sprite), sizePercent);
}

std::string RichTextSpriteTagUtility::Of(std::string_view spriteName, float sizePercent) {
    return WithSize(Of(spriteName), sizePercent);
}

std::string RichTextSpriteTagUtility::NameOf(const Picture* sprite) {
    // Goes by way of the picture's name, so that both overloads end in the same prefixing.
    return NameOf(Data::SpriteName(sprite));
}

std::string RichTextSpriteTagUtility::NameOf(std::string_view spriteName) {
    return Data::PrefixedName(spriteName);
}

}  // namespace afterhours
