#pragma once

#include <optional>
#include <string>

#include "game/night/door/InteractableItemCharacter.h"
#include "game/progress/NightGameSaveData.h"

namespace afterhours {

// The courier, who brings one order that has come due. His object is switched on for each delivery and off after it.
class DeliveryCharacter final : public InteractableItemCharacter {
public:
    void Describe(Fields& fields) override;

    void TriggerDelivery(PendingDeliveryOrderData order, Callback onComplete);

    void OnClick() override {}
    float GetDrawProbability(int /*studentsAlreadyDrawn*/) const override { return 0; }
    Talk BuildDoorDialogue(int knockCount) override;

private:
    void HandleDoorEventComplete(Callback onComplete) override;
    // Each gives the line that tells how it went.
    std::string HandOver();
    std::string ComeBackLater(std::string excuse) const;

    std::string courierArriveText = "门外传来声音：你的外卖到了。";
    std::string deliverySuccessPrefix = "你收到了外卖：";
    std::string inventoryFullText = "你现在没地方收下外卖，骑手说晚点再来。";
    std::string invalidOrderText = "骑手看了看单子，似乎这单出了问题。";
    std::string inventoryUnavailableText = "你一时没法签收，骑手说稍后再来。";
    int retryDelayTurnsWhenInventoryFull = 1;

    std::optional<PendingDeliveryOrderData> currentOrder;
};

}  // namespace afterhours
