#pragma once

#include <climits>
#include <cstddef>

#include "engine/core/Fields.h"

// How far play can take the numbers that the player's files keep. The records declare them with their fields, and a
// number read from a file is held to them there (`Within` and `AtMost` in engine/core/Fields.h).
namespace afterhours::Reach {

// A night runs from 20:00 to 02:00 in turns of a quarter of an hour (NightGameScene.yaml).
inline constexpr int NightTurns = 25;
// A turn of the night, or a count of turns.
inline constexpr Within Turn{0, NightTurns};
// A turn, or -1 for none.
inline constexpr Within TurnOrNone{-1, NightTurns};
// What comes at most once a turn: a visitor's knocks, the turns since, turns spent bored or fatigued.
inline constexpr Within PerTurn{0, NightTurns};
// What a player may do a few times a turn: give one student items, or stacks of fatigue with a laptop, which is not
// used up.
inline constexpr Within PerNight{0, 10 * NightTurns};
// A count that only grows, over a run or over all of them.
inline constexpr Within Tally{0, INT_MAX};
// A stack of items (ItemBase.maxStackSize), and a share of one.
inline constexpr Within Stack{1, 99};
inline constexpr Within Chance{0, 1};
// Hunger and thirst are out of 10, affection out of 100 (CharacterStats).
inline constexpr Within Stat{0, 100};
// Yuan that fit in the cents that the bag counts in.
inline constexpr Within Yuan{0, INT_MAX / 100};
// Hunger or thirst that items restored over runs: a run gives a few hundred at most.
inline constexpr Within Amount{0, 1e7};
// A student's ability on a field mission (a few points, from level data and effects).
inline constexpr Within Ability{0, 100};
// A place in the bag or in a mission's loadout.
inline constexpr Within Slot{0, 29};
// The students that one hiding place can take: no more than there are.
inline constexpr Within Seats{0, 30};

// The stacks of the bag (InventoryManager.maxItemSlots).
inline constexpr AtMost BagSlots{30};
// The objects of the night scene that are saved, and the lists that name some of them: students, knockers, missions.
inline constexpr AtMost RoomObjects{500};
// Every story flag, dialogue trigger or message that a list names.
inline constexpr AtMost Names{2000};

}  // namespace afterhours::Reach
