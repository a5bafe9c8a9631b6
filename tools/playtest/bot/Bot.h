#pragma once

#include "playtest/bot/Journal.h"
#include "playtest/bot/Player.h"

namespace playtest {

/// An attentive player. It reads the game's state to decide, but changes it only through real taps, and can take over
/// from wherever the game has been left.
class Bot {
public:
    Bot(Driver& driver, Videos videos) : player_(driver, videos) {}

    /// Runs over by the few seconds that it takes to finish an errand.
    void Play(double seconds);

    /// Leaves the back yard locked, for a measure of the shop alone.
    void KeepYardShut() { player_.KeepYardShut(); }

    const Journal& GetJournal() const { return journal_; }
    int Taps() const { return player_.Taps(); }

private:
    /// Does the most urgent thing; false when there was none.
    bool Act();
    /// Looks at what changes slowly: rewards, purchases, tips and the back yard.
    bool MakeRound();

    Player player_;
    Journal journal_;
    double nextRound_ = 0;
};

}  // namespace playtest
