#pragma once

#include <vector>

#include "game/progress/GameSessionEndingType.h"
#include "game/run/StatPages.h"
#include "game/shell/UIManagerBase.h"

namespace afterhours {

// The screen after a run: who played, how it ended, the run's statistics, and the way back to the main menu.
class GameEndUIManager final : public UIManagerBase, public StatPages, public Singleton<GameEndUIManager> {
public:
    // An object with the picture, words and music of one ending. It is authored inactive.
    struct Mood {
        void Describe(Fields& fields);

        GameSessionEndingType ending = GameSessionEndingType::None;
        Ref<SceneObject> root;
    };

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }

    std::string GetSceneName() const override { return "GameEndScene"; }
    void RefreshUI() override;
    void OnSceneActivated() override { RefreshUI(); }
    void OnReturnToMainMenuClicked();

protected:
    void Initialize() override;

private:
    void RefreshAll();
    void RefreshBaseInfo();
    void RefreshEndingTexts();

    Ref<Button> returnToMainMenuButton;
    Ref<Label> nicknameText;
    Ref<Label> roommateText;
    Ref<Label> modeText;
    Ref<Label> endingTypeText;
    Ref<Label> endingReasonText;
    std::vector<Mood> moods;
};

}  // namespace afterhours
