/*
 * Links an achievement's id and names to the card that displays it. RefreshUI asks
 * NewAchievementExternalAPI for the state and passes it to Show, which finds the card through
 * GetVisual and remembers it. The card is either made from visualPrefab or one already present
 * under the visual parent, and the detail getters read from it as well.
 */
#include "game/progress/NewAchievementItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/progress/NewAchievementItemVisual.h"
#include "game/progress/NewAchievementManager.h"

namespace afterhours {

void NewAchievementItem::Describe(Fields& fields) {
    fields("achievementId", achievementId)("achievementName", achievementName)("steamApiName", steamApiName);
    fields("visualPrefab", visualPrefab)("visualRoot", visualRoot)("generatedVisualInstance", generatedVisualInstance);
}

void NewAchievementItem::SetData(int id, std::string name) {
    achievementId = id;
    achievementName = std::move(name);
}

std::string NewAchievementItem::ListEntryName() const {
    return Format("{0:00}_{1}", achievementId, achievementName);
}

// The remembered card wins; otherwise the first one under VisualParent is taken, even if it is
// inactive. Null means there is no card, and the detail getters then give null or an empty text.
NewAchievementItemVisual* NewAchievementItem::GetVisual() const {
    if (generatedVisualInstance) return generatedVisualInstance;
    return VisualParent().GetInChildren<NewAchievementItemVisual>(Inactive::Include);
}

Button* NewAchievementItem::DetailButton() const {
    return GetVisual() ? GetVisual()->DetailButton() : nullptr;
}

Picture* NewAchievementItem::DetailIconSprite() const {
    return GetVisual() ? GetVisual()->UnlockedIcon() : nullptr;
}

std::string NewAchievementItem::DetailDescription() const {
    return GetVisual() ? GetVisual()->UnlockedDescription() : "";
}

void NewAchievementItem::RefreshUI() {
    Show(NewAchievementExternalAPI::IsUnlocked(achievementId));
}

// Without a card isUnlocked keeps its old value, so it tells what was really shown last.
bool NewAchievementItem::Show(bool unlocked) {
    generatedVisualInstance = GetVisual();
    if (!generatedVisualInstance) return false;
    isUnlocked = unlocked;
    generatedVisualInstance->Show(unlocked);
    return true;
}

void NewAchievementItem::GenerateOrReplaceVisual() {
    // Checked before clearing, so that a missing template does not cost the item the card it has.
    if (!visualPrefab) return Warn("未设置 visualPrefab");
    ClearGeneratedVisual();
    generatedVisualInstance = Instantiate(visualPrefab, VisualParent());
    generatedVisualInstance->Owner().SetName(visualPrefab->ObjectName());
    Transform& place = generatedVisualInstance->GetTransform();
    place.SetLocalPosition({});
    place.rotation = 0;
    place.scale = {1, 1};
    RefreshUI();
}

void NewAchievementItem::RebindExistingVisual() {
    // Forgetting the remembered card forces GetVisual to search again.
    generatedVisualInstance = nullptr;
    if (!GetVisual()) return Warn("未找到 NewAchievementItemVisual");
    RefreshUI();
}

// Destroys whatever GetVisual finds, so a card placed by hand under the parent goes as well as a
// generated one.
void NewAchievementItem::ClearGeneratedVisual() {
    Destroy(GetVisual());
    generatedVisualInstance = nullptr;
}

void NewAchievementItem::RefreshUIAsUnlockedInEditor() {
    if (!Show(true)) Warn("未找到 Visual，无法以解锁状态刷新 UI");
}

void NewAchievementItem::RefreshUIAsLockedInEditor() {
    if (!Show(false)) Warn("未找到 Visual，无法以未解锁状态刷新 UI");
}

void NewAchievementItem::Warn(std::string_view problem) const {
    Log::Warning("[NewAchievementItem] {0} {1}", ObjectName(), problem);
}

}  // namespace afterhours
