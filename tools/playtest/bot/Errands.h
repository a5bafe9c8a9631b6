#pragma once

#include "playtest/bot/Journal.h"
#include "playtest/bot/Player.h"

// The things that the bot does. Each looks at the game afresh and answers whether it tapped anything, so an errand that
// is interrupted needs no undoing: whatever it left open is dealt with like any other window.
namespace playtest::errands {

// Interruptions.cpp
bool FollowGuide(Player& player);
/// Takes what the front window offers, or closes it.
bool AnswerWindow(Player& player, Journal& journal);
bool CloseBags(Player& player);

// FloorErrands.cpp
bool MeetVisitors(Player& player);
bool ServeCustomers(Player& player);
bool TakeOffers(Player& player);
bool TidyFloor(Player& player);
bool CollectTips(Player& player);
bool Promote(Player& player);

// Claims.cpp
bool ClaimRewards(Player& player, Journal& journal);

// Shopping.cpp
bool GoShopping(Player& player, Journal& journal);

// YardErrands.cpp
bool TendYard(Player& player);

}  // namespace playtest::errands
