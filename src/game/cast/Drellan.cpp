/*
 * Runs a character who speaks at the door, trades small iced teas for large ones and counts the
 * large ones fed to him. Trading puts a large tea in the bag and leaves the count alone; it rises
 * when the item is applied to him. Once the count reaches requiredIcedTeaFeedCount,
 * CanTriggerDrellanEnding can report the ending as due. The count is part of `state` and is saved
 * with it. The two item references decide which teas are meant, and without the large one neither
 * the trade nor the count works.
 */
#include "game/cast/Drellan.h"

#include "engine/core/Log.h"
#include "game/items/InventoryManager.h"
#include "game/settings/Reach.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

using namespace talk;

namespace {

// The pack expands line by line, so two arguments become two lines, each with the speaker's name
// in front.
template <class... Texts>
Talk Says(Texts... lines) {
    return Lines({std::string("Drellan: ") + lines...});
}

}  // namespace

// The base text is stored under the key "baseJson", not under the field's name. Saves depend on
// the key, so it must stay even if the field is renamed.
void DrellanSaveWrapper::Describe(Fields& fields) {
    fields("baseJson", baseSaveData, Reach::StateText)("icedTeaFeedCount", icedTeaFeedCount, Reach::PerNight);
}

void Drellan::Describe(Fields& fields) {
    SavedCastMember::Describe(fields);
    fields("icedTeaItemReference", icedTeaItemReference)("largeIcedTeaItemReference", largeIcedTeaItemReference);
    fields("requiredIcedTeaFeedCount", requiredIcedTeaFeedCount);
    fields("drellanEndingDialogueGraph", drellanEndingDialogueGraph);
}

// The base class handles the item first, whatever it is. The missing reference is caught before
// the comparison, because it would resolve to -1 and not to a real item. Matching by assetId lets
// different instances of the same tea count.
void Drellan::OnItemAppliedByItem(ItemBase& item) {
    SavedCastMember::OnItemAppliedByItem(item);
    if (!largeIcedTeaItemReference)
        return Log::Warning("[Drellan] 未配置大冰红茶 Item 引用，无法记录大冰红茶喂食次数。");
    if (item.assetId != ResolvedLargeIcedTeaAssetId()) return;
    ++state.icedTeaFeedCount;
    Log::Info("[Drellan] 收到大冰红茶，当前结局进度：{0}/{1}", state.icedTeaFeedCount, requiredIcedTeaFeedCount);
}

// The count is not capped when he is fed, so the test is for at least the required number: with 3
// required, a fourth tea leaves the ending open.
bool Drellan::CanTriggerDrellanEnding() const {
    return drellanEndingDialogueGraph && largeIcedTeaItemReference &&
           state.icedTeaFeedCount >= requiredIcedTeaFeedCount;
}

// Used in replies to TurnAway, which has already set an upset face; this turns it angry before the
// parting line.
Talk Drellan::VortleAngryThen() {
    return Fumes({.duration = 0.3f, .shakeStrength = 14, .tintStrength = 0.36f, .shakeFrequency = 30});
}

Talk Drellan::BuildFirstKnock() {
    return {
        Says("Knock knock! Nobody's guarding me, buddy. Pass me the ball!",
             "No speech needed. The goggles do the talking."),
        Choice({
            LetIn("Welcome, legend! (Let him in)", Says("Smart play, coach. Captain Swish is in the house!")),
            TurnAway("Go back to your helicopter. (Reject)",
                     {VortleAngryThen(), Says("Soft! Softer than a hotel pillow! (Whup-whup-whup... whup... whup.)")}),
        }),
    };
}

Talk Drellan::BuildSecondKnock() {
    return {
        Says("Ever seen this dorm when even the kettle is asleep? I have.",
             "Champions don't nap. It's practice time, and your room is the gym."),
        Choice({
            LetIn("I respect the grind. Come in. (Let him in)",
                  Says("That's my teammate! Fadeaways, now. The laundry basket is the hoop.")),
            TurnAway("I'm sleeping, leave me alone. (Reject)",
                     {VortleAngryThen(), Says("Fine! I'll go elbow the next door. Rotors up, see ya!")}),
        }),
    };
}

Talk Drellan::BuildFieldFailKnock() {
    return {
        Looks(Face::Upset),
        Says("No excuses, coach. Okay, two excuses.",
             "I missed the winning shot, and then my helicopter ran out of fuel."),
        Choice({
            LetIn("It's okay, even legends miss. (Let him in)", Says("Next one goes in. I swear on my goggles.")),
            TurnAway("You are washed. (Reject)",
                     {VortleAngryThen(), Says("Washed?! Next game I'm scoring nine hundred points. All on YOU.")}),
        }),
    };
}

Talk Drellan::BuildCaughtKnock() {
    return {
        Looks(Face::Upset),
        Says("That referee needs a bigger flashlight! I was clearly a coat rack!",
             "The instructor gave me a technical foul. I need a safe bench before my resurrection match."),
        Choice({
            LetIn("Come in, take a rest. (Let him in)", Says("Time-out, thank you. My stamina is down to one bar.")),
            TurnAway("You lost the match, bro. (Reject)",
                     {VortleAngryThen(), Says("Cold, bro. I'll be in the hallway, sipping iced tea. LOUDLY.")}),
        }),
    };
}

// TeaOrTravelTopic is settled while the menu is built, so the third topic reflects the bag at that
// moment.
std::optional<RoomDialogueRoot> Drellan::BuildRoomDialogue() {
    return RoomDialogueRoot{
        .PickIdleLine = AnyOf({
            "Drellan: Words? Who needs words? Just watch the highlights.",
            "Drellan: Elbows are totally legal in basketball. I wrote it in the rulebook myself.",
            "Drellan: Ball! Ball! Over here! ...A rolled-up sock will do.",
        }),
        .Options =
            {
                {"Have you ever seen the school gym at dawn?",
                 Says("Seen it? I know every star above that roof. I gave them all jersey numbers.",
                      "But tonight I'm looking at this dorm. Low ceiling. Great crowd.")},
                {"Are you ready for the resurrection match?",
                 Says("Buddy, I was born in warm-up pants.", "Just hand me a bottle of iced tea. A BIG one. Or three.",
                      "Then whoever comes through that door gets my signature move: the Rotor Elbow!")},
                TeaOrTravelTopic(),
            },
        .LeaveLabel = "(Don't disturb his game face)",
    };
}

// One small bottle is enough to show the offer, though the trade costs two; with just one, the
// exchange answers with a refusal. Later puts off the call until the option is chosen. Called
// directly, the exchange would take the bottles while the menu was still being built.
RoomDialogueOption Drellan::TeaOrTravelTopic() {
    if (icedTeaItemReference && largeIcedTeaItemReference && CountInBag(icedTeaItemReference) > 0) {
        return {"用小冰红茶交换大冰红茶", Later([this] { return ExchangeSmallIcedTeaForLarge(); })};
    }
    return {"How did you get here?", Says("Private helicopter, of course. It's parked on the laundry line.",
                                          "Bumpy ride. I dribbled the whole way.")};
}

// Gives his answer.
Talk Drellan::ExchangeSmallIcedTeaForLarge() {
    // This check also guards the lines below: CountInBag gives 0 without a reference or an
    // inventory, so past this point both exist and Instance can be used directly.
    if (CountInBag(icedTeaItemReference) < IcedTeaExchangeCost) {
        return Says("One little bottle? That's only half a play. It takes two, buddy.");
    }
    // The small bottles go first, which can free room in the bag for the large one. If it still
    // does not fit, the same number is handed back.
    InventoryManager::Instance->ConsumeByAssetId(ResolvedIcedTeaAssetId(), IcedTeaExchangeCost);
    if (!GiveItem(largeIcedTeaItemReference)) {
        GiveItem(icedTeaItemReference, IcedTeaExchangeCost);
        Log::Warning("[Drellan] 大冰红茶加入背包失败，已尝试退回两个小冰红茶。");
        return Says("No deal, your bag is full! Clear the lane and come back.");
    }
    Log::Info("[Drellan] 冰红茶兑换成功：{0} x{1} → {2} x1", icedTeaItemReference->itemName, IcedTeaExchangeCost,
              largeIcedTeaItemReference->itemName);
    return Says("Deal! Two rookies for one all-star. Best trade of the season.");
}

}  // namespace afterhours
