/*
 * Passes a tapped prestige or gold drop to `CoinThrower`, which pays it.
 */
#include "shop/drops/SingleDrops.h"

#include "shop/drops/CoinThrower.h"

void DropPrestige::OnTapped() { CoinThrower::Instance->RecylePrestige(*this); }

void DropRareCoin::OnTapped() { CoinThrower::Instance->RecyleRareCoin(*this); }
