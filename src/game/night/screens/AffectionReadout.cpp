// The room canvas's number for how much the student who is talking likes the player.

#include "engine/core/Log.h"
#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/students/AffectionTextEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

// Upper end of the displayed range: an affection of 130 reads as 100, and one of -5 as 0.
constexpr float FullAffection = 100;

}  // namespace

void NightGameDialogueCanvas::OnUpdate() {
    // Compares optionals, so a readout that should appear or vanish counts as a change just like a
    // new number.
    if (AffectionToShow() != lastDisplayedAffection) RefreshAffectionUI();
}

void NightGameDialogueCanvas::SetDialogueStudent(InteractableStudent* student) {
    // On other canvases the student is dropped, which leaves them without a readout.
    if (!isRoomCanvas) student = nullptr;
    if (student != currentDialogueStudent) DestroyAffectionReadout();
    currentDialogueStudent = student;
    RefreshAffectionUI();
}

void NightGameDialogueCanvas::RefreshAffectionUI() {
    const std::optional<float> affection = AffectionToShow();
    if (!affection) return DestroyAffectionReadout();
    if (!affectionInstance) SpawnAffectionReadout();
    if (affectionInstance) affectionInstance->SetValue(*affection);
    // Stored even if nothing could be spawned; otherwise OnUpdate would repeat the warning every
    // frame.
    lastDisplayedAffection = affection;
}

std::optional<float> NightGameDialogueCanvas::AffectionToShow() const {
    // No value means no readout: the canvas is hidden, nobody is talking or the student has no
    // stats.
    if (!isShown || !currentDialogueStudent || !currentDialogueStudent->Stats()) return std::nullopt;
    return Clamp(currentDialogueStudent->Affection(), 0.f, FullAffection);
}

void NightGameDialogueCanvas::SpawnAffectionReadout() {
    if (!affectionPrefab) return Log::Warning("[DialogueCanvas] 未设置好感度预制件 affectionPrefab。");
    if (!affectionSpawnParent) return Log::Warning("[DialogueCanvas] 未设置好感度生成父物体 affectionSpawnParent。");
    affectionInstance = Instantiate(affectionPrefab, affectionSpawnParent);
    SetActive(affectionInstance, true);
    Log::Info("[DialogueCanvas] 已生成好感度预制件：{0}", affectionInstance->ObjectName());
}

void NightGameDialogueCanvas::DestroyAffectionReadout() {
    SetActive(affectionInstance, false);
    Destroy(affectionInstance);
    affectionInstance = nullptr;
    // Forgets the number too, so a readout wanted again differs from it and is rebuilt.
    lastDisplayedAffection.reset();
}

}  // namespace afterhours
