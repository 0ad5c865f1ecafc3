/*
 * Brackets the life of the one running application and runs the clean-ups registered during it,
 * last one first.
 */
#include "engine/core/Service.h"

#include <stdexcept>
#include <vector>

namespace afterhours {
namespace {

bool isOpen = false;
std::vector<Callback> cleanUps;

}  // namespace

ServiceScope::ServiceScope() {
    if (std::exchange(isOpen, true)) throw std::logic_error("only one application can run at a time");
}

ServiceScope::~ServiceScope() {
    while (!cleanUps.empty()) {
        // Taken off the list before it runs, because a clean-up may register another, which the
        // loop then runs too.
        const Callback cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
    isOpen = false;
}

void ServiceScope::AtEnd(Callback cleanUp) {
    if (!isOpen) throw std::logic_error("a service was used while no application is running");
    cleanUps.push_back(std::move(cleanUp));
}

}  // namespace afterhours
