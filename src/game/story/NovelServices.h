#pragma once

#include <string>

#include "engine/core/Object.h"

namespace afterhours {

class Component;
class Image;
class Label;
class SceneObject;

// What effects and nodes need of the visual novel. Its components implement these, and are found among the loaded
// scenes; in the second game there are none.

// The screen manager, which hides its own canvases around a video.
class IVideoScreen {
public:
    virtual ~IVideoScreen() = default;
    virtual void OnVideoPlaybackStarted() = 0;
    virtual void OnVideoPlaybackEnded() = 0;
};

// The dialogue box, which the colour fade tints and runs on.
class IDialogueBox {
public:
    struct Widgets {
        Ref<Label> speakerNameText;
        Ref<Label> dialogueText;
        Ref<Image> characterImage;
        Ref<SceneObject> dialoguePanel;
    };

    virtual ~IDialogueBox() = default;
    virtual Widgets TintableWidgets() const = 0;
    virtual Component& RoutineHost() = 0;
};

class IStoryAchievement {
public:
    virtual ~IStoryAchievement() = default;
    virtual const std::string& AchievementName() const = 0;
};

class IStoryAchievementManager {
public:
    virtual ~IStoryAchievementManager() = default;
    virtual void UnlockStoryAchievement(IStoryAchievement& achievement) = 0;
};

}  // namespace afterhours
