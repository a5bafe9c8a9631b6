/*
 * Runs the demos' threaded work on real threads, with their sleeps cut to a fiftieth. Some tests
 * start a demo with a key and read its log, while others call its methods or a pool of workers
 * directly and collect the results through futures. As the system decides which thread goes first,
 * they wait on latches or futures, or compare without regard to order, wherever order is not
 * promised.
 */
#include <latch>

#include "demos/DemoTest.h"
#include "demos/tasks/AsyncAwaitTest.h"
#include "demos/tasks/MutithreadingTests.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;

class DemoTasks : public DemoTest {
protected:
    // The scale is static and shared by all workers, so the destructor has to put it back for
    // later tests.
    DemoTasks() { Workers::sleepScale = 0.02; }
    ~DemoTasks() override { Workers::sleepScale = 1; }
};

int Fail() { throw std::range_error("on purpose"); }

TEST_F(DemoTasks, AwaitsMoveScaleAndMoveWhileFramesGoOn) {
    const engine::Node& cube = Add<AsyncAwaitTest>().node();
    Press(engine::Key::Other);
    // The waits straddle the steps: the first move ends between 4.9 and 5.1 seconds, the scaling
    // within the next 1.1, and the move back within 5 more.
    EXPECT_EQ(LoggedIn(4.9), Texts{" show not blocked"});
    EXPECT_EQ(LoggedIn(0.2), Texts{"move complete"});
    EXPECT_EQ(PositionOf(cube), Vector3(3));
    EXPECT_EQ(LoggedIn(1.1), Texts{"scale complete"});
    EXPECT_EQ(cube.Scale(), engine::Vec2(3));
    EXPECT_EQ(LoggedIn(5), Texts{"move complete"});
    EXPECT_EQ(PositionOf(cube), Vector3(0));
}

TEST_F(DemoTasks, ManualTasksGiveTheirResults) {
    auto& demo = Add<AsyncAwaitTest>();
    demo.simpleTask();
    EXPECT_THAT(Logged(), UnorderedElementsAre(StartsWith("task is Completed:"), "Foo"));
    EXPECT_EQ(demo.GetAnswerToLife().get(), 42);
    EXPECT_EQ(demo.asyncTest().get(), 1);
    // Run does not use a thread of the pool, and what its function throws comes out of get().
    EXPECT_FALSE(demo.Run(Workers::IsPoolThread).get());
    EXPECT_THROW(demo.Run(Fail).get(), std::range_error);
    // The true sum is 4.4e11, but single precision rounds the smaller terms away.
    EXPECT_NEAR(demo.LongRunningCalculate().get(), 2.37728e11, 1e6);
}

TEST_F(DemoTasks, ThreadDemoJoinsTwoThenCollectsFour) {
    Add<MutithreadingTests>();
    Press(engine::Key::Space);
    Texts logged = Logged();
    // Taking the last two of a shorter list would be undefined, so the test has to stop here.
    ASSERT_GE(logged.size(), 2u);
    EXPECT_THAT(std::span(logged).last(2), ElementsAre("start end here", "prove not block main thread"));
    // With sleeps this short the system decides the order of the rest.
    for (const char* name : {"First Task", "Second Task", "Task 0", "Task 1", "Task 2", "Task 3"}) {
        const auto line = fmt::format("Task{} is running on a thread id [0-9]+\\. is thread pool thread:True", name);
        EXPECT_THAT(logged, Contains(MatchesRegex(line)));
    }
    for (const int result : {0, 42, 84, 126})
        EXPECT_THAT(logged, Contains(fmt::format("A task has been completed with result {}.", result)));
}

TEST_F(DemoTasks, TakeAnyGivesWhicheverFinishesFirst) {
    std::latch gate(1);
    Workers workers;
    std::vector<std::future<int>> tasks;
    // This task holds its thread until the gate opens, so the other must finish first; the pool
    // needs a second thread for that. The gate is declared before the workers so that it outlives
    // them.
    tasks.push_back(workers.Submit([&] { return gate.wait(), 1; }));
    tasks.push_back(workers.Submit([] { return 2; }));
    EXPECT_EQ(workers.TakeAny(tasks).get(), 2);
    gate.count_down();
    EXPECT_EQ(workers.TakeAny(tasks).get(), 1);
}

TEST_F(DemoTasks, JoinGoesOnOnlyWhenBothSucceed) {
    std::atomic<int> joined = 0;
    std::latch begun(4);
    // A result of 0 stands for failure, so the second pair never adds its 100 and only 1 * 10 + 2
    // = 12 remains.
    const auto work = [&](int result) { return [&, result] { return begun.count_down(), result ? result : Fail(); }; };
    {
        Workers workers;
        workers.SubmitBoth(work(1), work(2), [&](int first, int second) { joined += first * 10 + second; });
        workers.SubmitBoth(work(3), work(0), [&](int, int) { joined += 100; });
        // The pool goes at the end of this scope, so all four must have begun by then for the
        // outcome not to hang on timing.
        begun.wait();
    }
    EXPECT_EQ(joined, 12);
}

TEST_F(DemoTasks, QuittingInTheMiddleEndsEveryThread) {
    Workers::sleepScale = 1e4;  // Hours, unless they are cut short.
    auto& demo = Add<AsyncAwaitTest>();
    std::future<int> answer = demo.GetAnswerToLife();
    std::vector<std::future<int>> moreThanThePoolHolds(8);
    for (auto& task : moreThanThePoolHolds) task = demo.asyncTest();
    Frames(1);
    app.reset();

    // Asked first, as get() on an unfinished task would block the test.
    ASSERT_TRUE(Workers::IsCompleted(answer));
    EXPECT_THROW(answer.get(), Workers::Cancelled);
    EXPECT_TRUE(std::ranges::all_of(moreThanThePoolHolds, Workers::IsCompleted<int>));
}

}  // namespace
