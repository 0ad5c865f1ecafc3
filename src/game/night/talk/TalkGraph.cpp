/*
 * Chains the whole talk, then runs it node by node; talk and graph live in the coroutine, so they
 * last through its waits.
 */
#include "game/night/talk/TalkGraph.h"

#include "game/night/talk/Talk.h"

namespace afterhours {

Routine PlayTalk(Talk talk, IDoorEventContext& context, std::function<bool()> interrupted) {
    TalkGraph graph(context);
    for (DoorEventNode* node = talk.Chain(graph); node; node = node->Next) {
        if (interrupted && interrupted()) break;
        co_await node->Execute(context);
    }
}

}  // namespace afterhours
