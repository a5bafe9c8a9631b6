// What the demos offer but do not call themselves. scenarios/demos/ plays the rest from the menu.
#include "demos/DemoTest.h"
#include "demos/misc/ListJsonTest.h"
#include "demos/misc/RegexpTest.h"
#include "demos/misc/miscTests.h"
#include "demos/misc/rxnet.h"
#include "demos/queries/LinqTests.h"

namespace {

using namespace testing;
using linqTest::LinqTests;
using ManualOperations = DemoTest;

TEST_F(ManualOperations, QueriesLogTheirResultsInOrder) {
    const std::pair<void (*)(), Texts> cases[] = {
        {LinqTests::CompoundFromClause,
         {"A, 72", "B, 75", "B, 39", "C, 65", "E, 35", "E, 72", "E, 70", "scoreQuery:", "Archer Score: 97",
          "Archer Score: 92", "Bloom Score: 91", "Castle Score: 94", "Dale Score: 97", "Ember Score: 91",
          "Press any key to exit."}},
        {LinqTests::CrossJoin, {"C y", "B y", "C x", "B x"}},
        {LinqTests::OrderByLastName_Subquery,
         {"Lena Abbot", "Ida May Finch", "Otto Marsh", "Nora Webb", "Lena Abbot", "Ida May Finch", "Otto Marsh",
          "Nora Webb"}},
        {LinqTests::MixFluentSyntaxAndQueryExpression, {"3 , contains a is 3"}},
        {LinqTests::SelectIntoTest, {"KAY", "MANDY", "RORY", "RORY", "MANDY", "KAY"}},
        {LinqTests::SelectStrategy, {"Tom:TOM", "Rory:RORY", "Hazel:HAZEL", "Mandy:MANDY", "Kay:KAY"}},
    };
    for (const auto& [query, expected] : cases) {
        query();
        // Logged() empties the log, so each query is compared with its own lines only.
        EXPECT_EQ(Logged(), expected);
    }
    for (const auto query : {LinqTests::TestLet, LinqTests::LetInFluentSyntax}) {
        query();
        EXPECT_THAT(Logged(),
                    ElementsAre(StartsWith("Rory:Rry:0."), StartsWith("Hazel:Hzl:0."), StartsWith("Mandy:Mndy:0.")));
    }
}

TEST_F(ManualOperations, TextsAreReadStrictly) {
    // {2} is filled in and {4} is out of range, but {12} and {x} are not taken as places to fill.
    EXPECT_EQ(RegexpTest::FillIn("{12}{2} {x} tail"), "{12}b {x} tail");
    EXPECT_THROW(RegexpTest::FillIn("{4}"), std::out_of_range);
    // Inner brackets are passed over and a fourth number is ignored, but fewer than three throw.
    EXPECT_EQ(ListJsonTest::StringToVector3("((1, -1.1), 1.5, 9)"), Vector3(1, -1.1f, 1.5f));
    EXPECT_THROW(ListJsonTest::StringToVector3("(1, 2)"), std::out_of_range);
}

TEST_F(ManualOperations, WrappersAskAndActOnlyWhenTheyShould) {
    std::string calls;
    bool isReady = false;
    const auto precondition = [&] { return calls += 'p', isReady; };
    const auto predicate = [&] { return calls += '?', true; };
    const auto handler = [&] { calls += '!'; };
    const auto callsOver4Frames = [&](const miscTests::Handler<>& action) {
        // The action is called before each of four frames, with isReady false for the first call
        // and true for the other three.
        for (int frame = 0; frame < 4; ++frame, Frames(1)) {
            isReady = frame > 0;
            action();
        }
        return std::exchange(calls, "");
    };
    // Half a frame off a whole number, so that rounding cannot shift the result: two frames after
    // a run it is too early, after three it is due.
    constexpr float kInterval = 2.5f * engine::kFrameTime;

    // The predicate is still asked in each frame after the handler has had its one run.
    EXPECT_EQ(callsOver4Frames(miscTests::ExecuteWhenFirstTimeTrue(predicate, handler)), "?!???");
    // The first call stops at the precondition, the second runs the lot, and after that not even
    // the precondition is asked.
    EXPECT_EQ(callsOver4Frames(miscTests::ExecuteWhenFirstTimeTrue(precondition, predicate, handler)), "pp?!");
    EXPECT_EQ(callsOver4Frames(miscTests::ExecuteWhen(precondition, handler)), "pp!p!p!");
    // Between runs the predicate is not asked either: only the first and fourth calls give "?!".
    EXPECT_EQ(callsOver4Frames(miscTests::ExecuteWhen(predicate, handler, kInterval)), "?!?!");

    char letter = 'a';
    const auto limited = miscTests::TimeIntervalEventHandler<char>([&](char heard) { calls += heard; }, kInterval);
    // Of a, b, c and d the middle two come too early and are dropped, not kept for later.
    EXPECT_EQ(callsOver4Frames([&] { limited(letter++); }), "ad");
    const auto once = miscTests::OnlyTriggerOnceEventHandler(
        miscTests::Handler<int, char>([&](int count, char heard) { calls.append(count, heard); }));
    // One call writes the letter twice, so "ee" means a single run.
    EXPECT_EQ(callsOver4Frames([&] { once(2, letter++); }), "ee");
}

TEST_F(ManualOperations, WhenAllWaitsForEveryOperation) {
    int runs = 0;
    const rxnet::Done count = [&] { ++runs; };
    rxnet::Done finishLater;
    const rxnet::Operation atOnce = [](const rxnet::Done& done) { done(); };
    const rxnet::Operation later = [&](rxnet::Done done) { finishLater = std::move(done); };

    // Only the first of these three counts: the next has a null operation, and the last has
    // nothing to call when done.
    rxnet::WhenAll(atOnce, atOnce, count);
    rxnet::WhenAll(atOnce, nullptr, count);
    rxnet::WhenAll(atOnce, atOnce, nullptr);
    rxnet::WhenAll(count, {atOnce, later, atOnce});
    EXPECT_EQ(runs, 1);
    // This was the last operation wanting, so runs becomes 2; the same done called once more runs
    // count again, which makes 3.
    finishLater();
    finishLater();
    EXPECT_EQ(runs, 3);
}

}  // namespace
