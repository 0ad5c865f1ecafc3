#pragma once

#include "game/novel/graph/BaseNode.h"

namespace afterhours {

class Picture;

// Shows the ending screen. The story never goes on from here.
class GameEndNode final : public BaseNode {
public:
    Routine ExecuteNode() override;
    Color GetNodeColor() const override { return {0.8f, 0.2f, 0.2f}; }

    // A template also turns `useCustomPrefab` on.
    void SetEndingPrefab(SceneObject* prefab);

    std::string endingDescription = "游戏结束";
    bool useCustomPrefab = false;
    Ref<Picture> endingImage;

private:
    void SetDefaultAutoProgress() override { autoProgress = false; }
    void OnAutoProgress() override;
    void OnWaitForPlayerInteraction() override;

    Ref<SceneObject> endingPrefab;
};

}  // namespace afterhours
