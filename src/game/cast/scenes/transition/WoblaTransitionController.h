#pragma once

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/cast/scenes/transition/FlyInActorDefinition.h"

namespace afterhours {

class AudioClip;
class FullScreenTransitionSnapshot;
class Material;
class RuntimeActor;

// The stacking scene's transition, on real time: the students vanish from the room, pictures fly in one by one and turn
// white, the screen follows, and the white lifts from whatever the caller has put under it.
class WoblaTransitionController final : public Component, public Singleton<WoblaTransitionController> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { SyncFlyInActorsFromPrefabs(); }
    void OnEnabled() override { RegisterInstance(); }

    bool IsPlaying() const { return static_cast<bool>(transition); }
    // Calls back while the screen is all white, and ends as that begins to fade. If a transition is already playing,
    // this only waits for it.
    Routine PlayTransitionAndLoadDialogueScene(Callback onBeforeSnapshotFade);
    void RegenerateFlyInActorList();

private:
    void RegisterInstance();
    void SyncFlyInActorsFromPrefabs() { flyInActors = RowsForPrefabs(flyInPrefabs, flyInActors); }

    Routine Play(Callback onBeforeSnapshotFade);
    Routine FlyInAndWhiten();
    Routine AnimateOneActor(FlyInActorDefinition row, Ref<SceneObject> layer, std::vector<RuntimeActor>* actors);
    FullScreenTransitionSnapshot& CreateWhiteSnapshot() const;
    Routine LoadDialogueScene();
    Routine WaitForDialogueUI();

    std::vector<Template> flyInPrefabs;  // In order of flight.
    std::vector<FlyInActorDefinition> flyInActors;
    Vec2 outsideScreenMargin{200, 200};
    float intervalBetweenActors = 0.05f;
    float waitAfterLastActor = 0.2f;
    Curve movementCurve = Curve::EaseInOut();
    Curve whitenCurve = Curve::EaseInOut();
    Ref<Material> whiteMaterialTemplate;
    std::string whiteAmountProperty = "_WhiteAmount";
    float screenWhiteDuration = 0.12f;
    float snapshotFadeDelay = 0.05f;
    float snapshotFadeDuration = 0.45f;
    int animationSortingOrder = 32000;
    int snapshotSortingOrder = 32760;
    Ref<AudioClip> objectWhitenSound;
    float objectWhitenSoundVolume = 1;
    Ref<AudioClip> screenWhiteSound;
    float screenWhiteSoundVolume = 1;
    std::string dialogueSceneName = "DialogueScene";
    bool setDialogueSceneActive = true;
    bool waitForDialogueUI = true;
    float dialogueUIWaitTimeout = 5;

    RoutineHandle transition;
};

}  // namespace afterhours
