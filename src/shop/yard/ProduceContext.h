#pragma once

#include "engine/core/Callback.h"

struct Adorn;
struct Product;

/// The argument of "ProducePanel".
struct ProduceContext {
    /// The machine's row at its current level.
    const Adorn* adorn = nullptr;
    /// Runs once the production has been paid for.
    engine::Callback<const Product&> produced;
};
