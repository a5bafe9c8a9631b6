#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace bench {

/// With WALKS=1 set, where everyone's feet stand after each frame that `game` plays is folded into one number, printed
/// under `name` when the print goes: two builds that print the same number for a run moved everyone alike in every
/// frame of it. The feet are taken in order of where they stand, not of who stands there. Timings are then not to be
/// trusted.
class WalkPrint {
public:
    WalkPrint(playtest::Driver& game, std::string name);
    ~WalkPrint();
    WalkPrint(const WalkPrint&) = delete;
    WalkPrint& operator=(const WalkPrint&) = delete;

private:
    void Fold();

    playtest::Driver& game_;
    std::string name_;
    bool on_;
    uint64_t print_;
    int64_t frames_ = 0;
    std::vector<uint64_t> feet_;
};

}  // namespace bench
