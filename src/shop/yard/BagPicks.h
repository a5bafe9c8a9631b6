#pragma once

#include "engine/time/Clock.h"

struct Product;

namespace engine {
class Node;
}

/// What the machines, the shelf and the postman share about the things that the player hands them from the bag.
namespace BagPicks {

/// Goods for the shelf, as opposed to speed-ups.
bool IsMerchandise(const Product& product);
/// The one speed-up that is for the postman and not for machines.
bool ShortensTrips(const Product& product);

/// Tells the player that the product does not belong here.
void Refuse(const Product& product);
/// Shows the time saved rising from `place`, and answers it.
engine::TimeSpan AnnounceSpeedUp(const engine::Node& place, float seconds);

}  // namespace BagPicks
