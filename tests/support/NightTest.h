#pragma once

#include "game/items/InventoryManager.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/students/InteractableStudent.h"
#include "support/GameTest.h"

namespace afterhours {

// Turn 1 of an UltraFast run: 铁罐 is in the room, and the door is ready with nobody at it.
class NightTest : public GameTest {
protected:
    void SetUp() override {
        Play("include common/start-night.play");
        ClearDoor();
    }

    static NightGameManager& Night() { return *NightGameManager::Instance; }
    static TurnEventManager& Door() { return *TurnEventManager::Instance; }
    static InventoryManager& Bag() { return *InventoryManager::Instance; }
    static InteractableStudent& Student(std::string_view name) {
        return *Ref(Night().FindRegisteredStudentByName(name));
    }

    void ClearDoor() { Play("clear-door"); }

    void AwaitDoor() {
        player.Await("the door", [] { return Door().IsDoorReady(); });
    }

    // Ends turns until that one has begun, and leaves its knocks as they were drawn.
    void AdvanceTo(int turn) {
        while (Night().CurrentTurn() < turn) {
            Night().NextTurn();
            Play("see @TurnChange\nsee not @TurnChange");
        }
    }
};

}  // namespace afterhours
