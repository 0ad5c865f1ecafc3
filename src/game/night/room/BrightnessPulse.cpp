/*
 * Makes a graphic pulse by giving it a private copy of the authored material. Prepare must come
 * first, as it makes the copy and notes the graphic's own material; until then Start and Stop do
 * nothing.
 */
#include "game/night/room/BrightnessPulse.h"

#include "engine/ui/Graphic.h"

namespace afterhours {

void BrightnessPulse::Describe(Fields& fields) {
    fields("blinkTarget", blinkTarget)("brightnessBlinkMaterial", brightnessBlinkMaterial)("blinkSpeed", blinkSpeed);
    fields("blinkMinBrightness", blinkMinBrightness)("blinkMaxBrightness", blinkMaxBrightness);
}

void BrightnessPulse::Prepare(const SceneObject& fallback) {
    if (!blinkTarget) blinkTarget = fallback.GetInChildren<Graphic>(Inactive::Include);
    if (!blinkTarget || !brightnessBlinkMaterial) return;
    defaultMaterial = blinkTarget->material;
    // Start and Stop write to this copy, which leaves the authored material unchanged for other
    // users.
    ownCopy = brightnessBlinkMaterial->Copy();
    ownCopy->SetName(brightnessBlinkMaterial->Name() + " (Runtime)");
    Stop(false);
}

void BrightnessPulse::Start() {
    if (!ownCopy || !blinkTarget) return;
    ownCopy->SetFloat("_MinBrightness", blinkMinBrightness);
    ownCopy->SetFloat("_MaxBrightness", blinkMaxBrightness);
    ownCopy->SetFloat("_BlinkSpeed", blinkSpeed);
    ownCopy->SetFloat("_BlinkEnabled", 1);
    blinkTarget->material = ownCopy.get();
}

void BrightnessPulse::Stop(bool restoreMaterial) {
    if (!ownCopy || !blinkTarget) return;
    ownCopy->SetFloat("_BlinkEnabled", 0);
    // A material that something else has put on the graphic since Start is left in place.
    if (restoreMaterial && blinkTarget->material == ownCopy.get()) blinkTarget->material = defaultMaterial;
}

}  // namespace afterhours
