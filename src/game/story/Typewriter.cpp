#include "game/story/Typewriter.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/story/CoversTheStory.h"

namespace afterhours {

Routine Typewrite(Ref<Label> label, std::string text, float speed, Clock clock) {
    constexpr float SlowestSpeed = 0.01f;
    const float delay = 1 / std::max(speed, SlowestSpeed);
    if (label) label->wholeText = text;
    const ScopeGuard done([label] {
        if (label) label->wholeText.clear();
    });
    for (int shown = 0, length = Utf16Length(text); shown <= length; ++shown) {
        if (label) label->text = Utf16Prefix(text, shown);
        co_await WaitInSight(delay, clock);
    }
}

}  // namespace afterhours
