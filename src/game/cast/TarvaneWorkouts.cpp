// 锚叔's workouts: the player's own make room behind the player's back, a room-mate's make a better scavenger.

#include <algorithm>

#include "game/cast/Tarvane.h"
#include "game/items/InventoryManager.h"
#include "game/items/effects/HungerModifyEffect.h"
#include "game/items/effects/ThirstModifyEffect.h"
#include "game/night/NightGameManager.h"
#include "game/threats/hiding/HideSystemManager.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr int GroupWorkoutRecoveryRequirement = 3;
constexpr std::size_t MaxSnackChoices = 3;
constexpr int StudentsPerPage = 2;
constexpr int TrainingGain = 2;

template <class Effect>
bool Restores(const ItemBase& item, int strength) {
    const auto isEnough = [=](const Effect* effect) { return effect->modifyAmount >= static_cast<float>(strength); };
    return std::ranges::any_of(item.EnabledEffects<Effect>(), isEnough);
}

std::vector<const ItemBase*> FindSnacks(int strength) {
    if (!InventoryManager::Instance) return {};
    std::vector<const ItemBase*> snacks;
    for (const ItemBase* stack : InventoryManager::Instance->Stacks()) {
        if (snacks.size() == MaxSnackChoices) break;
        if (std::ranges::count(snacks, stack->assetId, &ItemBase::assetId) > 0) continue;
        if (Restores<HungerModifyEffect>(*stack, strength) || Restores<ThirstModifyEffect>(*stack, strength)) {
            snacks.push_back(stack);
        }
    }
    return snacks;
}

bool ConsumeSnack(int assetId, const std::string& name) {
    if (InventoryManager::Instance && InventoryManager::Instance->ConsumeByAssetId(assetId, 1)) return true;
    Log::Warning("[Tarvane] 消耗 {0} x1 失败。", name);
    return false;
}

}  // namespace

Talk Tarvane::SnackChoice(int strength, const std::function<void(const std::string&)>& onEaten,
                          const Talk& afterwards) {
    std::vector<Option> options;
    for (const ItemBase* snack : FindSnacks(strength)) {
        const auto feed = [onEaten, assetId = snack->assetId, name = snack->itemName] {
            if (ConsumeSnack(assetId, name)) onEaten(name);
        };
        options.emplace_back("给他 " + snack->itemName, Talk{Do(feed), Looks(Face::Happy), afterwards});
    }
    if (options.empty())
        options.emplace_back(Format("没有合适的零食（需要一份至少恢复 {0} 点饥饿或口渴的零食）", strength));
    options.emplace_back("算了吧");
    return Choice(std::move(options));
}

Talk Tarvane::Workout() {
    const int number = state.workoutCount + 1;
    const auto workOut = [this](const std::string& snackName) { CompleteWorkout(snackName); };
    return {
        Npc(Format("锻炼可是需要能量的！这次是第 {0} 次锻炼，需要一份至少恢复 {0} 点饥饿或口渴的零食！", number)),
        SnackChoice(number, workOut, {Npc("哦~茁壮的肌肉正在生长"), PlayerSay("俺变得更强壮了")}),
    };
}

void Tarvane::CompleteWorkout(const std::string& snackName) {
    ++state.workoutCount;
    Log::Info("[Tarvane] 完成第 {0} 次锻炼，消耗 {1} x1，恢复门槛 {0}。", state.workoutCount, snackName);
    if (!HideSystemManager::Instance)
        return Log::Warning("[Tarvane] HideSystemManager 不存在，无法增加【我的身后】容量！");
    HideSystemManager::Instance->IncreaseMyBehindCapacity(1);
}

Talk Tarvane::ChooseTrainee() {
    std::vector<Option> trainees;
    if (const NightGameManager* night = NightGameManager::Instance) {
        for (InteractableStudent* student : night->ActiveStudents()) {
            const bool isTrained = std::ranges::count(state.trainedStudentGuids, student->ItemGuid()) > 0;
            if (student == this || student->isDead || isTrained) continue;
            trainees.emplace_back("选择 " + student->itemName, Training(*student));
        }
    }
    if (trainees.empty()) return Npc("房间里没有需要我加练的同学了~");
    return PagedChoice(Npc("说吧，让我帮谁强健身体？"), std::move(trainees), StudentsPerPage, "换一批", {"再等等看"});
}

Talk Tarvane::Training(InteractableStudent& trainee) {
    const auto train = [this, student = Ref(&trainee)](const std::string& /*snackName*/) { TrainStudent(*student); };
    return {
        Npc(Format("帮 {0} 加练也要能量！给我一份至少恢复 {1} 点饥饿或口渴的零食吧~", trainee.itemName,
                   GroupWorkoutRecoveryRequirement)),
        SnackChoice(GroupWorkoutRecoveryRequirement, train,
                    {Npc(trainee.itemName + " 的肌肉也开始茁壮生长了~"), PlayerSay("大家都变强了")}),
    };
}

void Tarvane::TrainStudent(InteractableStudent& trainee) {
    trainee.AddFieldAbility(TrainingGain);
    state.trainedStudentGuids.push_back(trainee.ItemGuid());
    Log::Info("[Tarvane] {0} 完成加练，打野能力 +{1}，当前打野能力 {2}。", trainee.itemName, TrainingGain,
              trainee.fieldAbility);
}

}  // namespace afterhours
