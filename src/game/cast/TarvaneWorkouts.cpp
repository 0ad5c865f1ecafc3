// 锚叔's workouts: the player's own make room behind the player's back, a room-mate's make a better scavenger.

#include "engine/core/Ranges.h"
#include "game/cast/Tarvane.h"
#include "game/items/InventoryManager.h"
#include "game/settings/Reach.h"
#include "game/threats/hiding/HideSystemManager.h"

namespace afterhours {

using namespace talk;

namespace {

// A room-mate's training has a fixed price, while the player's own workouts cost more each time.
constexpr int GroupWorkoutRecoveryRequirement = 3;
constexpr int TrainingGain = 2;

bool ConsumeSnack(int assetId, const std::string& name) {
    // Short-circuiting keeps the call away from a null instance; a missing bag and a failed
    // removal are both reported as false.
    if (InventoryManager::Instance && InventoryManager::Instance->ConsumeByAssetId(assetId, 1)) return true;
    Log::Warning("[Tarvane] 消耗 {0} x1 失败。", name);
    return false;
}

}  // namespace

Talk Tarvane::SnackChoice(int strength, const std::function<void(const std::string&)>& onEaten,
                          const Talk& afterwards) {
    std::vector<Option> options;
    for (const ItemBase* snack : FindSnacks(strength)) {
        // The feed step runs later, when the player chooses, so it keeps the asset id and name by
        // value and does not hold on to the snack pointer. `onEaten` is called only after one unit
        // has been taken from the bag.
        const auto feed = [onEaten, assetId = snack->assetId, name = snack->itemName] {
            if (ConsumeSnack(assetId, name)) onEaten(name);
        };
        options.emplace_back("给他 " + snack->itemName, Talk{Do(feed), Looks(Face::Happy), afterwards});
    }
    // Checked before the leave option is added, since after that the list is no longer empty.
    if (options.empty())
        options.emplace_back(Format("没有合适的零食（需要一份至少恢复 {0} 点饥饿或口渴的零食）", strength));
    options.emplace_back("算了吧");
    return Choice(std::move(options));
}

Talk Tarvane::Workout() {
    // The number of the workout is also its price: with three done, the fourth needs a snack that
    // restores at least 4. It is read when the talk is built, and the count rises only in
    // CompleteWorkout.
    const int number = state.workoutCount + 1;
    const auto workOut = [this](const std::string& snackName) { CompleteWorkout(snackName); };
    return {
        Npc(Format("锻炼可是需要能量的！这次是第 {0} 次锻炼，需要一份至少恢复 {0} 点饥饿或口渴的零食！", number)),
        SnackChoice(number, workOut, {Npc("哦~茁壮的肌肉正在生长"), PlayerSay("俺变得更强壮了")}),
    };
}

void Tarvane::CompleteWorkout(const std::string& snackName) {
    // Counted before the hide system is looked up, so without that system the workout still stands
    // and still raises the next price; only the extra capacity is lost.
    ++state.workoutCount;
    Log::Info("[Tarvane] 完成第 {0} 次锻炼，消耗 {1} x1，恢复门槛 {0}。", state.workoutCount, snackName);
    if (!HideSystemManager::Instance)
        return Log::Warning("[Tarvane] HideSystemManager 不存在，无法增加【我的身后】容量！");
    HideSystemManager::Instance->IncreaseMyBehindCapacity(1);
}

Talk Tarvane::ChooseTrainee() {
    const auto onceANight = [this](InteractableStudent& student) {
        // Someone already on the list gets an empty Talk in place of a training. The list lives in
        // `state`, which Initialize clears, so the limit starts afresh each night.
        return Includes(state.trainedStudentGuids, student.ItemGuid()) ? Talk{} : Training(student);
    };
    return ChooseRoommate("说吧，让我帮谁强健身体？", "房间里没有需要我加练的同学了~", onceANight);
}

Talk Tarvane::Training(InteractableStudent& trainee) {
    // Holds the trainee through a Ref because the step runs after this function has returned. The
    // snack's name is not needed here.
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
    // Recording the guid is what makes ChooseTrainee pass this student over next time; the list is
    // bounded by the same count that Describe uses for it.
    AddWithin(state.trainedStudentGuids, trainee.ItemGuid(), Reach::Students.count);
    Log::Info("[Tarvane] {0} 完成加练，打野能力 +{1}，当前打野能力 {2}。", trainee.itemName, TrainingGain,
              trainee.fieldAbility);
}

}  // namespace afterhours
