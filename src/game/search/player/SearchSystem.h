/*
 * Holds the settings and state of one searcher. What it is doing rests on three values: the
 * current target, whether a search is running, and whether the button is held. They change
 * together through SetTarget and SetSearching, so new code should go through these and not set the
 * fields directly. Others can ask for the state but not change it, apart from the two button
 * calls.
 */
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/search/player/LoopingSound.h"

namespace afterhours {

class Label;
class NodeGraphResourcePoint;
class PlayerController2D;
class ResourcePoint;

// Hold to search: it picks the nearest point in reach, fills a bar while E or the button is held, and takes the find.
class SearchSystem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

    // Offered to the scene as actions in Describe, so the button can be bound there by name.
    void OnSearchButtonDown();
    void OnSearchButtonUp();

    bool IsSearching() const { return isSearching; }
    bool HasSearchTarget() const { return currentTarget != nullptr; }
    // In seconds, with the player's current bonus counted in; it may change during a search.
    float CurrentEffectiveSearchDuration() const;

private:
    ResourcePoint* NearestUnsearchedPoint() const;
    void SetTarget(ResourcePoint* point);
    void TickSearch();
    void SetSearching(bool searching);
    void CompleteSearch();
    void SearchEvent(NodeGraphResourcePoint& point);
    void SearchLoot(ResourcePoint& point);
    void ShowResult(const std::string& text, Color color);
    void Announce(const std::string& text, Color color);

    float searchRadius = 1.5f;
    float searchDuration = 2;
    LayerMask resourceLayer;
    bool lockMovementWhileSearching = true;
    Ref<Label> hintText;
    // The placeholder takes the pool name of the target.
    std::string searchHintDesktopFormat = "按住 [E] 搜索 [{0}]";
    std::string searchHintAndroidFormat = "长按搜索按钮搜索 [{0}]";
    Ref<SceneObject> progressBarRoot;
    Ref<Transform> progressFill;
    Ref<SceneObject> searchButton;
    Ref<Label> resultText;
    float resultDisplayDuration = 2;
    LoopingSound rummaging;

    Ref<PlayerController2D> player;
    Ref<ResourcePoint> currentTarget;
    // Runs from 0 to 1 and returns to 0 whenever a search starts or ends.
    float searchProgress = 0;
    bool isSearching = false;
    bool searchButtonHeld = false;
    // Hides the result text; each new result replaces it.
    RoutineHandle resultTimer;
};

}  // namespace afterhours
