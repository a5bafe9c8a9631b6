#include <gtest/gtest.h>

#include "host/StandInHost.h"
#include "playtest/Driver.h"
#include "shell/bridge/SDK.h"

using Varnik::SDK;

namespace {

TEST(BridgeTest, EachAnswerOfTheHostReachesItsOwnCallbackOnce) {
    playtest::Driver game{playtest::DriverOptions::Parse({"--platform", "android"})};
    SDK& sdk = *SDK::Instance;
    std::string heard;
    const auto note = [&](const char* word) { return engine::Action{&sdk, [&heard, word] { heard += word; }}; };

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

}  // namespace
