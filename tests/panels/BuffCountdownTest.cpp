/*
 * Runs a buff of 90 seconds to its end, one frame at a time, and records each text of its
 * countdown with the number of frames for which it stood. The record must go down by one second at
 * a time, each for about sixty frames, and show zero last before the row is hidden.
 */
#include "engine/ui/Text.h"
#include "shop/ShopTest.h"

namespace {

struct BuffCountdownTest : ShopTest {
    static constexpr int kHaircutEarnings = 300;

    static engine::Node& Row() { return Scene().Require("Canvas/MenuPanel/LeftMenu/BufferPanel/Panel/Image_300"); }
    static std::string Countdown() { return Row().Require<engine::Text>("MultilingualTxt").GetText(); }
};

TEST_F(BuffCountdownTest, CountsEverySecondDownAndShowsZeroOnlyOnceItIsOver) {
    constexpr int kSeconds = 90;
    Beans().SetAdvertisingEarningsHair(kHaircutEarnings, true);
    Beans().SetShowTime(kHaircutEarnings, engine::Clock::Now() + std::chrono::seconds(kSeconds));

    while (!Row().IsActive()) game.Frames(1);
    // Each text with the frames for which it stood.
    std::vector<std::pair<std::string, int>> shown{{Countdown(), 1}};
    // At 60 frames a second this is 93 seconds, or 5580 frames; the three to spare let the row
    // reach "hidden".
    for (int frame = 0; frame < (kSeconds + 3) * 60; ++frame) {
        game.Frames(1);
        const std::string text = Row().IsActive() ? Countdown() : "hidden";
        if (shown.empty() || shown.back().first != text) shown.emplace_back(text, 0);
        ++shown.back().second;
    }

    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back().first, "hidden");
    EXPECT_EQ(shown.end()[-2].first, "00:00:00");
    // Some frames pass before the row appears, so the first second may be gone already.
    EXPECT_THAT(shown.front().first, testing::AnyOf("00:01:30", "00:01:29"));
    const auto seconds = [](const std::string& text) {
        return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
    };
    // The first text is left out because it may have been caught midway, and "hidden" because it
    // is no time.
    for (size_t i = 1; i + 1 < shown.size(); ++i) {
        EXPECT_EQ(seconds(shown[i].first), seconds(shown[i - 1].first) - 1) << "after " << shown[i - 1].first;
        EXPECT_THAT(shown[i].second, testing::AllOf(testing::Ge(59), testing::Le(61))) << shown[i].first;
    }
}

}  // namespace
