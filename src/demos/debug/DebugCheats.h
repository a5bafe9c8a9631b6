#pragma once

#include "engine/core/Ref.h"

/// What the rows of the debug panel do, all through the player state's ordinary operations.
namespace cheats {

enum class Ladder { Decorations, HairStyles, Staff };

/// A level that the group's table has no row for would break every later start, so it is only logged.
void SetLevel(Ladder ladder, int group, int level);
/// Sets every group to level 1, once for each of its rows.
void UnlockAll(Ladder ladder);

/// Everything but the wishing well's currency prizes.
void AddEveryItem(int count);
void ReceiveEveryLetter();

// These open what is otherwise reached through the yard. Their callbacks end with `owner`.
void Pray(const engine::Owner& owner);
void PickAndUseUp(const engine::Owner& owner);
void Produce();

}  // namespace cheats
