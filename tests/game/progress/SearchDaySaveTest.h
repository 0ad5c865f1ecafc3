#pragma once

#include <functional>
#include <string>

#include "engine/platform/Files.h"
#include "game/run/GameFlowManager.h"
#include "support/GameTest.h"

namespace afterhours {

// A save of the search day as it is ready, as the base that a test changes, at the main menu.
class SearchDaySaveTest : public GameTest {
protected:
    static constexpr std::string_view SlotFile = "Saves/save_0.json";

    void SetUp() override {
        Play("include common/start-search.play");
        GameFlowManager::Instance->PerformAutoSave();
        base = Files::Read(SlotFile).value_or("");
        BackToTheMenu();
    }

    // Loads the slot into the search day, where `whileLoaded` may look at it; gives what the day saves again, once the
    // game is back at the main menu.
    std::string LoadedAndSavedAgain(const std::function<void()>& whileLoaded = {}) {
        GameFlowManager& flow = *GameFlowManager::Instance;
        flow.LoadGame(0);
        Play("see log \"初始化完成（从存档重建）\"\nsee \"活动: 0 / \"\nwait 1");
        if (whileLoaded) whileLoaded();
        flow.PerformAutoSave();
        std::string kept = Files::Read(SlotFile).value_or("");
        BackToTheMenu();
        return kept;
    }

    std::string base;

private:
    void BackToTheMenu() {
        GameFlowManager::Instance->ReturnToMainMenu();
        Play("see scene MainMenuScene\nsee not scene SearchGameScene\nwait 1");
    }
};

}  // namespace afterhours
