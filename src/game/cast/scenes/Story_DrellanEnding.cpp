/*
 * Plays this ending as one straight chain without a choice: the night scene is unloaded first,
 * then four lines follow, each with its own picture.
 */
#include "game/cast/scenes/Story_DrellanEnding.h"

#include "engine/core/Fields.h"
#include "game/cast/scenes/Staging.h"

namespace afterhours {

void Story_DrellanEnding::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("img_DrellanStopMysteryMan", img_DrellanStopMysteryMan)("img_DrellanHelicopter", img_DrellanHelicopter);
    fields("img_HappyLifeWithDrellan", img_HappyLifeWithDrellan)("img_MissDrellan", img_MissDrellan);
}

CodeNode* Story_DrellanEnding::BuildStoryTree() {
    // The lambda returns the Routine, so the node has the unload to run before the first line.
    return NewActionNode("岚舟结局起点", [] { return staging::UnloadNightGameScene("岚舟结局演出"); })
        .Say("内心", "千钧一发，岚舟一个转身卡位，把神秘人顶回了走廊。裁判没吹。", img_DrellanStopMysteryMan)
        .Say("内心", "他亲自开着直升机，带我飞离了这个是非之地。房都没退。", img_DrellanHelicopter)
        .Say("内心", "从此我们过上了幸福的生活：他投篮，我捡球，冰红茶管够。", img_HappyLifeWithDrellan)
        .Say("我", "岚舟，我想你了……你说飞去买瓶冰红茶，怎么还没找着停机位啊。", img_MissDrellan)
        .Head();
}

}  // namespace afterhours
