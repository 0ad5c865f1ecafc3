#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "game/night/talk/Talk.h"

namespace afterhours {

// One topic of a room talk.
struct RoomDialogueOption {
    // A bool, or a function that is asked when the menu is shown.
    struct Condition : std::function<bool()> {
        Condition() = default;
        Condition(std::same_as<bool> auto holds) : function([holds] { return holds; }) {}
        Condition(std::predicate auto test) : function(std::move(test)) {}
    };

    RoomDialogueOption(std::string label, Talk branch, Condition isVisible = {}, int maxUses = -1);
    // The branch is written whenever the menu offers the topic, picked or not.
    template <std::invocable Write>
    RoomDialogueOption(std::string label, Write write, Condition isVisible = {}, int maxUses = -1)
        : Label(std::move(label)), BuildBranch(std::move(write)), IsVisible(std::move(isVisible)), MaxUses(maxUses) {}

    bool Available() const;

    std::string Label;
    std::function<Talk()> BuildBranch;
    Condition IsVisible;
    // Negative: no limit. Every pass has new options, so a topic for once a night needs its speaker's own flag.
    int MaxUses = -1;
    int UsedCount = 0;
};

// One pass of a room talk: an idle line, then a menu of topics.
//
//     return RoomDialogueRoot{
//         .PickIdleLine = AnyOf({"来练练？", "一、二、三……数到哪儿了？"}),
//         .Options = {
//             {"你有什么爱好？", {Npc("锻炼"), PlayerSay("？")}, workoutCount == 0},
//             {"我要锻炼！！！", [this] { return Workout(); }, workoutCount > 0},
//         },
//         .LeaveLabel = "离开",
//     };
struct RoomDialogueRoot {
    std::function<std::string()> PickIdleLine{};
    std::vector<RoomDialogueOption> Options{};
    std::string LeaveLabel = "（结束对话）";
};

}  // namespace afterhours
