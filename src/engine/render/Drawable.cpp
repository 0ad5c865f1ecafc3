/*
 * Keeps all drawables in one list in the order of their creation, and sorts the active ones for
 * drawing on request. The list holds references, so dead entries stay until a sweep.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/core/Service.h"

namespace afterhours {
namespace {

struct Drawables {
    std::vector<Ref<Drawable>> all;

    void ForgetDead() { std::erase(all, nullptr); }
};

}  // namespace

void Drawable::OnCreated() {
    Drawables& drawables = Service<Drawables>();
    // Sweeping just when the list is full avoids a pass over it at each creation.
    if (drawables.all.size() == drawables.all.capacity()) drawables.ForgetDead();
    drawables.all.emplace_back(this);
}

std::vector<std::pair<DrawOrder, Drawable*>> Drawable::SortedWithOrders() {
    Drawables& drawables = Service<Drawables>();
    drawables.ForgetDead();
    std::vector<std::pair<DrawOrder, Drawable*>> shown;
    for (Drawable* each : drawables.all) {
        if (each->IsActiveAndEnabled()) shown.emplace_back(each->Order(), each);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return shown;
}

}  // namespace afterhours
