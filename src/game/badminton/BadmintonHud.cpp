// The host's badminton HUD: touch buttons, the status line, and the rows of marks.
#include "engine/core/Fields.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/badminton/GameManager.h"
#include "game/badminton/MiniGameManager.h"
#include "game/badminton/match/BadmintonGame.h"

namespace afterhours {
namespace {

void DestroyAll(std::vector<Ref<SceneObject>>& marks) {
    // The list is emptied before the first mark is destroyed, so it never holds marks that are
    // already gone.
    for (SceneObject* mark : std::exchange(marks, {})) Destroy(mark);
}

}  // namespace

void BadmintonUIData::Describe(Fields& fields) {
    fields("leftButton", leftButton)("rightButton", rightButton)("jumpButton", jumpButton)("hitButton", hitButton);
    fields("mobileControls", mobileControls)("gameStatusText", gameStatusText);
    fields("playerScoreContainer", playerScoreContainer)("aiScoreContainer", aiScoreContainer);
    fields("playerRoundWinContainer", playerRoundWinContainer)("aiRoundWinContainer", aiRoundWinContainer);
    fields("scorePrefab", scorePrefab)("roundWinPrefab", roundWinPrefab);
}

void MiniGameManager::SetUpBadmintonHud() {
    using Host = MiniGameManager;
    const bool usesTouch = GameManager::UsesTouchControls();
    SetActive(badmintonUI.mobileControls, usesTouch);
    // Without touch controls the buttons get no handlers here.
    if (usesTouch) {
        BindHoldButton(badmintonUI.leftButton, &Host::OnBadmintonLeftButtonPressed,
                       &Host::OnBadmintonLeftButtonReleased);
        BindHoldButton(badmintonUI.rightButton, &Host::OnBadmintonRightButtonPressed,
                       &Host::OnBadmintonRightButtonReleased);
        BindTapButton(badmintonUI.hitButton, &Host::OnBadmintonHitOrServeButton,
                      "[MiniGameManager] 击球/发球按钮事件已绑定");
        BindTapButton(badmintonUI.jumpButton, &Host::OnBadmintonJumpButton, "[MiniGameManager] 跳跃按钮事件已绑定");
    }
    // This works only while IsBadmintonRunning is true, so marks left from before are removed only
    // if the match already counts as running.
    ClearBadmintonScores();
}

void MiniGameManager::CleanUpBadmintonHud() {
    for (Button* button : {badmintonUI.hitButton, badmintonUI.jumpButton}) {
        if (button) button->onClick.Clear();
    }
    for (const Button* button : {badmintonUI.leftButton, badmintonUI.rightButton}) {
        // The trigger is there only if BindHoldButton added one or the scene had it, so a HUD that
        // was set up without touch controls passes through here as well.
        if (auto* trigger = button ? button->Get<EventTrigger>() : nullptr) trigger->Clear();
    }
    // The match must still count as running at this point, or the marks stay on the screen and in
    // their lists.
    ClearBadmintonScores();
    SetActive(badmintonUI.mobileControls, false);
    Log::Info("[MiniGameManager] 羽毛球UI已清理");
}

void MiniGameManager::BindHoldButton(Button* button, Handler pressed, Handler released) {
    if (!button) return;
    // The handlers are captured by value because the subscriptions outlive this call.
    const auto release = [=, this](const PointerEvent&) { (this->*released)(); };
    EventTrigger& trigger = button->Owner().GetOrAdd<EventTrigger>();
    // Old handlers go first, so that setting up the HUD again does not make one press count twice.
    trigger.Clear();
    trigger.onDown.Subscribe(this, [=, this](const PointerEvent&) { (this->*pressed)(); });
    trigger.onUp.Subscribe(this, release);
    // Sliding off the button counts as letting go, so the movement ends even if the finger is
    // lifted elsewhere.
    trigger.onExit.Subscribe(this, release);
}

void MiniGameManager::BindTapButton(Button* button, Handler tapped, const char* logLine) {
    if (!button) return;
    // As with the hold buttons, clearing first keeps a second setup from handling each tap twice.
    button->onClick.Clear();
    button->onClick.Subscribe(this, tapped);
    Log::Info(logLine);
}

void MiniGameManager::PassToMatch(void (BadmintonGame::*handle)(), const char* logLine) const {
    // The match is looked up at each press rather than when the button is bound, so the same
    // binding serves whichever match is current. Without one, the press is dropped and nothing is
    // logged.
    BadmintonGame* match = GetCurrentBadmintonGame();
    if (!match) return;
    (match->*handle)();
    Log::Info(logLine);
}

// A hold reaches the match as two calls, this one at its start and the release below at its end.
// The HUD itself does not remember which button is down.
void MiniGameManager::OnBadmintonLeftButtonPressed() {
    PassToMatch(&BadmintonGame::HandleMoveLeftPressed, "[MiniGameManager] 左移按钮按下");
}

void MiniGameManager::OnBadmintonLeftButtonReleased() {
    PassToMatch(&BadmintonGame::HandleMoveLeftReleased, "[MiniGameManager] 左移按钮松开");
}

void MiniGameManager::OnBadmintonRightButtonPressed() {
    PassToMatch(&BadmintonGame::HandleMoveRightPressed, "[MiniGameManager] 右移按钮按下");
}

void MiniGameManager::OnBadmintonRightButtonReleased() {
    PassToMatch(&BadmintonGame::HandleMoveRightReleased, "[MiniGameManager] 右移按钮松开");
}

// One button serves for both actions, and the choice between them is left to the match.
void MiniGameManager::OnBadmintonHitOrServeButton() {
    PassToMatch(&BadmintonGame::HandleHitOrServe, "[MiniGameManager] 击球/发球按钮点击");
}

void MiniGameManager::OnBadmintonJumpButton() {
    PassToMatch(&BadmintonGame::HandleJump, "[MiniGameManager] 跳跃按钮点击");
}

void MiniGameManager::UpdateBadmintonGameStatus(std::string status) {
    // A status that arrives when no match is running is dropped, as are the button and score
    // updates below.
    if (IsBadmintonRunning()) SetText(badmintonUI.gameStatusText, std::move(status));
}

void MiniGameManager::UpdateBadmintonButtonState(bool canUse, std::string label, Color color) {
    Button* button = badmintonUI.hitButton;
    // The hit button is optional, so it is checked before its state, colour and label are changed.
    // The image is looked for on the button's own object, the label among its children.
    if (!IsBadmintonRunning() || !button) return;
    button->interactable = canUse;
    if (auto* image = button->Get<Image>()) image->color = color;
    SetText(button->Owner().GetInChildren<Label>(), std::move(label));
}

// Brings a row to `target` marks by changing only its end. With 3 marks, a target of 5 adds two
// and a target of 1 destroys the last two. Asking for the same number again changes nothing.
void MiniGameManager::UpdateScoreDisplay(SceneObject* container, Marks& marks, int target, SceneObject* prefab) {
    if (!container || !prefab) return Log::Warning("[MiniGameManager] 计分容器或预制体未设置");
    while (std::ssize(marks) < target) marks.emplace_back(Instantiate(prefab, container));
    // A negative target counts as zero. Otherwise an empty row would still be longer than -1, and
    // back() would be called on an empty list.
    for (; std::ssize(marks) > std::max(target, 0); marks.pop_back()) Destroy(marks.back());
}

void MiniGameManager::UpdateBadmintonPlayerScore(int score) {
    if (!IsBadmintonRunning()) return;
    // Each container has its own list of marks, and the two must be passed as a pair, because the
    // length of the list stands for what the container shows. Both sides use the same score
    // prefab.
    UpdateScoreDisplay(badmintonUI.playerScoreContainer, playerScoreObjects, score, badmintonUI.scorePrefab);
    Log::Info("[MiniGameManager] 玩家分数更新为：{0}", score);
}

void MiniGameManager::UpdateBadmintonAIScore(int score) {
    if (!IsBadmintonRunning()) return;
    UpdateScoreDisplay(badmintonUI.aiScoreContainer, aiScoreObjects, score, badmintonUI.scorePrefab);
    Log::Info("[MiniGameManager] AI分数更新为：{0}", score);
}

void MiniGameManager::UpdateBadmintonPlayerRoundWins(int wins) {
    if (!IsBadmintonRunning()) return;
    // Round wins have their own lists and prefab, apart from the points, so the points can be
    // cleared without them.
    UpdateScoreDisplay(badmintonUI.playerRoundWinContainer, playerRoundWinObjects, wins, badmintonUI.roundWinPrefab);
    Log::Info("[MiniGameManager] 玩家轮胜数更新为：{0}", wins);
}

void MiniGameManager::UpdateBadmintonAIRoundWins(int wins) {
    if (!IsBadmintonRunning()) return;
    UpdateScoreDisplay(badmintonUI.aiRoundWinContainer, aiRoundWinObjects, wins, badmintonUI.roundWinPrefab);
    Log::Info("[MiniGameManager] AI轮胜数更新为：{0}", wins);
}

void MiniGameManager::ClearBadmintonScores() {
    if (!IsBadmintonRunning()) return;
    // The loop goes over pointers so that the member lists themselves are emptied, not copies of
    // them.
    for (Marks* marks : {&playerScoreObjects, &aiScoreObjects, &playerRoundWinObjects, &aiRoundWinObjects}) {
        DestroyAll(*marks);
    }
    Log::Info("[MiniGameManager] 清空羽毛球所有计分显示");
}

// Clears the points of both sides but keeps the round wins: with 3 points and 1 round won, only
// the mark for the round remains.
void MiniGameManager::ClearBadmintonOnlyScores() {
    if (!IsBadmintonRunning()) return;
    DestroyAll(playerScoreObjects);
    DestroyAll(aiScoreObjects);
    Log::Info("[MiniGameManager] 清空羽毛球分数显示");
}

}  // namespace afterhours
