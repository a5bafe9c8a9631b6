/*
 * Checks that due frames are counted from the time passed in, so no test sleeps.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, PlaysSixtyFramesASecondAndDropsMostOfAStall) {
    FramePacer::Time now;
    FramePacer pacer(now);
    int frames = 0;
    // 142 looks, 7 ms apart, span 994 ms, under a second.
    for (int look = 0; look < 142; ++look) frames += pacer.TakeDue(now += 7ms);
    EXPECT_EQ(frames, 60);

    EXPECT_EQ(pacer.TakeDue(now += 1h), 5);
    EXPECT_EQ(pacer.TakeDue(now), 0);
    EXPECT_EQ(pacer.TakeDue(pacer.DueAt(4)), 4);
}

}  // namespace
}  // namespace engine
