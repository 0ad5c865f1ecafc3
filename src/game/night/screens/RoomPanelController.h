#pragma once

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

class Button;
class Canvas;
class Image;

enum class RoomPanelTransitionMode { AutoByPlatform, SnapshotOnly, BlackFadeOnly };

// Shows one view of a place at a time and fades between them. The views all stay active; canvas groups hide them.
// While a fade runs, its cover keeps taps from the views; what is dropped on the cover goes to the view it lies over.
class RoomPanelController : public Component, public DropHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDrop(const PointerEvent& event) override;

    int CurrentRoomIndex() const { return currentIndex; }
    int RoomCount() const { return static_cast<int>(rooms.size()); }
    bool IsRoomPanelVisible() const { return roomPanelVisible; }
    // -1 for an unknown name.
    int FindRoomIndex(const std::string& roomName) const;
    // -1 for an object that is in no room.
    int IndexOfRoomHolding(const SceneObject& object) const;

    // Back to the first room.
    void Init();
    void GoToRoom(int index);
    void GoToRoom(const std::string& roomName);
    void GoPrev() { Step(-1); }
    void GoNext() { Step(1); }
    void JumpToRoomImmediate(int index);
    void JumpToRoomImmediate(const std::string& roomName);

    void SetRoomPanelVisible(bool visible);
    void SetNavigationButtonsVisible(bool visible);

private:
    bool MayNavigate() const { return roomPanelVisible && navigationButtonsVisible; }
    void Step(int direction);
    void LetGoOfCurrentRoom();
    void ForceCleanState();
    // The room shown always catches the pointer, so that what lies under a fade's cover can be found; its widgets
    // take input only once the cover has gone.
    void ShowCurrentRoom(bool takesInput);
    void RefreshButtons();
    void SetButtonsInteractable(bool interactable);

    Routine Transition(int index);
    Routine BlackFadeTo(int index);
    Routine FadeBlackLayer(float from, float to);
    void ResetBlackLayer();
    bool IsCover(const SceneObject& object) const;
    Routine CrossFadeTo(int index);
    Rect ViewportWindow() const;

    Ref<Transform> viewport;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    Ref<Canvas> roomPanelCanvas;
    std::vector<Ref<SceneObject>> rooms;
    std::vector<std::string> roomNames;
    RoomPanelTransitionMode transitionMode = RoomPanelTransitionMode::AutoByPlatform;
    Ref<Image> snapshotImage;
    float crossFadeDuration = 0.4f;
    Curve fadeCurve = Curve::EaseInOut();
    float fadeDarkness = 0.3f;
    Ref<Image> blackFadeImage;
    float blackFadeDuration = 0.2f;
    bool androidForceSnapshot = false;

    int currentIndex = 0;
    bool roomPanelVisible = true;
    bool navigationButtonsVisible = true;
    RoutineHandle fade;
};

}  // namespace afterhours
