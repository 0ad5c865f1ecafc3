/*
 * Adds to the night fixture what the mission tests share: putting items in the bag and students in
 * the room, overriding a component's fields from a line of YAML, and a full trip through save,
 * main menu and load.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/run/GameFlowManager.h"
#include "support/NightTest.h"

namespace afterhours {

// The phone and the map are in the bag.
class MissionTest : public NightTest {
protected:
    // Unscoped on purpose of use: the names convert to the int asset ids that Give and the bag's
    // counts take.
    enum Item { Water = 1, SnowCake = 2, SmallTea = 5, Burger = 13, Suitcase = 25, Torch = 26, Knife = 27, Wifi = 28 };

    static void Give(int assetId, int quantity = 1) {
        Bag().Give(ItemDatabase::Instance()->GetPrefab(assetId), quantity);
    }

    static InteractableStudent& Seat(std::string_view name) {
        Night().AddStudent(Student(name).ItemGuid());
        return Student(name);
    }

    // Overrides level data that names no assets.
    static void Tune(Component& component, std::string_view yaml) {
        Reader reader;
        Fields::Of(component).Read(Value::ParseYaml(yaml, "test"), reader);
    }

    // Pointers and references taken before this call belong to the night that was left, so look
    // objects up again. A failed ASSERT_TRUE returns from this method only, and the calling test
    // runs on.
    void SaveAndLoad() {
        ASSERT_TRUE(GameFlowManager::Instance->SaveGame(9));
        GameFlowManager::Instance->ReturnToMainMenu();
        Play("see scene MainMenuScene\nwait 3");
        GameFlowManager::Instance->LoadGame(9);
        Play("see scene NightGameScene\nsee not scene LoadingScene\nwait 1");
        ClearDoor();
    }
};

}  // namespace afterhours
