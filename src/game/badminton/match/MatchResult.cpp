// The end of a match: the verdict, the story's flags, and the display that is shown while time stands still.
#include "engine/platform/Preferences.h"
#include "engine/scene/Transform.h"
#include "game/badminton/match/BadmintonGame.h"
#include "game/novel/UIManager.h"
#include "game/story/BoolVariableManager.h"

namespace afterhours {

using enum BadmintonGame::MatchEndType;

// With three rounds, 3-0 is a sweep, 2-1 a minor victory and 1-2 a loss; equal wins also count as
// a loss. The flags are written before the display starts, so they stand even if the match is
// disabled during it.
void BadmintonGame::FinishMatch() {
    const bool isSweep = playerRoundWins == totalRounds && aiRoundWins == 0;
    const bool isWin = playerRoundWins > aiRoundWins;
    SetVictoryVariables(isWin, isSweep);
    if (isSweep) {
        Preferences::SetInt(UIManager::HARD_BADMINTON_FULL_WIN_KEY, 1);
        Preferences::Save();
        Log::Info("[BadmintonGame] 玩家大胜！{0}-{1}。小胜变量和大胜变量均为true，本脚本只播放大胜预制件动画。",
                  playerRoundWins, aiRoundWins);
    } else {
        Log::Info(isWin ? "[BadmintonGame] 玩家小胜！{0}-{1}" : "[BadmintonGame] 玩家失败！{0}-{1}", playerRoundWins,
                  aiRoundWins);
    }
    StartRoutine(ResultSequence(isSweep ? MajorVictory : isWin ? MinorVictory : Lose));
}

// Both flags are written for every result, so a loss also clears what an earlier win had set. A
// flag that is not assigned is skipped, and without a manager the value goes straight to the flag.
void BadmintonGame::SetVictoryVariables(bool minor, bool major) {
    const auto write = [this](BoolVariable* flag, bool value) {
        if (flag) boolVariableManager ? boolVariableManager->SetVariable(flag, value) : flag->SetValue(value);
    };
    write(minorVictoryVariable, minor);
    write(majorVictoryVariable, major);
    Log::Info("[BadmintonGame] 设置胜利变量：小胜={0}，大胜={1}", minor, major);
}

Routine BadmintonGame::ResultSequence(MatchEndType endType) {
    // Either flag shuts out input. isEnding also keeps PauseBehindSettings from resuming the match
    // during the display.
    isEnding = isGamePaused = true;
    currentState = GameState::Preparing;
    ShowStatus();
    StopPlayers();
    FreezeTime();
    // The waits count real seconds, because game time stands still from here on.
    if (resultDelay > 0) co_await RealSeconds(resultDelay);
    co_await ShowResult(endType);
    if (resultHoldDuration > 0) co_await RealSeconds(resultHoldDuration);
    Destroy(activeResultInstance);
    // Time runs again before the end is announced, so listeners do not start out frozen.
    RestoreTime();
    EndGame(endType == Lose ? GameResult::PlayerLose : GameResult::PlayerWin);
}

Routine BadmintonGame::ShowResult(MatchEndType endType) {
    SceneObject* prefab = endType == MajorVictory   ? majorVictoryResultPrefab
                          : endType == MinorVictory ? minorVictoryResultPrefab
                                                    : loseResultPrefab;
    // Without a prefab only the display is skipped; ResultSequence carries on and still ends the
    // match.
    if (!prefab) co_return Log::Warning("[BadmintonGame] 未设置结算预制件：{0}", endType);
    if (!resultPrefabParent) Log::Warning("[BadmintonGame] 未设置结算预制件的父物体，将生成在场景根节点");
    activeResultInstance = Instantiate(prefab, resultPrefabParent);

    Vec2 fullScale = activeResultInstance->GetTransform().scale;
    // Growth multiplies this scale, so a zero would keep the display invisible throughout.
    if (fullScale.Normalized() == Vec2()) {
        Log::Warning("[BadmintonGame] 结算预制件的缩放为零，改用 (1, 1, 1)");
        fullScale = {1, 1};
    }
    const auto grow = [=, this](float t) {
        // The display can be destroyed while it grows, as OnDisabled does, hence the test at each
        // step.
        if (activeResultInstance) activeResultInstance->GetTransform().scale = fullScale * SmoothStep(t);
    };
    // Shrinks it before activation, so that it does not flash at full size.
    grow(0);
    activeResultInstance->SetActive(true);
    co_await Animate(resultScaleDuration, grow, Clock::Real);
}

void BadmintonGame::FreezeTime() {
    // Only the first freeze records the scale. If a second one did, it would store 0, and
    // restoring would leave time stopped.
    if (!previousTimeScale) previousTimeScale = Time::Scale();
    Time::SetScale(0);
}

void BadmintonGame::RestoreTime() {
    // Emptying the stored scale makes a second call harmless, and a match that has not frozen time
    // leaves the scale alone.
    if (const auto scale = std::exchange(previousTimeScale, std::nullopt)) Time::SetScale(*scale);
}

// The host hears of the end first; it destroys the match only at the end of the frame.
void BadmintonGame::EndGame(GameResult result) {
    // Keeps completion from being raised for a match that is no longer running.
    if (!IsGameRunning()) return;
    GameComponent::EndGame(result);
    onGameComplete.Raise(result == GameResult::PlayerWin);
}

}  // namespace afterhours
