// Ten minutes of a busy shop, played by the bot at every shape of window: no two of the staff stand on one spot,
// nobody stands where a customer in a haircut chair is hidden behind them, and no two in a line walk in each other.

#include <gmock/gmock.h>

#include <fstream>

#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "engine/core/Strings.h"
#include "playtest/Commands.h"
#include "playtest/Crowds.h"
#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"
#include "shop/ShopTest.h"
#include "shop/guests/Tourist.h"
#include "support/Folders.h"

namespace crowding {
namespace {

using playtest::Floor;
using Varnik::BeanManager;

enum class Shop { Full, Finished };

struct Watch {
    const char* size;
    Shop shop;
    /// Other chance than the driver's own, where it once showed a fault.
    const char* seed = nullptr;
};

constexpr double kMinutes = 10, kSecondsApart = 5, kLookEvery = 0.5;
constexpr int kLooks = 3;
/// A look takes this long, to see who stands still.
constexpr double kStillFor = 0.1;

std::string Where(const playtest::Sighting& person) {
    return fmt::format("{} ({:.2f} {:.2f})", person.Name(), person.feet.x, person.feet.y);
}

class CrowdingTest : public testing::TestWithParam<Watch> {
protected:
    static playtest::DriverOptions Options() {
        std::vector<std::string> arguments{"--size", GetParam().size};
        if (GetParam().seed) arguments.insert(arguments.end(), {"--seed", GetParam().seed});
        auto options = playtest::DriverOptions::Parse(arguments);
        // Everyone has been met, so that no introduction takes the view away.
        options.prefs = {{"GUIDE", BeanManager::kFinishedGuideStep},
                         {"Customer", EveryCustomerMet(true, true)},
                         {"JunkFirstShow", "True"}};
        return options;
    }

    /// Every seat, style, worker and customer of the shop bought; the finished one has its back yard too.
    void FillShop() {
        const bool yard = GetParam().shop == Shop::Finished;
        BeanManager& beans = *BeanManager::Instance;
        const auto& tables = *Varnik::DataManager::Instance;
        beans.AddPlayerPrestige(100'000);
        beans.AddPlayerSilver(1'000'000'000);
        beans.SetUnlockTherapeuticCentre(yard);
        for (const auto& [group, rows] : tables.GetAllAdorns()) {
            if (yard || group < AdornGroups::FirstInYard) beans.SetAdornLv(group, static_cast<int>(rows.size()) - 1);
        }
        for (const auto& [group, rows] : tables.GetAllHairs())
            beans.SetHairLv(group, static_cast<int>(rows.size()) - 1);
        for (const auto& [group, rows] : tables.GetAllEmployees()) {
            if (yard || group <= StaffGroups::LastInShop || group == StaffGroups::Director)
                beans.SetEmployeeLv(group, static_cast<int>(rows.size()) - 1);
        }
        game.Restart(0);
    }

    playtest::Driver game{Options()};
};

TEST_P(CrowdingTest, NoTwoWorkersShareASpotAndNobodyHidesASeatedCustomer) {
    FillShop();
    playtest::Bot bot(game, playtest::Videos::OnOffer);
    for (double played = 0; played < kMinutes * 60; played += kSecondsApart) {
        bot.Play(kSecondsApart - kLooks * kLookEvery);
        std::vector<Floor> looks;
        for (int look = 0; look < kLooks; ++look) {
            looks.push_back(playtest::LookAtFloor(game));
            game.Wait(kLookEvery - kStillFor);
        }
        const std::string when = fmt::format("after {:.0f} s", played);
        for (const playtest::Pair& pair : playtest::HeldPairs(looks)) {
            const auto& [a, b] = pair;
            // Two who walk together are a matter of walking; one who stands has a spot.
            const bool oneStands = std::ranges::all_of(looks, [&](const Floor& look) {
                return std::ranges::any_of(playtest::ClosePairs(look), [&](const playtest::Pair& seen) {
                    return seen == pair && (seen.a->standing || seen.b->standing);
                });
            });
            EXPECT_FALSE(a->IsWorker() && b->IsWorker() && oneStands)
                << Where(*a) << " and " << Where(*b) << " " << when;
        }
        for (const auto& [who, chair] : playtest::HidingSeated(looks.front())) {
            ADD_FAILURE() << Where(*who) << " hides the customer in " << chair->Path() << " " << when;
        }
    }
}

std::string Describe(const testing::TestParamInfo<Watch>& info) {
    std::string size = info.param.size;
    size.replace(size.find('x'), 1, "By");
    const std::string seed = info.param.seed ? std::string("Seed") + info.param.seed : "";
    return (info.param.shop == Shop::Full ? "FullShop" : "FinishedShop") + size + seed;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CrowdingTest,
                         testing::Values(Watch{"720x1280", Shop::Full}, Watch{"720x1680", Shop::Full},
                                         Watch{"960x1280", Shop::Full}, Watch{"720x1280", Shop::Finished},
                                         Watch{"720x1680", Shop::Finished}, Watch{"960x1280", Shop::Finished},
                                         // The cashier bound for a stop of the director's round as he set out for
                                         // it; the waiter through the cleaner at the door litter; a stylist strolling
                                         // onto the cashier's spot at a coin.
                                         Watch{"720x1280", Shop::Finished, "3"},
                                         Watch{"720x1280", Shop::Finished, "24"},
                                         Watch{"960x1280", Shop::Finished, "5"}),
                         Describe);

/// Puts the preferences of a setup of the scenarios, and of those it includes, into the options.
void ReadSetup(const std::string& name, playtest::DriverOptions& options) {
    std::ifstream file(testing::ShippedAssets() + "/../tests/scenarios/setup/" + name);
    ASSERT_TRUE(file) << name;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> words = playtest::SplitLine(line);
        if (words.empty()) continue;
        if (words[0] == "include") ReadSetup(words[1], options);
        if (words[0] == "pref") options.prefs[words[1]] = words[2];
        if (words[0] == "pref-int") options.prefs[words[1]] = engine::ParseInt(words[2]);
    }
}

/// A customer who stands in a line or walks to her place in it.
bool InALine(const playtest::Sighting& person) {
    const auto* customer = person.who ? person.who->Get<Tourist>() : nullptr;
    return customer && customer->currentQueue;
}

// The full shop of tools/sheets/floor.states, Promoted 160 times, played by the bot for ten minutes at the chance
// where, as the barber queue stepped up twice in a row, two from its second row came to its turn one close behind the
// other, and the one behind kept at the other's shoulder for over a second rather than fall back.
TEST(CrowdingAtTheQueueTest, TwoWhoJoinOrStepUpInALineNeverKeepInEachOther) {
    auto options = playtest::DriverOptions::Parse({"--size", "720x1680", "--seed", "4", "--locale", "en_US"});
    ReadSetup("FullShop.setup", options);
    options.prefs["PlayerSilver"] = "48200";
    playtest::Driver game(options);
    const auto run = [&](std::vector<std::string> words) {
        ASSERT_EQ(playtest::RunCommand(game, words)["ok"], true) << words[0];
    };
    for (int tap = 0; tap < 160; ++tap) run({"tap", "BottomMenu/AdvertiseClick"});
    run({"wait", "35.6"});
    // Five looks a quarter of a second apart: a pair close in all of them stood in each other for over a second.
    constexpr size_t kLooks = 5;
    std::vector<playtest::Floor> looks;
    for (double played = 0; played < 10 * 60; played += 0.25) {
        playtest::Floor look = playtest::LookAtFloor(game);
        std::erase_if(look, [](const playtest::Sighting& person) { return !InALine(person); });
        looks.push_back(std::move(look));
        if (looks.size() > kLooks) looks.erase(looks.begin());
        if (looks.size() == kLooks) {
            for (const auto& [a, b] : playtest::HeldPairs(looks)) {
                ADD_FAILURE() << Where(*a) << " and " << Where(*b) << " after " << played << " s";
            }
        }
        run({"play", "0.15"});
    }
}

}  // namespace
}  // namespace crowding
