/*
 * Turns a kind of game into a running instance and takes it down again. The listed rows are
 * filtered into a registry on creation; activation looks the kind up there, copies its template
 * under a common parent, subscribes to its end and starts it. The three current fields are set
 * together and cleared together. A game leaves by its own end, which tells the listeners and the
 * caller first, or by being stopped, which tells neither; both ways meet in DiscardCurrentGame.
 */
#include "game/badminton/MiniGameManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"
#include "game/badminton/match/BadmintonGame.h"

namespace afterhours {

void GameData::Describe(Fields& fields) {
    fields("gameType", gameType)("prefabPath", prefabPath)("gamePrefab", gamePrefab);
}

void MiniGameManager::Describe(Fields& fields) {
    fields("gameDataList", gameDataList)("badmintonUI", badmintonUI)("gameInstanceParent", gameInstanceParent);
}

void MiniGameManager::OnCreated() {
    // A manager that fails to claim the instance registers no rows, so it has no kind to activate.
    if (!ClaimInstance()) return;
    for (const GameData& row : gameDataList) {
        // The first row of a kind wins: of two Badminton rows, only the earlier one's prefab and
        // path are used.
        if (IsGameAvailable(row.gameType)) {
            Log::Warning("[MiniGameManager] 游戏类型 {0} 已存在，跳过重复注册", row.gameType);
            continue;
        }
        gameDataDict.push_back(row);
        Log::Info("[MiniGameManager] 注册游戏数据：{0}", row.gameType);
    }
    if (!gameInstanceParent) gameInstanceParent = &SceneObject::Create("GameInstances", this);
}

void MiniGameManager::OnDestroyed() {
    if (Instance == this) StopCurrentGame();
}

bool MiniGameManager::ActivateGame(GameType gameType, Vec2 spawnOffset, EndCallback onGameEnd) {
    if (currentGameComponent) {
        Log::Warning("[MiniGameManager] 停止当前游戏以启动新游戏：{0}", gameType);
        StopCurrentGame();
    }
    // The former game is already gone here, and a failure below does not bring it back.
    SceneObject* instance = CreateInstance(gameType, spawnOffset);
    if (!instance) {
        Log::Error("[MiniGameManager] 创建游戏实例失败：{0}", gameType);
        return false;
    }
    GameComponent* game = instance->Get<GameComponent>();
    if (!game) {
        Log::Error("[MiniGameManager] 游戏实例 '{0}' 缺少 GameComponent 组件", gameType);
        Destroy(instance);
        return false;
    }

    // Set before StartGame, so that calls the game makes to the manager while starting already
    // find it current.
    currentGameInstance = instance;
    currentGameComponent = game;
    currentActiveGameType = gameType;
    // The lambda keeps its own copies of the game, its kind and the caller's callback, so the
    // report does not depend on what the current fields hold by then.
    game->OnGameEnd.Subscribe(this,
                              [=, this](GameResult result) { OnMiniGameEnded(game, gameType, result, onGameEnd); });
    instance->SetActive(true);
    game->StartGame();
    if (IsBadminton(gameType)) SetUpBadmintonHud();
    Log::Info("[MiniGameManager] 成功激活游戏：{0}", gameType);
    return true;
}

void MiniGameManager::OnMiniGameEnded(const GameComponent* ended, GameType gameType, GameResult result,
                                      EndCallback onGameEnd) {
    Log::Info("[MiniGameManager] 游戏 '{0}' 结束，结果：{1}", gameType, result);
    // The ended game is still the current one while listeners and then the caller are told, unless
    // one of them replaces it.
    OnGameCompleted.Raise(gameType, result);
    Notify(std::move(onGameEnd), result);
    // A callback may have started another game.
    if (currentGameComponent == ended) DiscardCurrentGame();
}

void MiniGameManager::StopCurrentGame() {
    if (!currentGameComponent) return;
    Log::Info("[MiniGameManager] 停止当前游戏：{0}", *currentActiveGameType);
    // This also drops the manager's own subscription, so an end raised during the teardown does
    // not come back to OnMiniGameEnded.
    currentGameComponent->ClearEventSubscribers();
    DiscardCurrentGame();
}

void MiniGameManager::DiscardCurrentGame() {
    // Must come before the reset below, because IsBadmintonRunning reads currentActiveGameType.
    if (IsBadmintonRunning()) CleanUpBadmintonHud();
    Log::Info("[MiniGameManager] 销毁游戏实例：{0}", currentGameInstance->Name());
    // It must not play out its last frame beside a successor.
    SetActive(currentGameInstance, false);
    Destroy(currentGameInstance);
    currentGameInstance = nullptr;
    currentGameComponent = nullptr;
    currentActiveGameType.reset();
}

// The pointer refers into gameDataDict, so it must not be kept across the adding of a row.
const GameData* MiniGameManager::FindGameData(GameType gameType) const {
    const auto row = std::ranges::find(gameDataDict, gameType, &GameData::gameType);
    return row == gameDataDict.end() ? nullptr : &*row;
}

// Each null return has already logged its own cause, which is why ValidateGameComponents passes
// over a null without a message.
SceneObject* MiniGameManager::FindTemplate(GameType gameType) const {
    const GameData* data = FindGameData(gameType);
    if (!data) {
        Log::Error("[MiniGameManager] 找不到游戏类型 '{0}' 的数据", gameType);
    } else if (data->gamePrefab) {
        Log::Info("[MiniGameManager] 使用直接引用的预制体：{0}", gameType);
        return data->gamePrefab;
    } else if (data->prefabPath.empty()) {
        Log::Error("[MiniGameManager] 游戏类型 '{0}' 没有设置预制体或路径", gameType);
    } else if (SceneObject* loaded = Assets::FindTemplate(data->prefabPath)) {
        Log::Info("[MiniGameManager] 从路径加载预制体：{0}，{1}", gameType, data->prefabPath);
        return loaded;
    } else {
        Log::Error("[MiniGameManager] 无法从路径 '{1}' 加载游戏预制体：{0}", gameType, data->prefabPath);
    }
    return nullptr;
}

SceneObject* MiniGameManager::CreateInstance(GameType gameType, Vec2 spawnOffset) const {
    return Instantiate(FindTemplate(gameType), gameInstanceParent, [&](SceneObject& instance) {
        // The offset counts from the parent: with the parent at (2, 1) and an offset of (3, 0),
        // the game stands at (5, 1).
        const Vec2 position = gameInstanceParent->GetTransform().Position() + spawnOffset;
        instance.SetName(Format("{0}Game_Instance", gameType));
        instance.GetTransform().SetPosition(position);
        // A world rotation, so a turned parent does not tilt the game.
        instance.GetTransform().SetWorldRotation(0);
        Log::Info("[MiniGameManager] 成功创建游戏实例：{0}，位置：{1}", gameType, position);
    });
}

void MiniGameManager::ValidateGameComponents() const {
    for (GameType gameType : GetAvailableGameTypes()) {
        const SceneObject* prefab = FindTemplate(gameType);
        if (!prefab) continue;
        if (prefab->Get<GameComponent>()) {
            Log::Info("[MiniGameManager] 游戏 '{0}' 组件验证通过", gameType);
        } else {
            Log::Error("[MiniGameManager] 游戏 '{0}' 的预制体缺少 GameComponent 组件！", gameType);
        }
    }
}

std::vector<GameType> MiniGameManager::GetAvailableGameTypes() const {
    std::vector<GameType> types;
    std::ranges::transform(gameDataDict, std::back_inserter(types), &GameData::gameType);
    return types;
}

SceneObject* MiniGameManager::GetGameInstanceOfType(GameType gameType) const {
    // An empty optional equals no kind, so the answer is null when no game is current.
    return currentActiveGameType == gameType ? currentGameInstance.Get() : nullptr;
}

BadmintonGame* MiniGameManager::GetCurrentBadmintonGame() const {
    // The cast gives null both when there is no game and when the game is of another class.
    return dynamic_cast<BadmintonGame*>(currentGameComponent.Get());
}

}  // namespace afterhours
