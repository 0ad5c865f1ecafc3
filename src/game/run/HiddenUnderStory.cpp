/*
 * Polls the game flow and fades the canvas group out under an overlay dialogue and back in after
 * it.
 */
#include "game/run/HiddenUnderStory.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "game/run/GameFlowManager.h"

namespace afterhours {
namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void HiddenUnderStory::OnCreated() {
    group = &Owner().GetOrAdd<CanvasGroup>();
}

void HiddenUnderStory::OnLateUpdate() {
    const bool storyPlays = GameFlowManager::Instance && GameFlowManager::Instance->InOverlayDialogue();
    // On real time, a frame of 0.05 s moves alpha by 0.25, so a full fade takes four such frames.
    const float step = Time::Delta(Clock::Real) / FadeSeconds;
    group->alpha = std::clamp(group->alpha + (storyPlays ? -step : step), 0.f, 1.f);
    group->blocksPointer = !storyPlays;
}

}  // namespace afterhours
