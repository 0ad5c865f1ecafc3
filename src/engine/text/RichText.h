#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/text/TextStyle.h"

namespace afterhours {

// Names the pictures that `<sprite name="coin">` sets in a line of text:
//     - {class: InlinePictures, name: InlinePictures, pictures: [{name: coin, picture: icons/coin}]}
class InlinePictures final : public DataAsset {
public:
    struct Entry {
        void Describe(Fields& fields) { fields("name", name)("picture", picture); }

        std::string name;
        Ref<Picture> picture;
    };

    // Searches every asset of this class, and then the pictures by their own names.
    static const Picture* Find(std::string_view name);

    void Describe(Fields& fields) override { fields("pictures", pictures); }

    std::vector<Entry> pictures;
};

// One visible character, with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    std::size_t offset = 0;  // Where it starts in the source, in bytes.
    float scale = 1;         // Of the style's size.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool struck = false;
    bool underlined = false;
    const Picture* picture = nullptr;
};

// Knows <color>, <size>, <b>, <i>, <s>, <u>, <br>, <sprite name>, <noparse>, &lt; and &gt;. An unknown tag is text; a
// known one that the end of the text cuts short is dropped, for that is how a typewriter leaves it.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

// Markup that shows the text as it stands, tags, entities and all: for what a player typed.
std::string Escaped(std::string_view text);

// The text as a player reads it: without its tags and inline pictures.
std::string VisibleText(std::string_view richText);
std::string PlainText(std::span<const StyledCharacter> characters);

// Whether any of the fonts can draw the character. Those that take no ink, such as a line break, count as drawn.
bool HasGlyph(char32_t code);

}  // namespace afterhours
