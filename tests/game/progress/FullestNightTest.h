#pragma once

#include <fstream>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "game/missions/FieldMissionManager.h"
#include "game/night/students/StudentTooltip.h"
#include "game/progress/NewSaveSystem.h"
#include "game/run/GameFlowManager.h"
#include "support/NightTest.h"

namespace afterhours {

// A save of the fullest night that play makes, as the base that a test damages, at the main menu.
class FullestNightTest : public NightTest {
protected:
    static constexpr int Slot = 1;
    static constexpr std::string_view SlotFile = "Saves/save_1.json";

    // A night with everybody in the room, a few things in the bag, one student out on a mission and an order on its
    // way, so that every list of the save has an entry.
    void SetUp() override {
        Play("include common/fullest-night.play");
        Play(
            "console \"手电筒 增加数量 1\"\nconsole \"电脑 增加数量 2\"\nconsole \"矿泉水 增加数量 3\"\nconsole \"糖柯 "
            "设置好感度 30\"");
        ASSERT_TRUE(Door().ScheduleDeliveryOrder("water", "矿泉水", 2, 3));
        ASSERT_TRUE(FieldMissionManager::Instance->SendOnMission(&Student("墨枝")));
        Student("铁罐").OnItemApplied(*Bag().FindByAssetId(24));
        ClearDoor();
        ASSERT_TRUE(NewSaveSystem::Instance->SaveGame(Slot, false));
        GameSaveData save = NewSaveSystem::Instance->GetSaveData(Slot).value();
        save.nightGameData->fieldMissions.at(0).carriedItems.push_back({.assetId = 24, .quantity = 1, .rarity = 4});
        // As saved while the door waits between two knocks, so that the wait is read back.
        TurnEventSaveData& door = *save.nightGameData->turnEventState;
        door.isDoorReady = false;
        door.isWaitingBetweenEvents = true;
        door.remainingWait = 1.5f;
        base = Json::Pretty(save);
        GameFlowManager::Instance->ReturnToMainMenu();
        Play("see scene MainMenuScene\nsee not scene NightGameScene\nwait 1");
    }

    // Puts the text in place of the slot's file, whose good copy is the base save, as damage from outside would.
    void PutInSlot(const std::string& text) {
        NewSaveSystem::Instance->ClearAllSaves();
        ASSERT_TRUE(Files::Write(SlotFile, base));
        std::filesystem::create_directories(Files::PathOf(SlotFile).parent_path());
        ASSERT_TRUE(std::ofstream(Files::PathOf(SlotFile), std::ios::binary | std::ios::trunc) << text);
    }

    // Loads the slot and shows every student of the night, each with its card; gives what the night saves, once the
    // game is back at the main menu.
    std::string LoadedShownAndSavedAgain() {
        GameFlowManager::Instance->LoadGame(Slot);
        Play("see scene LoadingScene\nsee not scene LoadingScene\nsee scene NightGameScene");
        for (StudentTooltip* tooltip : FindAll<StudentTooltip>(Inactive::Include)) {
            for (InteractableStudent* student : Night().ActiveStudents()) {
                tooltip->Show(student, student->Stats());
                player.Step();
            }
            tooltip->Hide();
        }
        EXPECT_TRUE(NewSaveSystem::Instance->SaveGame(2, false));
        std::string kept = Files::Read("Saves/save_2.json").value_or("");
        GameFlowManager::Instance->ReturnToMainMenu();
        Play("see scene MainMenuScene\nsee not scene NightGameScene\nwait 1");
        return kept;
    }

    std::string base;
};

}  // namespace afterhours
