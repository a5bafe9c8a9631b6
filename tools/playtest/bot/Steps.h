#pragma once

#include <cstdint>
#include <vector>

#include "data/Codes.h"

namespace playtest {

/// The next level of a decoration, style or employee, or the back yard.
struct Step {
    /// The kind of main task that may ask for it: `A`, `B`, `D` or `G`.
    MainTaskType kind;
    int group;
    /// The level that it leads to.
    int level;
    int currency;
    int64_t price;
    /// Everything but the price is met.
    bool isOpen;
};

/// One for each ladder that is not at its top.
std::vector<Step> NextSteps();

}  // namespace playtest
