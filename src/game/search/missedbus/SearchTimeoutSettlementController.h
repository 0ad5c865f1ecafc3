#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace afterhours {

class CameraZoomController;
class FollowCamera;
class SearchTimeoutBusPerformance;
class SearchTimeoutPlayerPerformance;

// Conducts the missed-bus scene: it starts the bus and the chase, and keeps both in the picture. All on real time.
class SearchTimeoutSettlementController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    // The bus drives on afterwards, until StopPerformance.
    Routine PlayRoutine(bool useInventory);
    void StopPerformance();
    bool IsPlaying() const { return isPlaying; }
    // The camera size that shows two things this far apart.
    float FramingSize(Vec2 gap) const;

    // Plays the scene with simulated items and puts everything back.
    void DebugPlayGameEnd();

    Event<> BoardingCompleted;

private:
    bool CanPlay() const;
    FollowCamera* VirtualCamera() const;
    void TakeCamera();
    void RestoreCamera();
    void HandlePlayerBoarded();
    Routine Preview();

    Ref<SearchTimeoutBusPerformance> busPerformance;
    Ref<SearchTimeoutPlayerPerformance> playerPerformance;
    Ref<CameraZoomController> cameraZoomController;
    float focusDelay = 0.35f;
    float initialOrthographicSize = 8;
    float minimumOrthographicSize = 5;
    float maximumOrthographicSize = 20;
    float framingPadding = 1.5f;
    float cameraPositionSmoothTime = 0.15f;
    float cameraSizeSmoothTime = 0.2f;
    float boardedOrthographicSize = 7;
    float postBoardHoldDuration = 1;
    bool restoreCameraOnEnd = false;

    Ref<Transform> cameraTarget;
    Ref<Transform> oldFollow;
    float oldSize = 0;
    bool oldZoomEnabled = false;
    Vec2 cameraPositionVelocity;
    float cameraSizeVelocity = 0;
    bool isPlaying = false;
    bool isChasing = false;
};

}  // namespace afterhours
