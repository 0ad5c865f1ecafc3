#include "game/badminton/players/PlayerStateConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void ForceModifier::Describe(Fields& fields) {
    fields("xMultiplier", xMultiplier)("yMultiplier", yMultiplier)("xOffset", xOffset)("yOffset", yOffset);
}

void PlayerStateConfig::Describe(Fields& fields) {
    fields("moveSpeed", moveSpeed)("smashProbability", smashProbability);
    fields("normalSwingForceModifier", normalSwingForceModifier)("smashSwingForceModifier", smashSwingForceModifier);
}

std::string PlayerStateConfig::Summary() const {
    return Format("  - 移动速度: {0}\n  - 普通挥拍Y偏移: {1}\n  - 扣杀挥拍Y偏移: {2}\n  - 扣杀概率: {3:P0}", moveSpeed,
                  normalSwingForceModifier.yOffset, smashSwingForceModifier.yOffset, smashProbability);
}

}  // namespace afterhours
