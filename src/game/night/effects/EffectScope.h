#pragma once

namespace afterhours {

// Whom a rate modifier applies to.
enum class EffectScope { Self, OthersInRoom };

constexpr const char* ScopeLabel(EffectScope scope) {
    return scope == EffectScope::Self ? "自身" : "他人";
}

}  // namespace afterhours
