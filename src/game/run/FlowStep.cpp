/*
 * Names the fields of a step for the Fields visitor, which is how authored steps get their values.
 * The quoted names are separate from the members, so renaming a member doesn't by itself change
 * its key.
 */
#include "game/run/FlowStep.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

void FlowStep::Describe(Fields& fields) {
    fields("stepName", stepName)("type", type)("dialogueGraph", dialogueGraph)("gameSceneName", gameSceneName);
    fields("saveDetailSprite", saveDetailSprite)("musicBehavior", musicBehavior)("playMode", playMode);
    fields("musicClips", musicClips)("musicVolume", musicVolume)("useFadeTransition", useFadeTransition);
    fields("fadeOutDuration", fadeOutDuration)("fadeInDuration", fadeInDuration);
}

}  // namespace afterhours
