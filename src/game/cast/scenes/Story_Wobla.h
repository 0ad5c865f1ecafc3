/*
 * Declares the block-stacking story with its settings and the one piece of state it keeps while
 * running.
 */
#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

class WoblaTransitionController;

// A full room plays at stacking blocks, and raises the ninth wonder of the world.
class Story_Wobla final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;
    // Covers a story that is switched off before its last node, which would otherwise leave the
    // interface hidden.
    void OnDisabled() override { RestoreExtraUIImmediate(); }

private:
    CodeNode* BuildStoryTree() override;
    void HideExtraUI();
    void RestoreExtraUIImmediate();
    static void ActivateStudent(const std::string& studentName);
    Routine PanCameraToRoom(std::string roomName);
    static WoblaTransitionController* ResolveTransitionController();
    Routine PlayWoblaTransition();
    void ShowWoblaMiracleImageImmediate();

    // Serves both as the student to activate and as the room the camera turns to.
    std::string targetStudentName = "咕噜";
    std::string img_WoblaMiracle = "CG_Wobla_Miracle";
    float cameraPanWaitTime = 0.8f;
    float miracleImageHoldTime = 0.5f;
    bool hideExtraUIDuringStory = false;

    // True from a successful hide until the restore. It is left out of Describe because it is
    // running state, not a setting.
    bool extraUIHiddenByThisStory = false;
};

}  // namespace afterhours
