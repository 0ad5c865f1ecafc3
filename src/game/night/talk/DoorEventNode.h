#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/night/talk/IDoorEventContext.h"

// The nodes that the night's talks run on. Talks are written with Talk.h, which makes and links them.
namespace afterhours {

// Characters a second.
inline constexpr float TalkSpeed = 30;

// One step of a talk. `Next` is read only once the step is over, so a step branches by rewriting it.
class DoorEventNode {
public:
    DoorEventNode() = default;
    DoorEventNode(const DoorEventNode&) = delete;
    DoorEventNode& operator=(const DoorEventNode&) = delete;
    virtual ~DoorEventNode() = default;

    virtual Routine Execute(IDoorEventContext& context) = 0;

    DoorEventNode* Next = nullptr;
};

// A line that waits for the player's click.
class DoorDialogueNode final : public DoorEventNode {
public:
    explicit DoorDialogueNode(std::string text, float speed = TalkSpeed) : Text(std::move(text)), Speed(speed) {}
    Routine Execute(IDoorEventContext& context) override;

    std::string Text;
    float Speed;
};

// A line that goes on by itself.
class DoorAutoDialogueNode final : public DoorEventNode {
public:
    DoorAutoDialogueNode(std::string text, float holdSeconds, float speed = TalkSpeed)
        : Text(std::move(text)), Speed(speed), HoldSeconds(holdSeconds) {}
    Routine Execute(IDoorEventContext& context) override;

    std::string Text;
    float Speed;
    float HoldSeconds;
};

struct DoorChoice {
    std::string Label;
    Callback OnSelected;
};

// Buttons to pick from.
class DoorChoiceNode final : public DoorEventNode {
public:
    // Picking it sets `Next` and then calls `onSelected`, which may set `Next` again.
    DoorChoiceNode& Add(std::string label, Callback onSelected, DoorEventNode* nextNode);
    Routine Execute(IDoorEventContext& context) override;

    std::vector<DoorChoice> choices;
};

// Acts on the game, and takes a frame.
class DoorActionNode final : public DoorEventNode {
public:
    explicit DoorActionNode(Callback action = {}) : action(std::move(action)) {}
    Routine Execute(IDoorEventContext& context) override;

    Callback action;
};

// Changes one of the context's registered images, and takes a frame.
class DoorSwitchImageNode final : public DoorEventNode {
public:
    DoorSwitchImageNode(std::string key, Ref<Picture> sprite)
        : ImageKey(std::move(key)), NewSprite(std::move(sprite)) {}
    Routine Execute(IDoorEventContext& context) override;

    std::string ImageKey;
    Ref<Picture> NewSprite;
};

}  // namespace afterhours
