/*
 * Enters the clip in its object's Parts, where Place looks for it.
 */
#include "engine/ui/ClipRect.h"

#include "engine/ui/Parts.h"

namespace afterhours {

void ClipRect::OnCreated() {
    Parts::Edit(*this).clip = this;
}

void ClipRect::OnDestroyed() {
    Parts::Leave(&Parts::clip, *this);
}

}  // namespace afterhours
