#pragma once

struct Product;

/// What the wishing well gives: a product for the bag, or silver or prestige.
namespace Prizes {

/// It is paid at once, and never enters the bag.
bool IsMoney(const Product& prize);
void Grant(const Product& prize);
/// Its picture hops out of the well and flies to its place in the HUD.
void FlyFromWell(const Product& prize);

}  // namespace Prizes
