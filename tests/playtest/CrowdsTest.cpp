// The knot before the front row of chairs: four within 200 pixels of one another, between the queue's rug and the row
// or round its ends.

#include "playtest/Crowds.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

using engine::Vec2;

Floor At(std::initializer_list<Vec2> feet) {
    Floor floor;
    for (const Vec2 at : feet) floor.push_back({{}, at});
    return floor;
}

Floor WithOneAtASeat(Floor floor) {
    floor.back().atSeat = true;
    return floor;
}

TEST(CrowdsTest, AKnotIsFourBeforeTheFrontRowAllWithin200PixelsOfOneAnother) {
    // A strip before a row from x -4 to 4, with the ways round its ends.
    const engine::Box before{{-5, 3.3f}, {5, 5.8f}};
    struct Case {
        const char* what;
        Floor floor;
        size_t knot;
    };
    const Case cases[] = {
        {"four close together", At({{0, 4}, {0.5f, 4.2f}, {1, 3.6f}, {-0.6f, 4.8f}}), 4},
        {"two pairs apart", At({{-3, 4}, {-2.5f, 4}, {1, 4}, {1.5f, 4}}), 0},
        {"three in the aisle and one queued on the rug", At({{0, 4}, {0.5f, 4}, {1, 4}, {0.5f, 2.9f}}), 0},
        {"three in the aisle and one seated", WithOneAtASeat(At({{0, 4}, {0.5f, 4}, {1, 4}, {0.3f, 5.68f}})), 0},
        {"three in the aisle and one walking into a chair", At({{0, 4}, {0.5f, 4}, {1, 4}, {0.3f, 5.68f}}), 4},
        {"two in the aisle and two round the row's end", At({{-3.5f, 4}, {-3, 5}, {-4.6f, 3.4f}, {-4.6f, 5.5f}}), 4},
        // Whoever stands first may belong to no knot, and the four who make one be found all the same.
        {"four past one who is near only the first of them", At({{0, 4}, {3.4f, 4}, {3.5f, 4}, {3.6f, 4}, {3.7f, 4}}),
         4},
        {"across the aisle's ends", At({{-4.5f, 4}, {-1.5f, 4}, {1.2f, 4}, {4, 4}}), 0},
        {"four past the ways round the row's end", At({{-5.5f, 4}, {-5.2f, 4.2f}, {-5.8f, 3.6f}, {-5.4f, 4.8f}}), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(KnotAtChairs(c.floor, before).size(), c.knot) << c.what;
}

}  // namespace
}  // namespace playtest
