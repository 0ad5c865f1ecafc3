/*
 * Keeps an object's graphics listed in its Parts in order of creation, which is also the order in
 * which the canvas walk visits them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/render/Material.h"

namespace afterhours {

void Graphic::Describe(Fields& fields) {
    fields("color", color)("catchesPointer", catchesPointer)("material", material);
}

void Graphic::OnCreated() {
    Parts::Edit(*this).graphics.push_back(this);
}

void Graphic::OnDestroyed() {
    std::erase(Parts::Edit(*this).graphics, this);
    Parts::DropIfEmpty(*this);
}

}  // namespace afterhours
