// The four ways in which a night ends. The closing stories unload the night while they play, so whatever runs after one
// is a free function that touches nothing of it.

#include "engine/core/Log.h"
#include "game/night/NightGameManager.h"
#include "game/night/screens/ClearScreen.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/progress/GameSessionEndingType.h"
#include "game/progress/GameStatsTracker.h"
#include "game/run/GameFlowManager.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/NodeGraphComponent.h"
#include "game/threats/sweeper/SweeperBreakInCinematic.h"

namespace afterhours {
namespace {

// Prefers to let the GameFlowManager finalize the run, and loads the end scene directly only
// without one. It reads nothing but singletons, so it can serve as a callback after the night is
// gone.
void EndRun() {
    if (GameFlowManager::Instance) return GameFlowManager::Instance->FinalizeCurrentGame();
    if (GlobalSceneManager::Instance) GlobalSceneManager::Instance->LoadGameEnd();
}

void EndRunAfter(LogLevel level, std::string_view message) {
    Log::Write(level, message);
    EndRun();
}

// GameFlowManager::Instance must exist; both callers test it beforehand. The closing line is taken
// as a std::string and captured by value, because the callback runs after this call has returned
// and a view could dangle.
void PlayThenEndRun(NodeGraphComponent* graph, std::string closingLine) {
    GameFlowManager::Instance->PlayOverlayDialogue(graph, [=] { EndRunAfter(LogLevel::Info, closingLine); });
}

void ShowCinematicCanvas() {
    if (NightGameUIManager::Instance) NightGameUIManager::Instance->ShowSweeperCinematicCanvas();
}

// Without a GameFlowManager the nickname falls back to the default one and the mode and difficulty
// come from GameModeSettings, so the statistics are still filled in.
void SyncSessionMeta(GameStatsTracker& stats, const std::string& roommate) {
    if (const auto& flow = GameFlowManager::Instance) {
        stats.SyncSessionMeta(flow->PlayerNickname(), roommate, flow->ActiveMode(), flow->ActiveDifficulty());
    } else {
        stats.SyncSessionMeta(GameFlowManager::DefaultNickname, roommate, GameModeSettings::Current(),
                              GameModeSettings::CurrentDifficulty());
    }
}

}  // namespace

// Gate of all the endings. The exchange tests and sets the lock in one step: the first call reads
// false and goes on, a second one reads true and gets false back, whereupon its caller must leave.
// The students are counted here, before HideRoom deactivates the registered items.
bool NightGameManager::BeginEnding(GameSessionEndingType type, const std::string& reason) {
    if (std::exchange(endingLocked, true)) return false;
    if (const auto& stats = GameStatsTracker::Instance) {
        SyncSessionMeta(*stats, currentRoommate);
        stats->CaptureStudentsRemainingAtEnd(static_cast<int>(ActiveStudents().size()));
        stats->SetEndingType(type, reason);
    }
    // An autosave that is still waiting could otherwise capture the night after its ending has
    // begun.
    StopDeferredAutoSave();
    return true;
}

// Deactivates the items but leaves them in the registry; empty references are skipped.
void NightGameManager::HideRoom() {
    for (const auto& [guid, item] : itemRegistry) {
        if (item) item->Deactivate();
    }
    Log::Info("[NightGameManager] 结局流程：已隐藏所有可交互物品");
}

// Unlike the other endings, this one normally reports the step as complete and lets the run go on.
// Only a missing GameFlowManager makes it end the run.
void NightGameManager::GameWin() {
    if (!BeginEnding(GameSessionEndingType::FakeEnding)) return;
    Log::Info("[NightGameManager] 夜晚正常结束，进入假结局流程");
    ClearScreen();
    const auto& flow = GameFlowManager::Instance;
    if (!flow) {
        return EndRunAfter(LogLevel::Error,
                           "[NightGameManager] GameFlowManager 不存在，无法推进到下一个 Step，直接进入 GameEndScene");
    }
    if (!fakeEndingDialogueGraph) {
        Log::Warning("[NightGameManager] 未配置假结局 DialogueGraph，直接推进到下一个 Step");
        return flow->ReportStepComplete();
    }
    // The callback captures nothing and fetches the GameFlowManager again, so it depends neither
    // on this object nor on the local reference.
    flow->PlayOverlayDialogue(fakeEndingDialogueGraph, [] {
        Log::Info("[NightGameManager] 假结局对话结束，推进到下一个 Step");
        GameFlowManager::Instance->ReportStepComplete();
    });
}

// The break-in has to be reported before the next call, since that call sets the lock and the test
// would then fail. With an ending already under way, nothing is counted.
void NightGameManager::GameOverBySweeperBreakIn(const std::string& reason) {
    if (!endingLocked && GameStatsTracker::Instance) GameStatsTracker::Instance->ReportSweeperBreakIn();
    TriggerFailedEndingBySweeperCinematic(reason);
}

void NightGameManager::TriggerFailedEndingBySweeperCinematic(const std::string& reason) {
    if (!BeginEnding(GameSessionEndingType::Failed, reason)) return;
    HideRoom();
    Log::Info("[NightGameManager] 进入失败结局（灰锚演出）: {0}", reason);
    ShowCinematicCanvas();
    // The cinematic takes over the duty of calling EndRun; without one, the run is ended right
    // here.
    if (sweeperBreakInCinematic) return sweeperBreakInCinematic->Play(EndRun);
    EndRunAfter(LogLevel::Warning, "[NightGameManager] 未配置 SweeperBreakInCinematic，直接进入 GameEndScene。");
}

// The graph and the GameFlowManager are checked only after the lock is set, so a missing one
// shortens the ending but does not cancel it.
void NightGameManager::PlayTrueEndingDialogueAndEnterGameEnd(NodeGraphComponent* graph) {
    if (!BeginEnding(GameSessionEndingType::TrueEnding)) return;
    Log::Info("[NightGameManager] 进入灰锚真结局流程");
    ClearScreen();
    if (!graph)
        return EndRunAfter(LogLevel::Warning, "[NightGameManager] 真结局 DialogueGraph 为空，直接进入 GameEndScene");
    if (!GameFlowManager::Instance) {
        return EndRunAfter(LogLevel::Error,
                           "[NightGameManager] GameFlowManager 不存在，无法播放真结局对话，直接进入 GameEndScene");
    }
    PlayThenEndRun(graph, "[NightGameManager] 真结局对话结束，进入 GameEndScene");
}

// Plays the cinematic, then the story, then ends the run. If the graph or the GameFlowManager is
// missing, the cinematic is skipped as well; if only the cinematic is missing, the story starts at
// once.
void NightGameManager::PlayDrellanEndingSequence(NodeGraphComponent* graph) {
    if (!BeginEnding(GameSessionEndingType::DrellanEnding)) return;
    HideRoom();
    Log::Info("[NightGameManager] 进入岚舟支线结局流程");
    ClearScreen();
    if (!graph) {
        return EndRunAfter(LogLevel::Warning,
                           "[NightGameManager] Drellan 结局 DialogueGraph 为空，直接进入 GameEndScene");
    }
    if (!GameFlowManager::Instance) {
        return EndRunAfter(LogLevel::Error,
                           "[NightGameManager] GameFlowManager 不存在，无法播放岚舟结局对话，直接进入 GameEndScene");
    }
    // Captures the graph but not `this`, because the cinematic may call it long after this method
    // has returned.
    const auto playStory = [graph = Ref(graph)] {
        PlayThenEndRun(graph, "[NightGameManager] 岚舟结局对话结束，进入 GameEndScene");
    };
    if (!sweeperBreakInCinematic) {
        Log::Warning("[NightGameManager] 未配置 SweeperBreakInCinematic，跳过演出直接播放岚舟结局 Graph");
        return playStory();
    }
    ShowCinematicCanvas();
    sweeperBreakInCinematic->PlayDrellanEnding(playStory);
}

}  // namespace afterhours
