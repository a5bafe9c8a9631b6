/*
 * Fills a Roster with eight numbered people for each case, removes some and compares those that
 * ForEach then meets with those who should be left. It then adds the last leaver again, to see
 * that a returning member goes to the end.
 */
#include "engine/core/Roster.h"

#include <gmock/gmock.h>

#include <array>
#include <utility>

namespace engine {
namespace {

using testing::ElementsAreArray;

std::vector<int> Walk(Roster<int>& roster) {
    std::vector<int> met;
    roster.ForEach([&](int& member) { met.push_back(member); });
    return met;
}

// A crowd leaves last first, behind the backs of those who joined after it, in any order, and while being walked.
TEST(RosterTest, MembersLeaveInAnyOrderAndTheRestStayInTheirs) {
    struct Case {
        std::vector<int> leaving, staying;
        bool walking;
    };
    // The fourth case removes 5 twice, and the second time has to change nothing.
    const Case cases[] = {
        {{5, 4, 3, 2}, {0, 1, 6, 7}, false}, {{7, 6, 5}, {0, 1, 2, 3, 4}, false},
        {{2, 4, 3, 0, 7}, {1, 5, 6}, false}, {{5, 4, 5, 3}, {0, 1, 2, 6, 7}, false},
        {{6, 5, 4, 1, 0}, {2, 3, 7}, true},
    };
    for (const Case& c : cases) {
        std::array<int, 8> people{0, 1, 2, 3, 4, 5, 6, 7};
        Roster<int> roster;
        for (int& person : people) roster.Add(person);
        const auto leave = [&] {
            for (const int person : c.leaving) roster.Remove(people[person]);
        };
        if (c.walking) {
            bool left = false;
            // The first call removes all five leavers, the member being visited among them, while
            // ForEach is still going.
            roster.ForEach([&](int&) {
                if (!std::exchange(left, true)) leave();
            });
        } else {
            leave();
        }
        EXPECT_THAT(Walk(roster), ElementsAreArray(c.staying)) << c.leaving.front();
        roster.Add(people[c.leaving.back()]);
        std::vector<int> back = c.staying;
        // When 5, 4, 3 and 2 have left, 2 comes back behind 7: 0, 1, 6, 7, 2.
        back.push_back(c.leaving.back());
        EXPECT_THAT(Walk(roster), ElementsAreArray(back)) << c.leaving.front();
    }
}

}  // namespace
}  // namespace engine
