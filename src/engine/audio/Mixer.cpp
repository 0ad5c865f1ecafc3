/*
 * Keeps a decibel value for each group and turns it into a linear factor. Parameters name their
 * group before the ending, so "MusicVolume" leads to Music.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Service.h"

namespace afterhours {
namespace {

struct Faders {
    std::map<AudioGroup, float> decibels;
};

std::optional<AudioGroup> GroupOf(std::string_view parameter) {
    constexpr std::string_view Ending = "Volume";
    if (!parameter.ends_with(Ending)) return std::nullopt;
    return ParseEnum<AudioGroup>(parameter.substr(0, parameter.size() - Ending.size()));
}

float OwnGain(AudioGroup group) {
    // A group that was not set yet is inserted with 0 decibels, a gain of 1.
    const float decibels = Service<Faders>().decibels[group];
    // -20 decibels give 0.1, but -80 gives exactly 0 and not 0.0001.
    return decibels > Mixer::SilentDecibels ? std::pow(10.f, decibels / 20) : 0;
}

}  // namespace

bool Mixer::SetDecibels(std::string_view parameter, float decibels) {
    const std::optional<AudioGroup> group = GroupOf(parameter);
    if (group) Service<Faders>().decibels[*group] = decibels;
    return group.has_value();
}

std::optional<float> Mixer::Decibels(std::string_view parameter) {
    const std::optional<AudioGroup> group = GroupOf(parameter);
    return group ? std::optional(Service<Faders>().decibels[*group]) : std::nullopt;
}

float Mixer::Gain(AudioGroup group) {
    // Master is not multiplied by itself.
    return OwnGain(group) * (group == AudioGroup::Master ? 1 : OwnGain(AudioGroup::Master));
}

}  // namespace afterhours
