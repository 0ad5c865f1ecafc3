/*
 * Runs two sequences over two images on one canvas that outlives scene loads. At launch BootRoute
 * waits behind the plain cover, picks a scene from the saved entry, loads it and fades the cover
 * out. Later WipeTo lays a screenshot over the screen, loads the next scene beneath it and wipes
 * the shot away. OnSceneLoaded may start the boot route, and it saves which game was entered for
 * the next launch to read. CreateOverlay has to come before all of this, as both images are used
 * without a check.
 */
#include "game/shell/SceneSnapshotTransition.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/shell/Covers.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {
namespace {

constexpr std::string_view FirstChoiceKey = "SceneSnapshotTransition.FirstChoiceMade";
constexpr std::string_view LastEntryKey = "SceneSnapshotTransition.LastEntry";
constexpr std::string_view DefaultShader = "UI/SnapshotRightToLeftFade";
constexpr int TopmostSortingOrder = 32767;
// Keeps the wipe's duration above zero even when fadeDuration is set to 0 or less.
constexpr float ShortestWipe = 0.01f;

}  // namespace

void SceneSnapshotTransition::Describe(Fields& fields) {
    fields("bootSceneName", bootSceneName)("selectionSceneName", selectionSceneName);
    fields("baseSceneName", baseSceneName)("dlcSceneName", dlcSceneName)("autoRouteOnBootScene", autoRouteOnBootScene);
    fields("startupCoverColor", startupCoverColor)("startupFadeOutDuration", startupFadeOutDuration);
    fields("startupStableFrames", startupStableFrames)("fadeDuration", fadeDuration)("edgeSoftness", edgeSoftness);
    fields("transitionShader", transitionShader);
    fields.Action("GoToBaseScene", [this] { GoToBaseScene(); });
    fields.Action("GoToDLCScene", [this] { GoToDLCScene(); });
    fields.Action("GoToSelectionScene", [this] { GoToSelectionScene(); });
}

void SceneSnapshotTransition::OnCreated() {
    // When the claim fails, no overlay is built and no scene load is listened to, so one instance
    // alone does the routing.
    if (!ClaimInstance()) return;
    Owner().SurviveSceneLoads();
    CreateOverlay();
    // Covers the boot scene from creation on, before the route itself is started.
    if (Scenes::Active().Name() == bootSceneName) ShowStartupCoverImmediate();
    Scenes::OnLoaded().Subscribe(this, &SceneSnapshotTransition::OnSceneLoaded);
}

void SceneSnapshotTransition::OnFirstFrame() {
    // The boot scene may have loaded before OnCreated subscribed to loads, so the route is tried
    // for the active scene too.
    TryStartBootRoute(Scenes::Active());
}

void SceneSnapshotTransition::CreateOverlay() {
    Canvas& canvas = AddCoverCanvas(this, "SceneTransitionCanvas", TopmostSortingOrder);
    startupCoverImage = &AddCoverImage(canvas, "StartupCover", startupCoverColor);
    overlayImage = &AddCoverImage(canvas, "SnapshotImage", Color::White);
    SetActive(startupCoverImage, false);
    SetActive(overlayImage, false);

    // Of an assigned shader only the name is used. If no material comes of it, the method ends
    // early and SetWipeProgress falls back to fading the image's alpha.
    runtimeMaterial = Material::FromShader(transitionShader ? transitionShader->Name() : DefaultShader);
    if (!runtimeMaterial)
        return Log::Warning("[SceneSnapshotTransition] 没有找到截图转场 Shader，将使用普通透明淡出。");
    runtimeMaterial->SetFloat("_Softness", edgeSoftness);
    overlayImage->material = runtimeMaterial.get();
}

void SceneSnapshotTransition::OnSceneLoaded(Scene& scene, LoadMode /*mode*/) {
    TryStartBootRoute(scene);
    // Goes by the scene's name, however the load was started. Other scenes, such as the selection,
    // leave the saved entry as it was.
    if (scene.Name() == baseSceneName) SaveCurrentEntry(SavedEntry::Base);
    if (scene.Name() == dlcSceneName) SaveCurrentEntry(SavedEntry::DLC);
}

void SceneSnapshotTransition::SaveCurrentEntry(SavedEntry entry) {
    Preferences::SetInt(FirstChoiceKey, 1);
    // Stored as the enum's number, 1 for Base and 2 for DLC, so reordering SavedEntry would change
    // the meaning of what players have already saved.
    Preferences::SetInt(LastEntryKey, static_cast<int>(entry));
    Preferences::Save();
}

void SceneSnapshotTransition::ClearSavedEntryForTest() {
    Preferences::Delete(FirstChoiceKey);
    Preferences::Delete(LastEntryKey);
    Preferences::Save();
    Log::Info("[SceneSnapshotTransition] 已清除首次启动记录。");
}

const std::string& SceneSnapshotTransition::GetStartupTargetScene() const {
    // The last entry counts only once a first choice is recorded. With 1 under FirstChoiceKey and
    // 2 under LastEntryKey the result is dlcSceneName; an entry that is neither game leads to the
    // selection.
    if (Preferences::GetInt(FirstChoiceKey) != 1) return selectionSceneName;
    switch (EnumFromInt<SavedEntry>(Preferences::GetInt(LastEntryKey))) {
        case SavedEntry::Base: return baseSceneName;
        case SavedEntry::DLC: return dlcSceneName;
        default: return selectionSceneName;
    }
}

// Takes the name by value, because a coroutine can outlive its caller's string. A missing manager
// is only logged here, so callers look for the scene afterwards to learn whether the load worked.
Routine SceneSnapshotTransition::LoadSingleScene(std::string sceneName) {
    if (!GlobalSceneManager::Instance)
        co_return Log::Error("[SceneSnapshotTransition] GlobalSceneManager.Instance 为空。");
    co_await GlobalSceneManager::Instance->LoadSingle(sceneName);
}

Routine SceneSnapshotTransition::DrawFrames(int count) {
    // Each turn waits for the next frame and then for its end, so a count of 1 lets one whole
    // frame pass.
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
        co_await EndOfFrame();
    }
}

void SceneSnapshotTransition::TryStartBootRoute(const Scene& scene) {
    if (startupRouteResolved) return;
    if (!autoRouteOnBootScene) return Log::Warning("[SceneSnapshotTransition] autoRouteOnBootScene 已关闭。");
    if (scene.Name() != bootSceneName) return;
    // Set before the routine starts, so that OnFirstFrame and OnSceneLoaded cannot both start it.
    // A scene with another name has returned above and leaves the route open for a later load.
    startupRouteResolved = true;
    ShowStartupCoverImmediate();
    Log::Info("[SceneSnapshotTransition] 开始执行 BootScene 路由：{0}", scene.Name());
    StartRoutine(BootRoute());
}

Routine SceneSnapshotTransition::BootRoute() {
    co_await DrawFrames(1);
    const std::string target = GetStartupTargetScene();
    if (IsBlank(target)) co_return Log::Error("[SceneSnapshotTransition] 启动目标场景为空。");
    Log::Info("[SceneSnapshotTransition] BootScene 目标场景: {0}", target);

    if (Scenes::Active().Name() != target) co_await LoadSingleScene(target);
    if (!Scenes::Find(target)) co_return Log::Error("[SceneSnapshotTransition] 启动目标场景加载失败: {0}", target);
    // Gives the target at least one frame under the cover, even when startupStableFrames is 0 or
    // negative.
    co_await DrawFrames(std::max(1, startupStableFrames));
    if (!Scenes::Find(target)) Log::Warning("[SceneSnapshotTransition] 等待稳定结束后目标场景异常: {0}", target);
    co_await FadeOutStartupCover();
    Log::Info("[SceneSnapshotTransition] BootScene 启动完成: {0}", target);
}

void SceneSnapshotTransition::ShowStartupCoverImmediate() {
    // After the launch fade the cover stays away; DebugShowStartupCover clears the flag first to
    // get past this.
    if (startupCoverFinished) return;
    // Alpha is forced to 1, whatever the configured color holds, because an earlier fade leaves it
    // at 0.
    startupCoverImage->color = startupCoverColor.WithAlpha(1);
    SetActive(startupCoverImage, true);
}

Routine SceneSnapshotTransition::FadeOutStartupCover() {
    const auto fade = [this](float t) { startupCoverImage->color.a = 1 - t; };
    co_await Animate(startupFadeOutDuration, fade, Clock::Real);
    SetActive(startupCoverImage, false);
    startupCoverFinished = true;
}

void SceneSnapshotTransition::DebugShowStartupCover() {
    startupCoverFinished = false;
    ShowStartupCoverImmediate();
}

void SceneSnapshotTransition::DebugHideStartupCover() {
    StartRoutine(FadeOutStartupCover());
}

void SceneSnapshotTransition::TransitionToManagedScene(const std::string& sceneName) {
    if (IsTransitioning()) return;
    if (IsBlank(sceneName)) return Log::Warning("[SceneSnapshotTransition] 目标场景名称为空。");
    if (sceneName != Scenes::Active().Name()) wipe = StartRoutine(WipeTo(sceneName));
}

Routine SceneSnapshotTransition::WipeTo(std::string sceneName) {
    // The screen has to be captured once the frame is fully drawn, hence the wait.
    co_await EndOfFrame();
    const std::unique_ptr<Picture> snapshot = CaptureScreen();
    overlayImage->picture = snapshot.get();
    // Reset before the image is shown: the previous wipe ended at 1, and the new snapshot would
    // first appear already wiped away.
    SetWipeProgress(0);
    SetActive(overlayImage, true);
    // Locals are destroyed in reverse order, so this guard hides the image before the snapshot it
    // points to is freed. That holds for the early return after a failed load as well.
    const ScopeGuard hideSnapshot([image = overlayImage] { SetActive(image, false); });
    // The snapshot must be on screen before the load begins, so that it hides the change of
    // scenes.
    co_await DrawFrames(1);

    co_await LoadSingleScene(sceneName);
    if (!Scenes::Find(sceneName)) co_return Log::Error("[SceneSnapshotTransition] 场景加载失败: {0}", sceneName);
    co_await DrawFrames(1);
    const auto advance = [this](float progress) { SetWipeProgress(progress); };
    co_await Animate(std::max(fadeDuration, ShortestWipe), advance, Clock::Real);
}

// Progress runs from 0, snapshot whole, to 1, snapshot gone. Without the material, 0.25 leaves an
// alpha of 0.75.
void SceneSnapshotTransition::SetWipeProgress(float progress) {
    if (runtimeMaterial) return runtimeMaterial->SetFloat("_Progress", progress);
    overlayImage->color.a = 1 - progress;
}

}  // namespace afterhours
