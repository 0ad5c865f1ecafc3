/*
 * Runs a search from finding a point to handing over what it holds. Each update picks a target
 * unless a search is under way, then either advances the search or stops it, depending on the E
 * key and the held button. SetSearching is the one place where a search starts or ends, and it
 * keeps the bar, the movement lock and the sound in step. At full progress CompleteSearch ends the
 * search first and then plays an event or takes loot.
 */
#include "game/search/player/SearchSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "game/items/InventoryManager.h"
#include "game/items/RarityConfig.h"
#include "game/run/MainUIManager.h"
#include "game/search/SearchGameManager.h"
#include "game/search/map/NodeGraphResourcePoint.h"
#include "game/search/player/PlayerController2D.h"
#include "game/shell/RichTextSpriteTagUtility.h"

namespace afterhours {

namespace {

// Money has an amount in place of a rarity and a name, so it gets its own wording.
std::string DescribeFind(const PoolRollResult& roll) {
    if (roll.resultType == PoolEntryType::Money)
        return Format("获得 {0:F1} {1}", roll.moneyAmount, RichTextSpriteTagUtility::MoneyTagSized(100));
    return Format("获得 [{0}] {1}", RarityConfig::GetName(roll.rarity), roll.displayName);
}

}  // namespace

void SearchSystem::Describe(Fields& fields) {
    fields("searchRadius", searchRadius)("searchDuration", searchDuration)("resourceLayer", resourceLayer);
    fields("lockMovementWhileSearching", lockMovementWhileSearching)("hintText", hintText);
    fields("searchHintDesktopFormat", searchHintDesktopFormat)("searchHintAndroidFormat", searchHintAndroidFormat);
    fields("progressBarRoot", progressBarRoot)("progressFill", progressFill)("searchButton", searchButton);
    fields("resultText", resultText)("resultDisplayDuration", resultDisplayDuration);
    fields("searchSound", rummaging.clip)("searchVolume", rummaging.volume);
    fields.Action("OnSearchButtonDown", [this] { OnSearchButtonDown(); });
    fields.Action("OnSearchButtonUp", [this] { OnSearchButtonUp(); });
}

void SearchSystem::OnCreated() {
    player = Get<PlayerController2D>();
    if (!player) Log::Warning("[SearchSystem] 未找到 PlayerController2D，移动锁定和搜索速度加成功能无效。");
    SetActive(searchButton, false);
}

void SearchSystem::OnUpdate() {
    // The target stays fixed during a search, so a point that comes nearer can't take over its
    // progress.
    if (!isSearching) SetTarget(NearestUnsearchedPoint());
    if (currentTarget && (Input::IsHeld(Key::E) || searchButtonHeld)) {
        TickSearch();
    } else {
        SetSearching(false);
    }
}

// Ends the search first, which frees the player, then drops the target, which hides the hint.
void SearchSystem::OnDisabled() {
    SetSearching(false);
    SetTarget(nullptr);
}

void SearchSystem::OnSearchButtonDown() {
    if (!IsActiveAndEnabled() || !currentTarget) return;
    searchButtonHeld = true;
    Log::Info("[SearchSystem] 搜索按钮按下，开始保持搜索：{0}", currentTarget->PoolName());
}

void SearchSystem::OnSearchButtonUp() {
    // A release does nothing when the button was not held and no search is running.
    if (!std::exchange(searchButtonHeld, false) && !isSearching) return;
    SetSearching(false);
    Log::Info("[SearchSystem] 搜索按钮松开，停止搜索");
}

float SearchSystem::CurrentEffectiveSearchDuration() const {
    // A duration of 2 seconds with a multiplier of 1.8 takes about 1.11. Without a player the
    // multiplier is 1.
    return std::max(searchDuration, 0.f) / (player ? player->CurrentSearchSpeedMultiplier() : 1);
}

ResourcePoint* SearchSystem::NearestUnsearchedPoint() const {
    const Vec2 here = GetTransform().Position();
    const auto distanceTo = [here](const ResourcePoint* point) {
        return Distance(here, point->GetTransform().Position());
    };
    ResourcePoint* nearest = nullptr;
    for (const Collider* collider : Physics::OverlapCircleAll(here, searchRadius, resourceLayer)) {
        auto* point = collider->Owner().GetInParents<ResourcePoint>();
        // Several colliders may lead to one point, which does no harm; at equal distance the first
        // one found stays.
        if (point && point->CanSearch() && (!nearest || distanceTo(point) < distanceTo(nearest))) nearest = point;
    }
    return nearest;
}

void SearchSystem::SetTarget(ResourcePoint* point) {
    // Keeps the hold and the hint untouched while the target is the same, as this is called nearly
    // every frame.
    if (point == currentTarget) return;
    currentTarget = point;
    // A press counts for one target; the next needs a new press. The E key has no such memory, so
    // holding it carries on to the next point.
    searchButtonHeld = false;
    SetActive(hintText, point != nullptr);
    if (hintText && point) {
        hintText->text =
            Format(Device::IsAndroid() ? searchHintAndroidFormat : searchHintDesktopFormat, point->PoolName());
    }
}

void SearchSystem::TickSearch() {
    // Must come before the addition, since starting a search sets the progress to zero.
    SetSearching(true);
    // Progress is a fraction: a frame of 0.1 seconds in a 2 second search adds 0.05. The floor
    // keeps a zero duration from dividing by zero.
    searchProgress += Time::Delta() / std::max(CurrentEffectiveSearchDuration(), 0.01f);
    if (progressFill) progressFill->scale.x = Clamp01(searchProgress);
    if (searchProgress >= 1) CompleteSearch();
}

void SearchSystem::SetSearching(bool searching) {
    // Lets only a change of state through, so repeated calls neither reset the progress nor touch
    // canMove.
    if (std::exchange(isSearching, searching) == searching) return;
    searchProgress = 0;
    // Starting keeps the hold, stopping clears it.
    searchButtonHeld = searchButtonHeld && searching;
    SetActive(progressBarRoot, searching);
    if (player && lockMovementWhileSearching) player->canMove = !searching;
    rummaging.SetPlaying(searching, Owner());
}

void SearchSystem::CompleteSearch() {
    // Frees the player and hides the bar before the result is handled; currentTarget is left in
    // place for the lines below.
    SetSearching(false);
    ResourcePoint& point = *currentTarget;
    if (auto* event = dynamic_cast<NodeGraphResourcePoint*>(&point)) {
        SearchEvent(*event);
    } else {
        SearchLoot(point);
    }
    // A spent point loses its hint at once. One that can still be searched stays the target.
    if (!point.CanSearch()) SetTarget(nullptr);
}

// A point without a graph counts as a failed search; otherwise the find is announced before the
// dialogue starts.
void SearchSystem::SearchEvent(NodeGraphResourcePoint& point) {
    NodeGraphComponent* graph = point.SearchNodeGraph();
    if (!graph) return ShowResult("搜索失败...", Color::Gray);
    Announce("发现事件", Color::Cyan);
    SearchGameManager* manager = SearchGameManager::Instance;
    if (!manager) return Log::Warning("[SearchSystem] SearchGameManager.Instance 为空，无法播放 NodeGraph。");
    manager->PlayActivityDialogue(graph, 0, nullptr);
}

void SearchSystem::SearchLoot(ResourcePoint& point) {
    const std::optional<PoolRollResult> roll = point.Search();
    if (!roll) return ShowResult("搜索失败...", Color::Gray);
    InventoryManager* inventory = InventoryManager::Instance;
    // A missing inventory and a refused find show the same message.
    if (!inventory || !inventory->ApplyRollResult(*roll)) return ShowResult("背包已满！", Color::Red);
    Announce(DescribeFind(*roll), RarityConfig::GetColor(roll->rarity));
    Log::Info("[SearchSystem] {0}", roll->GetColoredDisplayName());
}

void SearchSystem::ShowResult(const std::string& text, Color color) {
    if (!resultText) return;
    resultText->text = text;
    resultText->color = color;
    SetActive(resultText, true);
    // Otherwise an older timer would hide the new text early: shown at 1.5 seconds, it would
    // vanish at 2 instead of 3.5.
    resultTimer.Stop();
    resultTimer = CallAfter(resultDisplayDuration, [this] { SetActive(resultText, false); });
}

// Successful finds also go to the main notification; failures use ShowResult alone.
void SearchSystem::Announce(const std::string& text, Color color) {
    ShowResult(text, color);
    if (MainUIManager::Instance) MainUIManager::Instance->ShowNotification(text);
}

}  // namespace afterhours
