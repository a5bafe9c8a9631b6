#pragma once

#include "engine/core/Callback.h"

struct Product;

/// What the player has picked from the bag. It stays there unless whoever asked calls `Used(true)` during the pick.
struct BagItemContext {
    const ::Product* Product = nullptr;
    /// With true, takes one unit out of the bag.
    engine::Callback<bool> Used;
    /// Where the bag's entry came from: `BagBean::kFromWell` or `kFromProduction`.
    int ProducingArea = 0;
};

/// Is told of each pick.
using BagPick = engine::Callback<const BagItemContext&>;
