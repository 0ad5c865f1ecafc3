#pragma once

#include <string>
#include <string_view>

namespace afterhours {

class Picture;

// Markup for icons within a label's text; empty where there is no icon. The names are those of
// data/inline-pictures.yaml.
namespace RichTextSpriteTagUtility {

std::string HungerTag();
std::string ThirstTag();
std::string MoneyTag();
std::string HungerTagSized(float sizePercent);
std::string ThirstTagSized(float sizePercent);
std::string MoneyTagSized(float sizePercent);
std::string WithSize(std::string_view tag, float sizePercent);

// Any other icon, under its prefixed name.
std::string Of(const Picture* sprite);
std::string Of(std::string_view spriteName);
std::string Of(const Picture* sprite, float sizePercent);
std::string Of(std::string_view spriteName, float sizePercent);
std::string NameOf(const Picture* sprite);
std::string NameOf(std::string_view spriteName);

}  // namespace RichTextSpriteTagUtility

}  // namespace afterhours
