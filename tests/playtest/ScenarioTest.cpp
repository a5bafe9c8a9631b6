/*
 * Writes small scripts into a temporary folder as Case.play, plays them as a Scenario and checks
 * how they end. A script that runs through returns quietly, and one that fails throws a FatalError
 * whose text names the place and the reason.
 */
#include "playtest/Scenario.h"

#include <gmock/gmock.h>

#include "support/Folders.h"

namespace playtest {
namespace {

TEST(Scenario, StopsWithTheLineAtWhateverIsNotAsExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {"state\nexpect silver < 0", "Case.play:2: expected silver < 0"},
        {"\ntap Nowhere", "Case.play:2: nothing active matches Nowhere"},
        {"fails wait 0", "Case.play:1: the command did not fail"},
        {"await 0.5 count Nowhere : count == 1", "Case.play:1: after 0.5 s"},
        {"wait $typo", "Case.play:1: nothing is remembered"},
        {"expect-error never", "Case.play:1: no such error"},
        {"include Case.play", "in a circle"},
        {"seeds 4 5\nstate\nexpect silver < 0", "with seed 4: "},
    };
    for (const auto& [script, message] : cases) {
        const testing::TempFolder folder;
        folder.Write("Case.play", script);
        EXPECT_THAT([&] { Scenario(folder.Path() + "/Case.play").Play(); },
                    testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr(message)));
    }
}

TEST(Scenario, OptionsGivenBesideItHoldOverItsOwn) {
    const testing::TempFolder folder;
    folder.Write("Case.play", "options --now 2026-01-05T10:00:00\nstate\nexpect now contains 2030-02-03");
    // The same file is played twice: the outer date satisfies its expectation, its own date does
    // not.
    EXPECT_NO_THROW(Scenario(folder.Path() + "/Case.play", {"--now", "2030-02-03T10:00:00"}).Play());
    EXPECT_THROW(Scenario(folder.Path() + "/Case.play").Play(), engine::FatalError);
}

TEST(Scenario, FailsOnALoggedErrorUnlessItWasExpected) {
    const auto playWithError = [](const char* script) {
        const testing::TempFolder folder;
        folder.Write("Case.play", script);
        Scenario scenario(folder.Path() + "/Case.play");
        // Logged between making the scenario and playing it, so that even an empty script has an
        // error to answer for.
        engine::log::Error("the roof leaks");
        scenario.Play();
    };
    EXPECT_THROW(playWithError(""), engine::FatalError);
    EXPECT_NO_THROW(playWithError("expect-error roof"));
}

}  // namespace
}  // namespace playtest
