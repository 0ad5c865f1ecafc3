#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/night/talk/TalkGraph.h"

namespace afterhours {

class AudioClip;

// The script of a door or room talk, top to bottom in the order in which it is heard:
//
//     using namespace talk;
//
//     Talk Morrick::SecondKnock() {
//         return {
//             Npc("领桨:又是我。", "领桨:这回我可跟教官打过招呼了。"),
//             PlayerSay("你又想干嘛？"),
//             Choice({
//                 {"放他进来", {Npc("领桨:识时务者为俊杰。"), Accept()}},
//                 OnlyIf(HasSnack(), {"给他零食", Bribe()}),
//                 {"拒绝进入", {AngryThen(Power), Npc("领桨:你等着！"), Do([this] { Report(); }), Reject()}},
//             }),
//         };
//     }
//
// A Talk is a plain value, and writing one does nothing to the game. Talks nest, so a continuation that several paths
// share is a variable or a function named twice. Every branch of a Choice goes on with what follows the Choice, unless
// it says End(). A cycle is a function that names itself through Later().
class Talk {
public:
    // Makes a step's nodes in front of `next` and gives the first of them.
    using Step = std::function<DoorEventNode*(TalkGraph& graph, DoorEventNode* next)>;

    Talk() = default;
    Talk(std::initializer_list<Talk> parts);
    static Talk Of(Step step);

    Talk& operator+=(const Talk& rest);
    bool IsEmpty() const { return steps.empty(); }
    DoorEventNode* Chain(TalkGraph& graph, DoorEventNode* next = nullptr) const;

private:
    std::vector<Step> steps;
};

// The words that talks are written in. Say `using namespace talk;` in a .cpp file.
namespace talk {

// One button of a Choice.
struct Option {
    // `onSelected` runs in the click itself, ahead of `then`.
    Option(std::string label, Talk then = {}, Callback onSelected = {});

    std::string label;
    Talk then;
    Callback onSelected;
    bool offered = true;
};

// One line, or several in a row, each waiting for a click.
Talk Npc(std::string line);
Talk Lines(const std::vector<std::string>& lines);
template <class... More>
Talk Npc(std::string first, std::string second, More... more) {
    return Lines({std::move(first), std::move(second), std::string(more)...});
}
// A line that goes on by itself once it has been typed and held.
Talk AutoLine(std::string line, float holdSeconds);
// The player's own line: a choice of one.
Talk PlayerSay(std::string line);

Talk Choice(std::vector<Option> options);
Option OnlyIf(bool condition, Option option);
// `prompt`, then a page of the options, `moreLabel` (the next page, round and round) if there are several, and `last`.
Talk PagedChoice(Talk prompt, std::vector<Option> options, int perPage, std::string moreLabel, Option last);

// Acts on the game when the talk gets there.
Talk Do(Callback action);
// Writes this part only when the talk gets there: for a reply that depends on what an action did, and for cycles.
Talk Later(std::function<Talk()> write);
// Decided now, while the talk is written.
Talk If(bool condition, Talk then, Talk otherwise = {});
// Ends the talk (in a room talk, the topic) here.
Talk End();

// The answer to a student's knock. It takes effect when the talk is over.
Talk Accept();
Talk Reject();

Talk Sound(Ref<AudioClip> clip, float volume = 1);
// Changes the image that the speaker has registered under the key.
Talk SwitchImage(std::string key, Ref<Picture> picture);

// A node of a class of one's own, made from copies of the arguments.
template <class T, class... Arguments>
Talk Node(Arguments... arguments) {
    return Talk::Of([=](TalkGraph& graph, DoorEventNode* next) { return &graph.Add<T>(next, arguments...); });
}

// For RoomDialogueRoot::PickIdleLine: one of the lines at random.
std::function<std::string()> AnyOf(std::initializer_list<std::string> lines);

}  // namespace talk
}  // namespace afterhours
