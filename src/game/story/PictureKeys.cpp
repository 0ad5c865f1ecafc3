/*
 * Converts between a story's picture keys and a map in level data, one entry per key.
 */
#include "game/story/PictureKeys.h"

#include "engine/render/Picture.h"

namespace afterhours {

void Codec<PictureKeys>::Read(PictureKeys& field, const Value& value, Reader& reader) {
    // Entries are merged: keys that the data leaves out keep their picture.
    for (const Value& entry : value.AsMap()) Codec<Ref<Picture>>::Read(field[entry.key], entry, reader);
}

Value Codec<PictureKeys>::Write(const PictureKeys& field) {
    Value map = Value::Of(Value::Kind::Map);
    // A missing picture is written as empty text, so its key is kept.
    for (const auto& [key, picture] : field) {
        map.items.emplace_back(Value::Of(Value::Kind::Text, picture ? picture->Name() : "")).key = key;
    }
    return map;
}

}  // namespace afterhours
