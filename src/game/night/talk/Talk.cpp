/*
 * Builds talks as lists of steps and turns them into linked nodes. A step is a function that gets
 * the node to go on with and returns its own first node; the words below wrap such functions, and
 * Chain calls them when a talk is played. Steps may keep references to the graph, because the
 * nodes that use them belong to it.
 */
#include "game/night/talk/Talk.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/AudioManager.h"

namespace afterhours {

Talk::Talk(std::initializer_list<Talk> parts) {
    for (const Talk& part : parts) *this += part;
}

Talk Talk::Of(Step step) {
    Talk talk;
    talk.steps.push_back(std::move(step));
    return talk;
}

Talk& Talk::operator+=(const Talk& rest) {
    steps.insert(steps.end(), rest.steps.begin(), rest.steps.end());
    return *this;
}

DoorEventNode* Talk::Chain(TalkGraph& graph, DoorEventNode* next) const {
    // Runs from the last step to the first, as a step needs its successor to exist. For A, B the
    // step B is made in front of `next`, then A in front of B. An empty talk gives `next` itself.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) next = (*step)(graph, next);
    return next;
}

namespace talk {
namespace {

Talk Answer(void (InteractableStudent::*answer)()) {
    return Talk::Of([answer](TalkGraph& graph, DoorEventNode* next) {
        // The cast is to a reference, so it throws if the speaker is not a student.
        return &graph.Add<DoorActionNode>(
            next, [&graph, answer] { (dynamic_cast<InteractableStudent&>(graph.Context()).*answer)(); });
    });
}

// Holds all that a page needs, so that each page can write the one after it.
struct Pages {
    Talk From(int first) const {
        const int count = static_cast<int>(options.size());
        const int end = std::min(first + perPage, count);
        std::vector<Option> page(options.begin() + first, options.begin() + end);
        // With 5 options and 2 a page, pages start at 0, 2 and 4; the last ends at 5, and 5 % 5
        // leads back to 0. Later breaks the endless nesting this would be, and the copy of *this
        // outlives the temporary Pages.
        if (count > perPage) page.emplace_back(moreLabel, Later([*this, next = end % count] { return From(next); }));
        page.push_back(last);
        return {prompt, Choice(std::move(page))};
    }

    Talk prompt;
    std::vector<Option> options;
    int perPage;
    std::string moreLabel;
    Option last;
};

}  // namespace

Option::Option(std::string label, Talk then, Callback onSelected)
    : label(std::move(label)), then(std::move(then)), onSelected(std::move(onSelected)) {}

Talk Npc(std::string line) {
    return Node<DoorDialogueNode>(std::move(line));
}

Talk Lines(const std::vector<std::string>& lines) {
    Talk talk;
    for (const std::string& line : lines) talk += Npc(line);
    return talk;
}

Talk AutoLine(std::string line, float holdSeconds) {
    return Node<DoorAutoDialogueNode>(std::move(line), holdSeconds);
}

Talk PlayerSay(std::string line) {
    return Choice({Option(std::move(line))});
}

Talk Choice(std::vector<Option> options) {
    return Talk::Of([options = std::move(options)](TalkGraph& graph, DoorEventNode* next) {
        auto& node = graph.Add<DoorChoiceNode>(next);
        for (const Option& option : options) {
            // Each branch is chained in front of the same `next`, which is how branches meet
            // again. An option without a talk of its own leads straight there.
            if (option.offered) node.Add(option.label, option.onSelected, option.then.Chain(graph, next));
        }
        return &node;
    });
}

Option OnlyIf(bool condition, Option option) {
    option.offered = option.offered && condition;
    return option;
}

Talk PagedChoice(Talk prompt, std::vector<Option> options, int perPage, std::string moreLabel, Option last) {
    // Removed before paging, so that they leave no gaps and don't call for a second page.
    std::erase_if(options, [](const Option& option) { return !option.offered; });
    return Pages{std::move(prompt), std::move(options), perPage, std::move(moreLabel), std::move(last)}.From(0);
}

Talk Do(Callback action) {
    return Node<DoorActionNode>(std::move(action));
}

Talk Later(std::function<Talk()> write) {
    return Talk::Of([write = std::move(write)](TalkGraph& graph, DoorEventNode* next) {
        auto& node = graph.Add<DoorActionNode>(next);
        // The new part is linked in while the action runs, before Next is read. Each visit writes
        // it anew, and the nodes of earlier visits stay in the graph until the talk ends.
        node.action = [&graph, &node, write, next] { node.Next = write().Chain(graph, next); };
        return &node;
    });
}

Talk If(bool condition, Talk then, Talk otherwise) {
    // Both talks have been written by the time this is called, so any code in their arguments has
    // run for the one dropped too.
    return condition ? std::move(then) : std::move(otherwise);
}

Talk End() {
    // Dropping `next` cuts the link: steps after this one still get nodes, but nothing leads to
    // them from here.
    return Talk::Of([](TalkGraph&, DoorEventNode*) { return nullptr; });
}

Talk Accept() {
    return Answer(&InteractableStudent::AcceptStudent);
}

Talk Reject() {
    return Answer(&InteractableStudent::RejectStudent);
}

Talk Sound(Ref<AudioClip> clip, float volume) {
    return Do([clip = std::move(clip), volume] { AudioManager::PlaySFX(clip, volume); });
}

Talk SwitchImage(std::string key, Ref<Picture> picture) {
    return Node<DoorSwitchImageNode>(std::move(key), std::move(picture));
}

std::function<std::string()> AnyOf(std::initializer_list<std::string> lines) {
    // Copied into a vector, because the list's own strings don't outlive the call.
    return [lines = std::vector(lines)] { return Random::Pick(lines); };
}

}  // namespace talk
}  // namespace afterhours
