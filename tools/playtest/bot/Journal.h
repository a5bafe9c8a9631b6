#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "playtest/bot/Steps.h"

namespace playtest {

/// What happened while the bot played. Times are seconds of play since the journal was begun.
class Journal : public engine::Owner {
public:
    struct Entry {
        std::string name;
        double seconds;
    };

    /// Milestones that the player has passed already will not be noted.
    Journal();

    void NoteMilestones();
    void NotePurchaseIfMade(const Step& step);
    void NoteClaim();

    /// The longest time without a purchase or a claim, the time since the last included.
    double LongestWait() const;

    std::vector<Entry> milestones;
    /// Named like "adorn 200.1".
    std::vector<Entry> purchases;
    /// All the silver that came in, whatever was spent.
    int64_t earned = 0;

private:
    double Seconds() const;

    double startTime_;
    double lastReward_ = 0, longestWait_ = 0;
    int64_t silver_;
    std::set<std::string_view> passed_;
};

}  // namespace playtest
