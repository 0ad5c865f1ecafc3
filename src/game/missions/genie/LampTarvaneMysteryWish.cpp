/*
 * Offers the wish only when Tarvane is registered and agrees to it for the cutoff time, then lets
 * one roll at the grant choose between an early attraction and a delay. Tarvane is looked up again
 * at the grant, and he can still refuse either outcome, which changes the genie's reply.
 */
#include "game/missions/genie/LampTarvaneMysteryWish.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/cast/Tarvane.h"
#include "game/night/NightGameManager.h"

namespace afterhours {

using namespace talk;

namespace {

Tarvane* FindTarvane() {
    return NightGameManager::Instance ? NightGameManager::Instance->FindRegisteredStudent<Tarvane>() : nullptr;
}

Talk Backfire(Tarvane& tarvane) {
    if (!tarvane.TriggerGenieEarlyAttraction()) return Npc("灯神：晚了，他已经听见那股声音了。");
    return Npc("灯神：神秘力量？我帮你喊它问问。", "灯神：（神灯突然剧烈晃动）", "灯神：它说不用等了。");
}

Talk Delay(Tarvane& tarvane, int hour, int minute) {
    if (!tarvane.DelayMysteryAttractionUntil(hour, minute)) return Npc("灯神：晚了，那股力量已经走到门口了。");
    return Npc("灯神：不会被吸引？你这愿望说得太满。", "灯神：完全消除可不行，我只能让它晚点找到人。",
               Format("灯神：{0:00}:{1:00}之前，他还是你的锚叔。", hour, minute));
}

}  // namespace

void LampTarvaneMysteryWish::Describe(Fields& fields) {
    LampWishComponent::Describe(fields);
    fields("cutoffHour", cutoffHour)("cutoffMinute", cutoffMinute);
    fields("delayedHour", delayedHour)("delayedMinute", delayedMinute)("earlyAttractionChance", earlyAttractionChance);
}

bool LampTarvaneMysteryWish::PrepareForOffer() {
    Tarvane* tarvane = FindTarvane();
    return tarvane && tarvane->CanOfferGenieMysteryWish(cutoffHour, cutoffMinute);
}

Talk LampTarvaneMysteryWish::Grant() {
    Tarvane* tarvane = FindTarvane();
    if (!tarvane) return Npc("灯神：锚叔？今晚的命运名单里没有这个人。");
    // The roll picks exactly one outcome. With the defaults, half of the grants trigger the
    // attraction at once and the other half ask for a delay until 23:00.
    return Random::Chance(earlyAttractionChance) ? Backfire(*tarvane) : Delay(*tarvane, delayedHour, delayedMinute);
}

}  // namespace afterhours
