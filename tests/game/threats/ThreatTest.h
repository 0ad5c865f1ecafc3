#pragma once

#include "engine/scene/Asset.h"
#include "game/items/ItemBase.h"
#include "support/NightTest.h"

namespace afterhours {

// The night's first turn, with ways to fill the room and the bag and to bring anyone to the door.
class ThreatTest : public NightTest {
protected:
    static void Seat(std::initializer_list<const char*> names) {
        for (const char* name : names) Student(name).EnterRoom();
    }

    static ItemBase& Kind(const std::string& name) { return *Assets::FindTemplate("items/" + name)->Get<ItemBase>(); }
    static void Stock(const std::string& name, int quantity) { ASSERT_TRUE(Bag().Give(&Kind(name), quantity)); }

    // Up to the first line of the talk.
    void OpenDoorTo(InteractableItemCharacter& visitor) {
        ClearDoor();
        Door().DebugInjectCharacterToCurrentTurn(&visitor);
        player.Await("the knock", [&] { return Door().IsDoorReady() && Door().PendingCharacter() == &visitor; });
        Play("tap @Door");
    }

    // Gives the first answer to everything until the text is on screen.
    void TalkUntil(const std::string& text) {
        player.Await(
            text,
            [&] {
                if (Target::Text(text).IsVisible()) return true;
                if (!player.TryTap(Target::Tagged("Choice"))) player.TryTap(Target::Tagged("Continue"));
                player.Wait(1);
                return false;
            },
            120);
    }
};

}  // namespace afterhours
