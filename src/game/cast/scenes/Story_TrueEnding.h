#pragma once

#include <string>

#include "game/story/CodeBasedNodeGraph.h"

namespace afterhours {

class AudioClip;
class Image;
class ShutterFlashAnimation;

// The sweeper is overpowered in the dark and turns out to be 锚叔; then the trip's second day, and its snapshots.
class Story_TrueEnding final : public CodeBasedNodeGraph {
public:
    void Describe(Fields& fields) override;

private:
    CodeNode* BuildStoryTree() override;
    CodeNode& Unmasked();
    CodeNode& Pledges();
    CodeNode& GroupPhoto();
    CodeNode& SecondDay();
    CodeNode& WayHome();

    void HideExtraUI();
    void SetBlackScreen(float alpha) const;
    Routine ShowBlackScreenPreview();
    Routine PlayBeatAnimationAndUnloadScene();
    Routine PlayShutterFlash();

    std::string introCrowdLine = ".......";
    std::string introCrowdPortrait1 = "墨枝";
    std::string introCrowdPortrait2 = "楚侯";
    std::string img_Bed = "击败锚叔后躺在床上";
    std::string img_Sworn = "锚叔感动";
    std::string img_Hotel = "酒店空镜";
    std::string img_Photo1 = "_0014855(饱和润色)";
    std::string img_Bus = "大巴车上";
    std::string img_Meet1 = "面见1";
    std::string img_Meet2 = "面见2";
    std::string img_Meet3 = "面见3";
    std::string img_Steel1 = "钢厂图 (5)";
    std::string img_Steel2 = "钢厂图 (10)";
    std::string img_Zoo1 = "钢厂动物园矮马 (3)";
    std::string img_Zoo2 = "钢厂动物园绒驮 (8)";
    std::string img_End1 = "超嫩墨枝铁罐";
    std::string img_End2 = "楚侯锚叔超级对抗";
    std::string img_End3 = "锚叔做轮椅 (4)";
    std::string img_End4 = "稻田插秧_散景 (2)";
    std::string img_End5 = "众人干杯";

    Ref<Image> blackScreenImage;  // Larger than the screen, so that its edges stay out of sight as it shakes.
    float blackScreenPreviewAlpha = 0.75f;
    float blackScreenPreviewDuration = 0.45f;
    float beatBlackAlpha = 1;
    float beatShakeDuration = 1.2f;
    float beatShakeMagnitude = 45;
    Ref<AudioClip> beatAudioClip;
    Ref<ShutterFlashAnimation> shutterFlashAnim;
    Ref<AudioClip> shutterAudioClip;
};

}  // namespace afterhours
