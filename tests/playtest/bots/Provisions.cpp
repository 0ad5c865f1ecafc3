/*
 * Keeps the students fed, watered and amused, and manages the iced tea that some goals depend on.
 * Stock adds up what is in the bag and on order, and both IsShortOf and LargeTeasMissing are built
 * on it, so goods already ordered are not ordered again. LargeTeasMissing in turn holds back money
 * in the shop orders and small teas in IsSpare. Nothing is remembered between calls: each decision
 * is worked out from the bag, the door and the students as they are then.
 */
#include "playtest/bots/Provisions.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/items/CharacterStats.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/items/effects/ProbableCureBoredomOnUseEffect.h"
#include "game/missions/PhoneRoomItem.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/effects/SurvivalDecayEffect.h"
#include "game/night/students/InteractableStudent.h"
#include "game/shop/SnackShelfInteractable.h"
#include "playtest/bots/Moves.h"

namespace afterhours {
namespace {

using namespace moves;

constexpr const char* SmallTea = "小冰红茶";
constexpr int LargeTeaId = 6;
constexpr int SmallTeasForALarge = 2;
// Withheld from spending on snacks while a large tea is still to be had.
constexpr float YuanKeptForTea = 24;
// Below this much total relief a need counts as short, however little there is of the other.
constexpr float AmplePoints = 30;
constexpr int LastTurnToOrder = 20;
constexpr int TriesAtACure = 3;

InteractableStudent& TeaLover() {
    return *Ref(Night().FindRegisteredStudentByName("岚舟"));
}

int LargeTeasFor(NightGoal goal) {
    if (goal == NightGoal::SideEnding) return 3;
    return goal == NightGoal::TrueEnding ? 1 : 0;
}

// The sum of a measure over every unit that is in the bag or on its way.
float Stock(const std::function<float(const ItemBase&)>& measure) {
    float sum = 0;
    // A stack of 3 that relieve 10 each, with 2 more on order, makes 50.
    for (const ItemBase* stack : Bag().Stacks()) sum += measure(*stack) * static_cast<float>(stack->quantity);
    for (const auto& order : Door().CaptureTurnEventState().pendingDeliveryOrders) {
        sum += measure(*PhoneRoomItem::TryGetDeliveryPrefab(order.orderKey)) * static_cast<float>(order.amount);
    }
    return sum;
}

}  // namespace

struct Provisions::Need {
    // Pointers to members let one piece of code serve hunger and thirst alike: level reads the
    // student, relief reads the item.
    float (CharacterStats::*level)() const;
    float (ItemBase::*relief)() const;
};

const Provisions::Need Provisions::Needs[] = {
    {&CharacterStats::Hunger, &ItemBase::GetTotalPositiveHungerRestore},
    {&CharacterStats::Thirst, &ItemBase::GetTotalPositiveThirstRestore},
};

void Provisions::GoShopping() {
    if (goal != NightGoal::Solitude) {
        // The money is read once, before the first purchase, so both snacks get equal shares. With
        // 100 yuan and a tea to get, 76 are left and each share is 38.
        const float budget = Bag().Money() - (LargeTeasFor(goal) > 0 ? YuanKeptForTea : 0);
        Buy("泡面", budget / 2);
        Buy(SmallTea, budget / 2);
    }
    const Target exit = Target::Text("买好了，出发");
    TurnTo(player, exit);
    player.Tap(exit);
}

void Provisions::Buy(const std::string& snack, float budget) {
    const auto shelves = FindAll<SnackShelfInteractable>();
    const auto* shelf = *std::ranges::find(shelves, snack, &SnackShelfInteractable::SnackName);
    TurnTo(player, Target::Of(shelf));
    player.Tap(Target::Of(shelf));
    const int units = static_cast<int>(budget / shelf->PricePerUnit());
    // The count starts at one, so 7 units take 6 taps.
    for (int unit = 1; unit < units; ++unit) player.Tap(Target::Named("More"));
    player.Tap(Target::Named("Buy"));
}

void Provisions::OrderByPhone() {
    constexpr float CheapestOrder = 8;
    const auto isShort = [this](const Need& need) { return IsShortOf(need); };
    if (!PhoneRoomItem::Instance->IsActive() || Night().CurrentTurn() > LastTurnToOrder) return;
    // Spares the walk to the phone when there is too little money or nothing is lacking.
    if (Bag().Money() < CheapestOrder || (LargeTeasMissing() <= 0 && std::ranges::none_of(Needs, isShort))) return;
    TurnTo(player, Target::Of(PhoneRoomItem::Instance));
    player.Tap(Target::Of(PhoneRoomItem::Instance));
    // One order a round, since each changes the money and the stock that BestOrder looks at. The
    // step back is said after every round, even the last, in which nothing was ordered.
    for (bool hasOrdered = true; hasOrdered; Say(player, "返回")) {
        Say(player, "点外卖");
        player.Read();
        const DeliveryEntry* order = BestOrder();
        hasOrdered = order != nullptr;
        if (!order) continue;
        Say(player, order->ChoiceLabel());
    }
    LeaveTalk(player);
}

const DeliveryEntry* Provisions::BestOrder() const {
    // With 30 yuan and a large tea missing, a snack may cost at most 6, while the tea itself may
    // take all 30.
    const float moneyForSnacks = Bag().Money() - (LargeTeasMissing() > 0 ? YuanKeptForTea : 0);
    for (const DeliveryEntry& entry : PhoneRoomItem::Instance->GetDeliveryOptionsForCurrentTurn()) {
        const auto meets = [&](const Need& need) { return (*entry.itemPrefab.*need.relief)() > 0 && IsShortOf(need); };
        const bool isWanted = entry.itemPrefab->assetId == LargeTeaId
                                  ? LargeTeasMissing() > 0 && entry.price <= Bag().Money()
                                  : std::ranges::any_of(Needs, meets) && entry.price <= moneyForSnacks;
        // The first wanted entry in the list's own order is taken; prices are not compared.
        if (isWanted) return &entry;
    }
    return nullptr;
}

bool Provisions::IsShortOf(const Need& need) const {
    // The need is told apart by its address, so it must be an element of Needs and not a copy.
    const float otherStock = Stock((&need == Needs ? Needs[1] : Needs[0]).relief);
    // Keeps the two stocks level: with 40 for hunger and 50 for thirst only hunger is short, and
    // with both under 30 both are.
    return Stock(need.relief) < std::max(AmplePoints, otherStock);
}

void Provisions::Sustain(const InteractableStudent& student) {
    const auto* decay = student.Get<SurvivalDecayEffect>();
    for (const Need& need : Needs) {
        // The level and the bag are looked at again after each gift, so it stops once the student
        // is above the threshold or nothing spare is left. A student without the decay effect gets
        // nothing.
        while (decay && (student.Stats()->*need.level)() <= decay->leaveCheckThreshold && BestFor(need)) {
            Give(player, *BestFor(need), student);
        }
    }
}

// The smallest helping, so that little is lost with a student who is then caught.
ItemBase* Provisions::BestFor(const Need& need) const {
    std::vector<ItemBase*> stacks = Bag().Stacks();
    std::erase_if(stacks, [&](const ItemBase* stack) { return (stack->*need.relief)() <= 0 || !IsSpare(*stack); });
    return stacks.empty() ? nullptr : std::ranges::min(stacks, {}, need.relief);
}

bool Provisions::IsSpare(const ItemBase& item) const {
    // A negative number means more large teas than the goal wants, and only then may one be given
    // as a drink.
    if (item.assetId == LargeTeaId) return LargeTeasMissing() < 0;
    // With 3 large teas missing, 6 small ones are kept for the swap and only a seventh makes them
    // spare.
    return item.itemName != SmallTea || Bag().CountByItemName(SmallTea) > SmallTeasForALarge * LargeTeasMissing();
}

void Provisions::CureBoredom(InteractableStudent& student) {
    const auto cures = [&](const ItemBase* item) {
        return item->HasEnabledEffect<ProbableCureBoredomOnUseEffect>() && item->CanApply(&student);
    };
    // A cure may fail, so boredom is checked before each try, and the stacks are fetched anew
    // because the last gift may have used one up.
    for (int tries = 0; tries < TriesAtACure && student.IsBored(); ++tries) {
        const auto stacks = Bag().Stacks();
        if (const auto cure = std::ranges::find_if(stacks, cures); cure != stacks.end()) Give(player, **cure, student);
    }
}

void Provisions::SeeToTea() {
    if (!TeaLover().IsActive()) return;
    // Each swap puts a large tea in the bag, which lowers the number missing and so ends the loop.
    // A full bag would have no room for it.
    while (LargeTeasMissing() > 0 && Bag().CountByItemName(SmallTea) >= SmallTeasForALarge && !Bag().IsFull()) {
        TapStudent(player, TeaLover());
        Say(player, "交换大冰红茶");
        LeaveTalk(player);
    }
    // Under the other goals a large tea stays in the bag.
    while (goal == NightGoal::SideEnding && Bag().CountByAssetId(LargeTeaId) > 0) {
        Give(player, *Bag().FindByAssetId(LargeTeaId), TeaLover());
    }
}

int Provisions::LargeTeasMissing() const {
    const int served = goal == NightGoal::SideEnding ? TeaLover().GetAppliedItemCount(LargeTeaId) : 0;
    // The measure is 1 for a large tea and 0 for anything else, so Stock counts them. With 3
    // wanted, 1 served and 1 in the bag, 1 is missing. Serving one moves it from stock to served
    // and leaves the result as it was.
    return LargeTeasFor(goal) - served -
           RoundToInt(Stock([](const ItemBase& item) { return item.assetId == LargeTeaId; }));
}

}  // namespace afterhours
