/*
 * Runs the game frame by frame and checks that countdowns on screen lose one second at a time and
 * then vanish. Each test stores an end time in the saved state, opens a window where one is
 * needed, and gives Watch a function that reads the text. Watch turns the readings into a list of
 * texts with frame counts, and ExpectEverySecond judges that list. The watching time is a few
 * seconds longer than the countdown, such as 95 for 90, so that the hiding is recorded too.
 */
#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "panels/common/ListEntry.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/windows/UIManagers.h"
#include "shop/ShopTest.h"

namespace {

using namespace std::chrono_literals;

/// The text of a countdown on screen, or nothing while it is hidden.
using Reading = std::function<std::optional<std::string>()>;

struct Shown {
    std::string text;
    int frames = 0;
};

// Reads fixed places of HH:MM:SS, so "00:01:30" gives 0 * 3600 + 1 * 60 + 30 = 90. Other texts,
// "hidden" among them, make std::stoi throw.
int SecondsOf(const std::string& text) {
    return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
}

// A target that is not found gives nothing, which Watch records as "hidden"; of several matches
// the first counts.
std::optional<std::string> TextAt(std::string_view target) {
    const auto found = playtest::FindTargets(target);
    if (found.empty()) return std::nullopt;
    return found.front()->Require<engine::Text>().GetText();
}

class CountdownTest : public ShopTest {
protected:
    /// Each text that `read` gave, with the frames for which it stood, from the first frame that shows one until
    /// `seconds` later; the last entry is "hidden" once it was.
    std::vector<Shown> Watch(const Reading& read, int seconds) {
        EXPECT_TRUE(game.Until(5, [&] { return read().has_value(); })) << "the countdown never showed";
        std::vector<Shown> shown{{*read(), 1}};
        for (int frame = 0; frame < seconds * engine::kFramesPerSecond; ++frame) {
            game.Frames(1);
            const std::string text = read().value_or("hidden");
            // A new entry starts at 0 because the next line counts this frame for a new text and a
            // standing one alike.
            if (shown.back().text != text) shown.push_back({text, 0});
            ++shown.back().frames;
            if (text == "hidden") break;
        }
        return shown;
    }

    /// Every second from `first` down to `last` shows once, for a second, and then the countdown goes.
    static void ExpectEverySecond(const std::vector<Shown>& shown, const std::string& first, const std::string& last) {
        // Stops here on a shorter list, since end()[-2] below needs at least two entries.
        ASSERT_GE(shown.size(), 3u);
        // The first may be written a moment after the countdown began.
        EXPECT_THAT(SecondsOf(shown.front().text),
                    testing::AllOf(testing::Le(SecondsOf(first)), testing::Ge(SecondsOf(first) - 1)));
        EXPECT_EQ(shown.back().text, "hidden");
        EXPECT_EQ(shown.end()[-2].text, last);
        // Leaves out the frames of the first entry, whose second may have been partly over when
        // watching began, and the last entry, which holds no time to parse.
        for (size_t i = 1; i + 1 < shown.size(); ++i) {
            EXPECT_EQ(SecondsOf(shown[i].text), SecondsOf(shown[i - 1].text) - 1)
                << "after " << shown[i - 1].text << " of " << shown.size();
            // One frame either side of 60 is allowed for.
            EXPECT_THAT(shown[i].frames, testing::AllOf(testing::Ge(59), testing::Le(61))) << shown[i].text;
        }
    }
};

TEST_F(CountdownTest, TheBuffOfAnOfferCountsEverySecondDownAndShowsZeroOnlyOnceItIsOver) {
    constexpr int kHaircutEarnings = 300;
    Beans().SetAdvertisingEarningsHair(kHaircutEarnings, true);
    Beans().SetShowTime(kHaircutEarnings, engine::Clock::Now() + 90s);
    const auto shown = Watch([] { return TextAt("BufferPanel/Panel/Image_300/MultilingualTxt"); }, 95);
    ExpectEverySecond(shown, "00:01:30", "00:00:00");
}

TEST_F(CountdownTest, ThePromotionCountsEverySecondDownAndIsLockedUntilItsLastSecondIsOver) {
    Beans().SetAdvertiseCDTime(engine::Clock::Now() + 180s);
    Beans().SaveAdvertiseBean();
    // The end time is saved before the restart, and the button is looked up after it.
    game.Restart(0);
    const auto& button = playtest::RequireTarget("BottomMenu/Advertise").Require<engine::Button>();
    bool lockedThroughout = true;
    const auto shown = Watch(
        [&] {
            auto text = TextAt("BottomMenu/Advertise/Timer");
            // Once false the flag stays false, so a single frame with the timer on screen and the
            // button enabled fails the test.
            if (text) lockedThroughout = lockedThroughout && !button.interactable;
            return text;
        },
        185);
    ExpectEverySecond(shown, "00:03:00", "00:00:01");
    EXPECT_TRUE(lockedThroughout);
    EXPECT_TRUE(button.interactable);
}

TEST_F(CountdownTest, AReservationCountsEverySecondDown) {
    Varnik::AppointmentTaskBean& booking = Beans().GetAppointmentTaskBean(1);
    booking.TaskGeted = true;
    booking.BeginTime = engine::Clock::Now() + 70s;
    Varnik::UIManagers::Instance->ShowWindow("", "TaskPanel");
    game.Wait(0.5);
    playtest::Hand(game).Tap(playtest::RequireTarget("TaskPanel/ToggleGroup/Reservation"));
    const auto shown = Watch([] { return TextAt("@ReservationItem/ProgressBg/ProgressTxt"); }, 75);
    ExpectEverySecond(shown, "00:01:10", "00:00:01");
}

TEST_F(CountdownTest, AStaffMembersWaitCountsEverySecondDownInTheListAndOnTheCard) {
    constexpr int kCleaner = 200;
    // Called before each of the two watches, because the first one runs the wait down to its end.
    const auto wait = [] {
        Beans().SetEmployeeLv(kCleaner, 1);
        Beans().SetEmployeeUnlockCD(kCleaner, engine::Clock::Now() + 65s);
    };

    wait();
    Varnik::UIManagers::Instance->ShowWindow("", "EmployeePanel");
    // Looks the entry up anew at each reading and gives nothing when no entry has the group.
    const auto inList = []() -> std::optional<std::string> {
        for (ListEntry* entry : engine::World::Get().Scene().GetAll<ListEntry>()) {
            if (entry->Group() == kCleaner) return TextAt(entry->node().Path() + "/ProgressBg/Time");
        }
        return std::nullopt;
    };
    ExpectEverySecond(Watch(inList, 70), "00:01:05", "00:00:01");
    Varnik::UIManagers::Instance->HideAllWindow();

    wait();
    Varnik::UIManagers::Instance->ShowWindow("", "EmployeeInfoPanel", Tables().GetEmployee(kCleaner, 1));
    const auto onCard = [] { return TextAt("EmployeeInfoPanel/ProgressBg/ProgressTxt"); };
    ExpectEverySecond(Watch(onCard, 70), "00:01:05", "00:00:01");
}

}  // namespace
