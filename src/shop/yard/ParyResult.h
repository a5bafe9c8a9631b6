#pragma once

#include "engine/core/Callback.h"

struct Product;

/// The argument of "ParyPanel".
struct ParyResult {
    /// Runs with the prize after the window has closed.
    engine::Callback<const Product&> product;
};
