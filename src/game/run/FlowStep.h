#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/settings/ManagedPlaylist.h"

namespace afterhours {

class Fields;
class NodeGraphComponent;
class Picture;

enum class StepType { Dialogue, GameScene };
enum class StepMusicBehavior { KeepCurrent, Stop, Play };

// One step of a run: a story graph or a game scene, with its music.
struct FlowStep {
    void Describe(Fields& fields);

    std::string stepName;
    StepType type = StepType::Dialogue;
    TemplateOf<NodeGraphComponent> dialogueGraph;
    std::string gameSceneName;
    Ref<Picture> saveDetailSprite;  // Of a game scene; a graph has its own.

    StepMusicBehavior musicBehavior = StepMusicBehavior::KeepCurrent;
    MusicPlayMode playMode = MusicPlayMode::LoopPlaylist;
    std::vector<Ref<AudioClip>> musicClips;
    float musicVolume = 1;
    bool useFadeTransition = false;
    float fadeOutDuration = 0.35f;
    float fadeInDuration = 0.35f;
};

}  // namespace afterhours
