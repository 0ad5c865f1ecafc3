#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Image;

// Lets hearts float up, spin and fade. Once in a while one is golden.
class HeartSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void SpawnHeartFromPointer();
    void SpawnHeartAt(Vec2 position);

private:
    struct HeartData {
        Ref<Image> image;
        Vec2 offset;
        float rotationSpeed;
    };

    // False once the heart has gone.
    bool Drift(const HeartData& heart) const;

    Template heartPrefab;
    Template goldenHeartPrefab;
    float goldenHeartChance = 0.01f;
    float floatSpeed = 2;
    float fadeSpeed = 1;
    float randomRange = 1;
    float rotationSpeed = 90;

    std::vector<HeartData> activeHearts;
};

}  // namespace afterhours
