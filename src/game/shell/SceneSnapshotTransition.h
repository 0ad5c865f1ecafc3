#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"

namespace afterhours {

class Image;

// Routes a launch, behind a cover, to the game that was entered last or to the selection. Later it switches between the
// two games by freezing the screen, loading the other under the picture and wiping the picture away.
class SceneSnapshotTransition final : public Component, public Singleton<SceneSnapshotTransition> {
public:
    enum class SavedEntry { None, Base, DLC };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    // Ignored during a wipe, and for the scene that is active.
    void TransitionToManagedScene(const std::string& sceneName);
    void TransitionToScene(const std::string& sceneName) { TransitionToManagedScene(sceneName); }
    void GoToBaseScene() { TransitionToManagedScene(baseSceneName); }
    void GoToDLCScene() { TransitionToManagedScene(dlcSceneName); }
    void GoToSelectionScene() { TransitionToManagedScene(selectionSceneName); }
    bool IsTransitioning() const { return static_cast<bool>(wipe); }

    const std::string& GetStartupTargetScene() const;
    static void ClearSavedEntryForTest();
    void DebugShowStartupCover();
    void DebugHideStartupCover();

private:
    void CreateOverlay();
    void OnSceneLoaded(Scene& scene, LoadMode mode);
    static void SaveCurrentEntry(SavedEntry entry);
    static Routine LoadSingleScene(std::string sceneName);
    static Routine DrawFrames(int count);

    void TryStartBootRoute(const Scene& scene);
    Routine BootRoute();
    void ShowStartupCoverImmediate();
    Routine FadeOutStartupCover();

    Routine WipeTo(std::string sceneName);
    void SetWipeProgress(float progress);

    std::string bootSceneName = "BootScene";
    std::string selectionSceneName = "SelectScene";
    std::string baseSceneName = "SampleScene";
    std::string dlcSceneName = "MainMenuScene";
    bool autoRouteOnBootScene = true;
    Color startupCoverColor = Color::Black;
    float startupFadeOutDuration = 0.2f;
    int startupStableFrames = 1;
    float fadeDuration = 3;
    float edgeSoftness = 0.06f;
    Ref<Shader> transitionShader;

    Ref<Image> overlayImage;
    Ref<Image> startupCoverImage;
    std::unique_ptr<Material> runtimeMaterial;
    RoutineHandle wipe;
    bool startupRouteResolved = false;
    bool startupCoverFinished = false;
};

}  // namespace afterhours
