/*
 * Converts layer masks from and to level data; a full mask is written as a list of all 32 layers,
 * which reads back as the same mask.
 */
#include "engine/physics/LayerMask.h"

namespace afterhours {

void Codec<LayerMask>::Read(LayerMask& field, const Value& value, Reader&) {
    field = value.IsText() && value.text == "all" ? LayerMask::All() : LayerMask();
    if (!field.IsEmpty()) return;
    for (const Value& item : value.AsList()) {
        const long long layer = item.AsInteger();
        // Checked before the cast to int, which could otherwise turn a huge number into a valid
        // layer.
        if (layer < 0 || layer >= LayerMask::LayerCount) item.Fail("a layer is a number from 0 to 31");
        field = field | LayerMask::Of(static_cast<int>(layer));
    }
}

Value Codec<LayerMask>::Write(LayerMask field) {
    std::vector<int> layers;
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer) {
        if (field.Contains(layer)) layers.push_back(layer);
    }
    return Codec<std::vector<int>>::Write(layers);
}

}  // namespace afterhours
