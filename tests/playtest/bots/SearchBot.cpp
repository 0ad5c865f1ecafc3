/*
 * Plays the search day by walking to the nearest thing of interest, holding the action button or
 * key, and checking that it worked. WalkTo gets its route from the map and follows it by Steer,
 * which works a touch stick on Android and the keys elsewhere. The stick finger stays down after a
 * walk, so LetGo follows each action, before any dialogue is dealt with.
 */
#include "playtest/bots/SearchBot.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/items/InventoryManager.h"
#include "game/search/GameTimeSystem.h"
#include "game/search/SearchGameManager.h"
#include "game/search/map/ActivityPoint.h"
#include "game/search/map/EvacuationEntrance.h"
#include "game/search/map/ResourcePoint.h"
#include "game/search/player/PlayerController2D.h"

namespace afterhours {
namespace {

// The press, the moves and the release must carry the same number to count as one gesture.
constexpr int StickFinger = 1;
// In minutes, as the game clock is read: 16 hours and 15 minutes make 975.
constexpr float TimeToHeadBack = 16 * 60 + 15;

const Bot wholeDay("search-day", [](Playtest& player) { SearchBot(player).PlayDay(); });
const Bot someLoot("search-six", [](Playtest& player) { SearchBot(player).Search(6); });
const Bot food("search-food", [](Playtest& player) { SearchBot(player).PickFood(); });
const Bot activities("search-activities", [](Playtest& player) { SearchBot(player).DoActivities(); });
const Bot boarding("search-board", [](Playtest& player) { SearchBot(player).Board(); });

Vec2 PlaceOf(const Component& thing) {
    return thing.GetTransform().Position();
}

Vec2 Here() {
    return PlaceOf(SearchGameManager::Instance->Player());
}

template <class T>
T* Nearest(const auto& isWanted) {
    // Nearest in a straight line, not by the way one must walk. Null if none is wanted, which ends
    // the loops over activities and loot.
    T* nearest = nullptr;
    for (T* each : FindAll<T>()) {
        if (!isWanted(*each)) continue;
        if (!nearest || Distance(Here(), PlaceOf(*each)) < Distance(Here(), PlaceOf(*nearest))) nearest = each;
    }
    return nearest;
}

Playtest& OnceTheBusIsIn(Playtest& player) {
    const auto hasBegun = [] {
        return SearchGameManager::Instance && SearchGameManager::Instance->IsPlayerControllable();
    };
    player.Await("the search to begin", hasBegun, 60);
    return player;
}

}  // namespace

// The wait sits in the initialiser, so it is over before a method can be called.
SearchBot::SearchBot(Playtest& player) : player(OnceTheBusIsIn(player)) {}

void SearchBot::PlayDay() {
    DoActivities();
    // Search needs a point that can still be searched, so this is asked before each call. The
    // clock is also read only between points, and one begun just before the limit is finished.
    const auto hasWork = [] { return Nearest<ResourcePoint>(std::mem_fn(&ResourcePoint::CanSearch)) != nullptr; };
    while (GameTimeSystem::Instance->CurrentMinutes() < TimeToHeadBack && hasWork()) Search(1);
    Board();
}

void SearchBot::Search(int points) {
    // There must be at least this many points left to search. The nearest is looked up each time,
    // since the player has moved.
    for (int count = 0; count < points; ++count)
        Search(*Nearest<ResourcePoint>(std::mem_fn(&ResourcePoint::CanSearch)));
}

void SearchBot::Search(ResourcePoint& point) {
    WalkTo(PlaceOf(point));
    Act("SearchButton", 2.1f);
    LetGo();
    FinishTalk();
    // A point that was searched to the end can no longer be searched, which shows whether the hold
    // was long enough.
    if (point.CanSearch()) throw PlaytestFailure("holding did not search " + point.ObjectName());
}

void SearchBot::PickFood() {
    constexpr int HotbarSlots = 6;
    // Slot 0 needs one item in the bag, slot 1 two, and so on, so it loots only as much as the
    // next slot requires.
    for (int slot = 0; slot < HotbarSlots; ++slot) {
        while (InventoryManager::Instance->ItemCount() <= slot) Search(1);
        player.Tap(Target::Named(Format("Hotbar/Slot_{0}", slot)));
        player.Step(2);
        // The button shows that the item can be used. The slot is left selected and the item is
        // not consumed.
        if (Target::Named("UseButton").TapPoint()) return;
    }
    throw PlaytestFailure("nothing on the hotbar can be eaten or drunk");
}

void SearchBot::DoActivities() {
    // Ends because Join either completes the activity or throws.
    while (ActivityPoint* activity = Nearest<ActivityPoint>(std::not_fn(&ActivityPoint::IsCompleted))) {
        WalkTo(PlaceOf(*activity));
        Join(*activity);
    }
}

void SearchBot::Join(ActivityPoint& activity) {
    Act("JoinButton");
    LetGo();
    FinishTalk();
    if (!activity.IsCompleted()) throw PlaytestFailure(activity.ActivityName() + " was not completed");
}

void SearchBot::Board() {
    WalkTo(PlaceOf(*Ref(FindFirst<EvacuationEntrance>())));
    Act("EvacuateButton");
    LetGo();
    player.Await("the day to end", [] { return !Scenes::Find("SearchGameScene"); });
}

void SearchBot::Act(const std::string& button, float seconds) {
    player.Options().android ? player.Hold(Target::Named(button), seconds) : player.Press(Key::E, seconds);
}

void SearchBot::FinishTalk() {
    // Gives a dialogue a few frames to open; without them the loop could find none and leave too
    // early.
    player.Step(4);
    while (Scenes::Find("DialogueScene")) {
        player.Read();
        player.TryTap(Target::Tagged("Choice"));
    }
}

void SearchBot::WalkTo(Vec2 place, float reach) {
    constexpr float CloseEnough = 0.3f;
    // The walk may stop 0.3 short of a cell, so the route must end that much closer for the place
    // to be within reach.
    const std::vector<Vec2> route = map.Route(Here(), place, reach - CloseEnough);
    if (route.empty()) throw PlaytestFailure(Format("there is no way from {0} to {1}", Here(), place));
    for (const Vec2 cell : route) {
        // Each cell gets about a second of frames, so a walker who is held up goes on to the next
        // cell and does not hang.
        for (int frames = 0; Distance(Here(), cell) > CloseEnough && frames < player.Options().framesPerSecond;
             ++frames) {
            // Aimed anew every frame, which corrects any drift.
            Steer((cell - Here()).Normalized());
            player.Step();
        }
    }
    // Centres the stick or releases the keys, then lets the player come to rest.
    Steer({});
    player.Step(4);
}

void SearchBot::Steer(Vec2 direction) {
    if (player.Options().android) {
        const Transform& stick = FindObject("Stick")->GetTransform();
        // The first call puts the finger down and later ones move it, until LetGo clears the flag.
        const auto kind =
            std::exchange(isHoldingStick, true) ? InputEvent::Kind::PointerMove : InputEvent::Kind::PointerDown;
        // The edge is at half the width, so 0.49 is nearly full tilt: 98 from the centre of a
        // stick 200 wide.
        return Input::InjectPointer(kind, stick.ToWorld(direction * (stick.Size().x * 0.49f)), StickFinger);
    }
    // About the sine of 22.5 degrees, which splits the circle into eight equal parts. A lean of
    // (0.71, 0.71) holds D and W, while (0.95, 0.31) holds D alone.
    constexpr float Threshold = 0.38f;
    for (const auto& [key, lean] :
         {std::pair{Key::D, direction.x}, {Key::A, -direction.x}, {Key::W, direction.y}, {Key::S, -direction.y}}) {
        // An event is sent only when a key has to change. A zero direction releases all four.
        if (Input::IsHeld(key) != (lean > Threshold)) Input::InjectKey(key, lean > Threshold);
    }
}

void SearchBot::LetGo() {
    // Does nothing if the finger is not down, so it can be called after any action, with keys as
    // well.
    if (std::exchange(isHoldingStick, false)) Input::InjectPointer(InputEvent::Kind::PointerUp, {}, StickFinger);
}

}  // namespace afterhours
