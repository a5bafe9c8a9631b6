/*
 * Steps a clock by hand and checks in which frames routines, timed calls, signals and tweens act,
 * and in which order events call their handlers. Sixty frames make a second, so a call due after
 * 2.5 s is noted as 150. A Diary on a fresh node collects the frames, mostly through the shared
 * action note.
 */
#include <gmock/gmock.h>

#include "engine/time/Signal.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes the frames in which it is called.
struct Diary : Component {
    void Note() { frames.push_back(Clock::Frame()); }

    Routine EverySecond() {
        while (true) {
            Note();
            co_await Seconds{1};
        }
    }

    // Takes the signals by value, as the coroutine outlives the call that makes it. Puts the sum
    // of both values into frames, not a frame number.
    Routine Join(Signal<int> first, Signal<int> second) {
        const int a = co_await first;
        frames.push_back(a + co_await second);
    }

    std::vector<int64_t> frames;
};

struct TimeTest : testing::EngineTest {
    Node& node = Scene().AddChild("Subject");
    Diary& diary = node.Add<Diary>();
    Action note{&diary, &Diary::Note};
};

TEST_F(TimeTest, SwitchingANodeOffEndsRoutinesButNotTimedCalls) {
    diary.StartRoutine(diary.EverySecond());
    diary.Invoke("Note", 2.5, note);
    Wait(1.5);
    // The routine ends here, at frame 90, so 120 is missing from the diary. The timed call still
    // comes at 150, while the node is off.
    node.SetActive(false);
    node.SetActive(true);
    node.SetActive(false);
    Wait(3);
    EXPECT_THAT(diary.frames, ElementsAre(0, 60, 150));
}

TEST_F(TimeTest, TimedCallsAreCancelledByNameEvenFromInsideOne) {
    // Falls on frame 18, where the third call of Often is due as well. It has to run first, which
    // leaves only 6 and 12.
    diary.Invoke("Stop", 0.3, {&diary, [&] { diary.CancelInvoke("Often"); }});
    diary.InvokeRepeating("Often", 0.1, 0.1, note);
    diary.Invoke("Once", 1, note);
    Wait(2);
    EXPECT_THAT(diary.frames, ElementsAre(6, 12, 60));
}

TEST_F(TimeTest, ASignalResumesItsRoutineInTheNextFrame) {
    // Copies of a signal share one state. The second is completed before it is awaited and must
    // keep its 20, and the later 5 for the first is ignored: 1 + 20 = 21.
    const Signal<int> first, second;
    diary.StartRoutine(diary.Join(first, second));
    second.Complete(20);
    Frames(1);
    first.Complete(1);
    first.Complete(5);
    EXPECT_TRUE(diary.frames.empty());
    Frames(1);
    EXPECT_THAT(diary.frames, ElementsAre(21));
}

TEST_F(TimeTest, EachStepOfASequenceStartsFromWhereTheLastEnded) {
    tween::Sequence(node, {tween::Move(node, {10, 0}, 0.5f).OnComplete(note), tween::Delay(node, 0.5f),
                           tween::Jump(node, {10, 4}, 1, 2, 1)})
        .SetDelay(1)
        .OnComplete(note);
    // At frame 135 the jump is under way. Had it started from where the node stood at the
    // beginning, x would not rest at 10.
    Wait(2.25);
    EXPECT_FLOAT_EQ(node.Position().x, 10);
    Wait(2);
    EXPECT_EQ(node.Position(), Vec2(10, 4));
    EXPECT_THAT(diary.frames, ElementsAre(90, 180));
}

TEST_F(TimeTest, ASequenceWithinAnotherWaitsForItsTurn) {
    const auto second = [&] { return tween::Delay(node, 1).OnComplete(note); };
    tween::Sequence(node, {second(), tween::Sequence(node, {second(), second()}), second()});
    Wait(5);
    EXPECT_THAT(diary.frames, ElementsAre(60, 120, 180, 240));
}

TEST_F(TimeTest, ATweenEndsWithItsTargetAndAnOldHandleCannotTouchItsSuccessor) {
    Node& other = Scene().AddChild("Other");
    const Tween old = tween::Scale(other, 0, 1).OnComplete(note);
    other.Destroy();
    Frames(1);
    tween::Scale(node, 3, 1);
    old.Kill();
    Wait(2);
    EXPECT_TRUE(diary.frames.empty());
    EXPECT_EQ(node.Scale(), Vec2(3));
}

TEST_F(TimeTest, HandlersMayChangeTheEventThatIsBeingRaised) {
    Event<> event;
    event += {&node, [&] {
                  // Removes the running handler too, yet the next line still uses its captures, so
                  // the event must keep it alive until it returns.
                  event -= &node;
                  event += note;
              }};
    event += {&node, [] { FAIL() << "was removed"; }};
    event();
    EXPECT_TRUE(diary.frames.empty());
    event();
    EXPECT_EQ(diary.frames.size(), 1);
}

TEST_F(TimeTest, AnEventDropsTheHandlersOfTheDeadAndKeepsTheOthersInOrder) {
    Event<> event;
    std::vector<int> heard, expected;
    const auto join = [&](int handler) {
        Node& owner = Scene().AddChild("Owner");
        event += {&owner, [&heard, handler] { heard.push_back(handler); }};
        if (handler % 3 == 0) {
            owner.Destroy();
        } else {
            expected.push_back(handler);
        }
    };
    for (int handler = 0; handler < 40; ++handler) join(handler);
    Frames(1);
    for (int handler = 40; handler < 100; ++handler) join(handler);
    Frames(1);
    event();
    EXPECT_EQ(heard, expected);
}

TEST_F(TimeTest, AnEventForgetsTheDeadAFewAtATimeAndCallsTheLivingOnceInOrderMeanwhile) {
    Event<> event;
    std::vector<int> heard, expected;
    const auto held = std::make_shared<int>();  // By every handler of the first hundred until it is forgotten.
    for (int handler = 0; handler < 400; ++handler) {
        Node& owner = Scene().AddChild("Owner");
        if (handler < 100) {
            event += {&owner, [&heard, handler, held] { heard.push_back(handler); }};
        } else {
            event += {&owner, [&heard, handler] { heard.push_back(handler); }};
        }
        if (handler % 3 == 0) {
            owner.Destroy();
        } else {
            expected.push_back(handler);
        }
        heard.clear();
        // No frame has passed since Destroy, so a dead owner's handler has to fall silent at once.
        event();
        ASSERT_EQ(heard, expected) << "after " << handler;
    }
    // One reference is held here and 66 by the living of the first hundred; the 34 dead, 0 to 99
    // in steps of 3, must have let go of theirs.
    EXPECT_EQ(held.use_count(), 1 + 66);
}

}  // namespace
}  // namespace engine
