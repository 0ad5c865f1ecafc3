#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/threats/sweeper/IntrusionPicker.h"
#include "game/threats/sweeper/SweeperIntrusionContext.h"

namespace afterhours {

class AudioClip;
class CanvasGroup;

// Shows the sweeper bursting into the room by one of its intrusions, and ends on a black screen. In the side ending
// 岚舟 elbows him out of the picture again. It runs on real time.
class SweeperBreakInCinematic final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // While one plays, another is dropped and never called back.
    void Play(Callback onFinished);
    void PlayDrellanEnding(Callback onFinished);
    bool IsPlaying() const { return isPlaying; }
    Transform* CanvasRect() const { return cinematicCanvasRect; }

    // For developers.
    void ForceResetState();
    void TestPlayCinematic();
    void TestPlayDrellanEnding();

private:
    Routine Run(Routine scene, Callback onFinished);
    Routine MoveToDoor();
    Routine BreakIn();
    Routine BreakInOnDrellan();
    Routine PlayDrellanInterceptionPhase(Ref<Transform> sweeper);

    void HideLayers();
    void PrepareVisualState();
    void PrepareIntrusions();
    void PrepareDrellanEndingVisualState();
    void HideGameplayUI();

    Ref<CanvasGroup> cinematicCanvasGroup;
    Ref<Transform> cinematicCanvasRect;
    Ref<CanvasGroup> blackMask;
    Ref<SceneObject> doorObject;
    std::vector<Ref<SceneObject>> extraObjectsToHide;
    float delayAfterRoomPanelReady = 0.5f;
    float fadeToBlackDuration = 0.35f;
    std::vector<Ref<SweeperIntrusionBase>> intrusions;

    Ref<Transform> drellanEndingDrellanVisual;
    Ref<CanvasGroup> drellanBlushEffect;
    Vec2 drellanAppearStartPos{-1400, -120};
    Vec2 drellanAppearImpactPos{-120, -80};
    float drellanAppearDuration = 0.12f;
    Curve drellanAppearCurve = Curve::EaseInOut();
    Vec2 drellanKnockAwayEndPos{-1800, 220};
    float drellanKnockAwayDuration = 0.18f;
    float drellanBlushFadeDuration = 0.25f;
    Ref<AudioClip> drellanElbowSfx;
    float drellanElbowVolume = 1;

    bool isPlaying = false;
    SweeperIntrusionContext context{*this};
    IntrusionPicker picker;
};

}  // namespace afterhours
