#include <gtest/gtest.h>

#include "host/StandInHost.h"
#include "playtest/Driver.h"
#include "shell/bridge/SDK.h"
#include "shell/startup/GameManager.h"

using Varnik::SDK;

namespace {

TEST(BridgeTest, EachAnswerOfTheHostReachesItsOwnCallbackOnce) {
    playtest::Driver game{playtest::DriverOptions::Parse({"--platform", "android"})};
    SDK& sdk = *SDK::Instance;
    std::string heard;
    const auto note = [&](const char* word) { return engine::Action{&sdk, [&heard, word] { heard += word; }}; };

    // An unknown answer such as "odd" still reports the start but no outcome, and an empty answer
    // calls nothing back at all.
    const std::pair<const char*, const char*> cases[] = {
        {"success", "start complete"}, {"skip", "start cancel"}, {"fail", "start error"}, {"odd", "start "}, {"", ""}};
    for (const auto& [answer, expected] : cases) {
        heard.clear();
        dynamic_cast<StandInHost&>(HostActivity::Get()).videoResult = answer;
        sdk.TryRewardAd(note("start "), note("complete"), note("cancel"), note("error"));
        game.Wait(3);
        sdk.OnRewardGet("success");  // A second reply finds nobody waiting.
        EXPECT_EQ(heard, expected) << answer;
    }
}

TEST(BridgeTest, AmountsSaturateAndABadArgumentNeverReachesTheGame) {
    const playtest::Driver game{playtest::DriverOptions::Parse({"--platform", "android"})};
    auto& host = dynamic_cast<StandInHost&>(HostActivity::Get());
    // Drops the calls made while the game started, so that the count below covers only the two
    // that follow.
    host.TakeCalls();
    SDK::qx_zhanjia(2);
    SDK::qx_get_coins("silver", "tips", 5'000'000'000);
    const auto calls = host.TakeCalls();
    // Only one call arrives: the 2 given to the first function is refused on the way.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(std::get<int32_t>(calls[0].arguments.at(2)), INT32_MAX);
}

TEST(BridgeTest, TheHostsDebugFlagMakesVideosSucceedAtOnce) {
    const playtest::Driver game{playtest::DriverOptions::Parse({"--platform", "android"})};
    engine::Node& home = Varnik::GameManager::Instance->node();
    home.SendMessage("OnDebug", "True");
    EXPECT_THROW(home.SendMessage("OnDebug", "perhaps"), std::invalid_argument);

    bool isPaid = false;
    // There is no wait before the check, so the reward must be paid within the call itself.
    SDK::Instance->TryRewardAd({}, {&home, [&] { isPaid = true; }}, {}, {});
    EXPECT_TRUE(isPaid);
}

}  // namespace
