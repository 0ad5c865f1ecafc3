#pragma once

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Asset.h"

namespace afterhours {

// Layers that neither collide with nor trigger each other; all others do. Every asset of this class counts:
//     - {class: CollisionMatrix, name: Court, ignore: [{layers: [8], against: [9, 10]}]}
class CollisionMatrix final : public DataAsset {
public:
    struct Rule {
        void Describe(Fields& fields) { fields("layers", layers)("against", against); }
        bool Covers(int a, int b) const {
            return (layers.Contains(a) && against.Contains(b)) || (layers.Contains(b) && against.Contains(a));
        }

        LayerMask layers;
        LayerMask against;
    };

    void Describe(Fields& fields) override { fields("ignore", ignore); }

    std::vector<Rule> ignore;
};

}  // namespace afterhours
