#pragma once

#include <optional>
#include <string>
#include <vector>

// The records of a saved night. An optional one is none only when its key is absent from the file: unset, it is written
// with its defaults.
namespace afterhours {

class Fields;

// Only `isDead` and `customState` are read back; the student's own text holds the rest.
struct StudentSaveData {
    void Describe(Fields& fields);

    std::string guid;
    bool isActive = false;
    bool isOnFieldMission = false;
    bool fieldMissionFailed = false;
    bool fieldMissionSucceeded = false;
    bool wasCaughtByInstructor = false;
    bool isDead = false;
    float hunger = 0;
    float thirst = 0;
    float affection = 0;
    int knockCount = 0;
    int roundsSinceLastKnock = 0;
    std::string customState;
};

struct FieldMissionCarriedItemSaveData {
    void Describe(Fields& fields);

    int slotIndex = 0;
    int assetId = 0;
    int quantity = 0;
    int rarity = 0;  // An ItemRarity.
    std::string customState;
};

struct FieldMissionSaveData {
    void Describe(Fields& fields);

    std::string studentGuid;
    int remainingTurns = 0;
    int fieldAbility = 0;
    std::string targetSiteId;
    std::vector<FieldMissionCarriedItemSaveData> carriedItems;
};

// An order made by phone that has not come yet.
struct PendingDeliveryOrderData {
    void Describe(Fields& fields);
    std::string DisplayLabel() const;

    std::string orderKey;
    std::string displayName;
    int amount = 1;
    int scheduledTurn = 0;
};

// The door, and who is waiting for it.
struct TurnEventSaveData {
    void Describe(Fields& fields);

    bool isDoorReady = false;
    bool isWaitingBetweenEvents = false;
    float remainingWait = 0;
    bool fieldMissionOfferedThisTurn = false;
    std::string pendingCharacterGuid;
    std::vector<std::string> knockQueueGuids;
    std::vector<PendingDeliveryOrderData> pendingDeliveryOrders;
};

struct InstructorSaveData {
    void Describe(Fields& fields);

    int knockCount = 0;
    int roundsSinceLastKnock = 0;
    int scheduledTurn = -1;
    bool goneForeverByGenie = false;
};

// Its keys are those of the sweeper's own state text, so each reads as the other.
struct SweeperSaveData {
    void Describe(Fields& fields);

    bool isActive = false;
    bool isInteractable = false;
    int knockCount = 0;
    int roundsSinceLastKnock = 0;
    int angerValue = 0;
    bool activatedEarly = false;
    bool fixedEveryTwoTurnsMode = false;
};

struct HideSystemSaveData {
    void Describe(Fields& fields);

    bool myBehindSpotActive = false;
    int myBehindSpotCapacity = 0;
};

struct NightGameDialogueTriggerSaveData {
    void Describe(Fields& fields);

    std::string saveKey;
    bool hasTriggered = false;
};

struct NightGameSaveData {
    void Describe(Fields& fields);

    int currentTurn = 0;
    std::vector<StudentSaveData> students;
    std::vector<FieldMissionSaveData> fieldMissions;
    std::optional<TurnEventSaveData> turnEventState;
    std::optional<InstructorSaveData> instructorData;
    std::optional<SweeperSaveData> sweeperData;
    std::optional<HideSystemSaveData> hideSystemData;
    std::vector<NightGameDialogueTriggerSaveData> dialogueTriggerStates;
};

}  // namespace afterhours
