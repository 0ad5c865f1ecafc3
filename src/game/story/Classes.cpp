/*
 * Hands the story's assets, managers, nodes and effects to the class registry in one call, as
 * template arguments, which is why their headers are included here. BoolVariable has no include of
 * its own, as it arrives through its manager's header.
 */
#include "engine/scene/Classes.h"
#include "game/Game.h"
#include "game/story/BoolVariableManager.h"
#include "game/story/CharacterImageData.h"
#include "game/story/CharacterPortrait.h"
#include "game/story/CoversTheStory.h"
#include "game/story/DialogueUIManager.h"
#include "game/story/GraphTransitionController.h"
#include "game/story/MusicManager.h"
#include "game/story/NewStoryManager.h"
#include "game/story/NodeGraphComponent.h"
#include "game/story/dialogue/FadesInWhenShown.h"
#include "game/story/effects/AudioAnimationData.h"
#include "game/story/effects/CanvasShakeAnimation.h"
#include "game/story/effects/ColorFadeAnimationData.h"
#include "game/story/effects/ShutterFlashAnimation.h"
#include "game/story/effects/VideoAnimationData.h"
#include "game/story/nodes/AchievementNodeComponent.h"
#include "game/story/nodes/AnimationNodeComponent.h"
#include "game/story/nodes/AudioNodeComponent.h"
#include "game/story/nodes/ChoiceNodeComponent.h"
#include "game/story/nodes/ConditionNodeComponent.h"
#include "game/story/nodes/DialogueNodeComponent.h"

namespace afterhours {

void RegisterStoryClasses(Classes& classes) {
    classes.Add<BoolVariable, BoolVariableManager, CharacterImageData, CoversTheStory>();
    classes.Add<NewStoryManager, DialogueUIManager, GraphTransitionController, MusicManager, FadesInWhenShown>();
    // BaseNodeComponent is not listed because its ExecuteNode is pure virtual, so no object of
    // that exact type can exist; only concrete nodes are. ChoiceOption is absent too: it is a
    // plain struct, neither a component nor an asset.
    classes.Add<NodeGraphComponent, CharacterPortrait, DialogueNodeComponent, ChoiceNodeComponent,
                ConditionNodeComponent>();
    classes.Add<AchievementNodeComponent, AnimationNodeComponent, AudioNodeComponent>();
    classes.Add<AudioAnimationData, CanvasShakeAnimation, ColorFadeAnimationData, ShutterFlashAnimation,
                VideoAnimationData>();
}

}  // namespace afterhours
