#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"

// This header and those that include it are private to this folder.
namespace afterhours {

inline const b2Transform Untransformed(b2Vec2(0, 0), b2Rot(0));

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace afterhours
