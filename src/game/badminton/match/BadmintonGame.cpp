/*
 * Drives a match from frame to frame: it wires the parts together, turns keys and button presses
 * into player actions, passes a serve on into the rally and shows the state on the host. Each
 * update looks at the settings screen first, then reads the keys, and goes no further unless the
 * match accepts input. Landings arrive separately, through the ground detectors' events. The flags
 * for pausing, ending and changing rounds together decide whether play goes on, so code that sets
 * one of them also shuts out input.
 */
#include "game/badminton/match/BadmintonGame.h"

#include "engine/core/Fields.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/badminton/MiniGameManager.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/court/GroundDetector.h"
#include "game/badminton/court/ServingSystem.h"
#include "game/badminton/players/PlayerController.h"
#include "game/badminton/players/Racket.h"
#include "game/novel/UIManager.h"
#include "game/novel/screens/NovelMatchEffects.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/story/BoolVariableManager.h"

namespace afterhours {

void BadmintonGame::Describe(Fields& fields) {
    GameComponent::Describe(fields);
    fields("player", player)("ai", ai)("ballController", ballController)("servingSystem", servingSystem);
    fields("playerGroundDetector", playerGroundDetector)("aiGroundDetector", aiGroundDetector);
    fields("playerSpawnPoint", playerSpawnPoint)("aiSpawnPoint", aiSpawnPoint);
    fields("defaultPlayerPosition", defaultPlayerPosition)("defaultAiPosition", defaultAiPosition);
    fields("winScore", winScore)("totalRounds", totalRounds);
    fields("resultPrefabParent", resultPrefabParent)("loseResultPrefab", loseResultPrefab);
    fields("minorVictoryResultPrefab", minorVictoryResultPrefab)("majorVictoryResultPrefab", majorVictoryResultPrefab);
    fields("resultDelay", resultDelay)("resultScaleDuration", resultScaleDuration);
    fields("resultHoldDuration", resultHoldDuration)("boolVariableManager", boolVariableManager);
    fields("minorVictoryVariable", minorVictoryVariable)("majorVictoryVariable", majorVictoryVariable);
    fields("imageSwapCondition", imageSwapCondition)("targetImageComponent", targetImageComponent);
    fields("originalImage", originalImage)("replacementImage", replacementImage);
}

void BadmintonGame::OnCreated() {
    servingSystem->Initialize(*ballController);
    player->Initialize(*this, ballController->GetTransform());
    ai->Initialize(*this, ballController->GetTransform());
    playerGroundDetector->OnBallLanded.Subscribe(this, &BadmintonGame::OnBallLandedInPlayerSide);
    aiGroundDetector->OnBallLanded.Subscribe(this, &BadmintonGame::OnBallLandedInAISide);
    // Without a flag there is nothing to follow, and the refresh would only log a warning.
    if (imageSwapCondition) RefreshImageSwap();
    ApplyPlatformRule();
    // Comes last, so that the parts are wired and subscribed before the base class does its own
    // work.
    GameComponent::OnCreated();
}

void BadmintonGame::OnGameStart() {
    // Only the first match ever started writes the key, which spares later starts the save.
    if (Preferences::GetInt(UIManager::BADMINTON_SEEN_KEY) == 0) {
        Preferences::SetInt(UIManager::BADMINTON_SEEN_KEY, 1);
        Preferences::Save();
        Log::Info("[BadmintonGame] 已记录玩家见过羽毛球游戏");
    }
    ResetGame();
    ApplyPlatformRule();
}

// The time scale is global, so a match disabled while it has time frozen must give it back, or
// everything else would stay frozen. The result display goes too, as its routine may not get to
// remove it.
void BadmintonGame::OnDisabled() {
    RestoreTime();
    StopPlayers();
    Destroy(activeResultInstance);
}

void BadmintonGame::OnUpdate() {
    // Comes before the keys so that a pause or a resume already counts for this frame's presses.
    // The keys in turn come before the gate below, or releases would not get through during a
    // pause.
    PauseBehindSettings();
    ReadKeys();
    if (!CanAcceptPlayerInput()) return;
    // A shuttle that has left the court is parked where nobody could ever score with it.
    if (currentState == GameState::Playing && !ballController->IsInPlay()) StartRally(*currentServer);
    ShowStatus();
    CheckRoundEnd();
}

// Keys work beside the touch buttons, for one mouse cannot move and hit at once.
void BadmintonGame::ReadKeys() {
    if (Input::WasPressed(Key::A)) HandleMoveLeftPressed();
    if (Input::WasPressed(Key::D)) HandleMoveRightPressed();
    // If the key is released and pressed again within one frame, the press has already been
    // handled above. Without the held test, this release would then stop the new run.
    if (Input::WasReleased(Key::A) && !Input::IsHeld(Key::A)) HandleMoveLeftReleased();
    if (Input::WasReleased(Key::D) && !Input::IsHeld(Key::D)) HandleMoveRightReleased();
    if (Input::WasPressed(Key::W)) HandleJump();
    if (Input::WasPressed(Key::Space)) HandleHitOrServe();
}

// Adds the three-wins effect to the match's own flags. If its screen is not found, the effect
// counts as not showing.
bool BadmintonGame::CanAcceptPlayerInput() const {
    const auto* effects = UIManager::Find<NovelMatchEffects>();
    return IsInPlay() && !(effects && effects->IsShowingThreeWinsEffect());
}

void BadmintonGame::HandleMoveLeftPressed() {
    if (CanAcceptPlayerInput()) player->StartMoveLeft();
}

void BadmintonGame::HandleMoveLeftReleased() {
    player->StopMoveLeft();
}

void BadmintonGame::HandleMoveRightPressed() {
    if (CanAcceptPlayerInput()) player->StartMoveRight();
}

void BadmintonGame::HandleMoveRightReleased() {
    player->StopMoveRight();
}

// One button serves and swings. While the opponent is to serve neither case applies, and the press
// does nothing.
void BadmintonGame::HandleHitOrServe() {
    if (!CanAcceptPlayerInput()) return;
    if (IsPlayerToServe()) return player->Serve();
    if (currentState == GameState::Playing) player->Swing();
}

void BadmintonGame::HandleJump() {
    if (CanAcceptPlayerInput()) player->Jump();
}

void BadmintonGame::OnPlayerServe(PlayerController& server) {
    // Only the current server can serve, and only once: the state is Playing right after the
    // launch, so a second call for the same serve is dropped.
    if (!CanAcceptPlayerInput() || currentState != GameState::Serving || currentServer != &server) return;
    servingSystem->PerformServe(server);
    currentState = GameState::Playing;
    if (Racket* racket = server.PlayerRacket()) racket->Flourish();
    server.StopServing();
    // Picks up a change made to the flag from elsewhere since the last refresh.
    RefreshImageSwap();
}

void BadmintonGame::StopPlayers() {
    for (PlayerController* each : {player, ai}) {
        if (each) each->Halt();
    }
}

// Nobody should lose points while turning the music down.
void BadmintonGame::PauseBehindSettings() {
    // The settings can be open as a scene of their own or as a state of the UI, and either one
    // counts.
    const bool isCovered =
        (GlobalSceneManager::Instance && GlobalSceneManager::Instance->IsSettingsLoaded()) ||
        (UIManager::Instance && UIManager::Instance->GetCurrentState() == UIManager::UIState::Settings);
    // Goes on only in the frame where the cover appears or disappears, as the exchange stores the
    // new value and yields the old. Once the match is ending it stops before the exchange, so
    // closing the settings cannot resume time under the result display.
    if (isEnding || isCovered == std::exchange(isBehindSettings, isCovered)) return;
    if (isCovered) return PauseGame();
    ResumeGame();
    // A point held back is settled only after the match has resumed. The exchange empties it, so
    // it counts once.
    if (const std::optional<bool> onPlayersHalf = std::exchange(settledBehindSettings, std::nullopt)) {
        Settle(*onPlayersHalf);
    }
}

void BadmintonGame::ApplyPlatformRule() {
    if (UIManager::Instance) UIManager::Instance->HandlePlatformSpecificObjects();
}

void BadmintonGame::ShowStatus() const {
    constexpr Color ServeColor{1, 0.92156863f, 0.015686275f, 1};
    MiniGameManager* host = MiniGameManager::Instance;
    if (!host) return;

    // Serving needs currentServer to be set, since its name goes into the text.
    const std::string phase = currentState == GameState::Serving
                                  ? currentServer->PlayerName() + " 发球"
                                  : std::string(GameStateManager::GetStateDescription(currentState));
    host->UpdateBadmintonGameStatus(Format("第{0}/{1}轮 {2} - {3}:{4} (玩家 {5} - {6} AI){7}", currentRound,
                                           totalRounds, phase, playerScore, aiScore, playerRoundWins, aiRoundWins,
                                           currentAIState == PlayerState::Serious ? " [AI认真模式]" : ""));
    // Follows the order of HandleHitOrServe, so the label tells what a press would do. The
    // opponent's serve falls through to the disabled state, as does a rally in which the player
    // cannot swing yet.
    if (IsPlayerToServe()) {
        host->UpdateBadmintonButtonState(true, "发球", ServeColor);
    } else if (currentState == GameState::Playing && player->CanSwing()) {
        host->UpdateBadmintonButtonState(true, "击球", Color::Green);
    } else {
        host->UpdateBadmintonButtonState(false, "等待", Color::Gray);
    }
}

void BadmintonGame::RefreshImageSwap() {
    // With any piece missing, the picture on show stays as it is.
    if (!imageSwapCondition || !originalImage || !replacementImage) {
        return Log::Warning("[BadmintonGame] 图像替换所需的变量未正确设置");
    }
    if (!targetImageComponent) return Log::Warning("[BadmintonGame] 未找到要替换的图像组件");
    targetImageComponent->picture = imageSwapCondition->Value() ? replacementImage : originalImage;
}

void BadmintonGame::SetImageSwapCondition(bool value) {
    // With no flag the value is not kept, and the refresh just logs its warning.
    if (imageSwapCondition) imageSwapCondition->SetValue(value);
    RefreshImageSwap();
}

}  // namespace afterhours
