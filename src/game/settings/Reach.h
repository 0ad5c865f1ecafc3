#pragma once

#include <climits>
#include <cstddef>

#include "engine/core/Fields.h"

// How far play can take the numbers, texts and lists that the player's files keep. The records declare them with their
// fields, and what is read from a file is held to them there (`Within`, `AtMost` and `Length` in engine/core/Fields.h);
// level data that some of them bound, such as the search day's activities, may not go past them.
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
// The students of the night's roster; no night registers more, nor sees more come into the room.
inline constexpr int ClassSize = 21;
inline constexpr AtMost Students{ClassSize};
// The objects of the night scene that are saved: the fullest night has 25.
inline constexpr AtMost RoomObjects{64};
// The kinds of item that a history of what was given to someone can name: items.yaml has 30.
inline constexpr AtMost ItemKinds{64};
// The story flags that BoolVariableManager lists and saves (story-flags.yaml): eight.
inline constexpr AtMost StoryFlags{32};
// The search day's activities, each placed once, one for each of SearchGameScene.yaml's activitySpawnEntries: six; and
// its resource points, as many as its zones spawn (36) and an event for each of its nodeGraphCandidates (3).
inline constexpr AtMost MapActivities{6};
inline constexpr AtMost MapPoints{39};
// The achievements that either game's manager lists: 23 in achievements.yaml and 8 in novel/achievements.yaml.
inline constexpr AtMost Achievements{64};
// The runs that the lifetime's statistics remember counting: each that a slot still holds a save of, and the newest
// of the others (LifetimeGameStatsData::HoldCountedRuns).
inline constexpr AtMost Runs{256};
// Every dialogue trigger, message, order or effect that a list names: phone.yaml has 27 messages, the most of them.
inline constexpr AtMost Names{256};

// An id, a guid, a key, or the name of a flag, a pool, a prefab, a site or a student. The longest that play writes is
// the key of an item's effect, "class|identifier|n" (ItemSaveState.cpp), where an effect without a name of its own is
// identified by its class: "FieldMissionSuccessChanceEffect|FieldMissionSuccessChanceEffect|0" is 65 bytes. A guid
// is 36.
inline constexpr Length Key{128};
// A save's time, "2026-05-01 20:00:00", or a store's version.
inline constexpr Length Stamp{32};
// A text that the game shows and wrote itself: a chapter's name, an order's, why a run ended.
inline constexpr Length Label{256};
// A nickname's twelve graphemes (shell/Nickname.h), none of them near 64 bytes: a family of emoji with skin tones
// is 35.
inline constexpr Length Nickname{12 * 64};
// The state of an object in JSON, nested in a save: the largest in the fullest night is some 1.1 KB. Cut, it would
// mean nothing, so a longer one makes its record damaged.
inline constexpr Length StateText{64 * 1024, Length::Over::Damages};

}  // namespace afterhours::Reach
