#pragma once

#include <string_view>

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Free words that conditions, items and characters look for. Only a student's first TagEffect is read.
class TagEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    bool HasTag(std::string_view tag) const;
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);

    std::vector<std::string> tags;
};

}  // namespace afterhours
