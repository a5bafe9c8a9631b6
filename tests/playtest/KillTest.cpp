/*
 * Kills a shopping game at random moments and checks that the save left behind holds a purchase
 * together with its price, or neither. In each round a forked child plays and buys until a kernel
 * timer ends it, while the parent waits, opens the same save folder itself and compares what is
 * owned with the holdings of the first start. The rounds share one save folder, so purchases pile
 * up in it and the price is measured from the very first holdings.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <random>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "playtest/monkey/Holdings.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "support/Folders.h"

namespace playtest {
namespace {

using namespace Varnik;

constexpr int kKills = 20;

/// Has the kernel send this process SIGKILL at some moment within the next `seconds`.
void KillWithin(double seconds) {
    std::mt19937 chance(std::random_device{}());
    // The lower bound keeps the delay at 1000 ns or more, because a due time of zero would disarm
    // the timer instead of firing it.
    const auto nanoseconds = static_cast<long>(std::uniform_real_distribution(1e-6, seconds)(chance) * 1e9);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A timespec needs its nanoseconds below one billion: 1.5 s splits into 1 and 500'000'000. The
    // interval stays zero, so the timer fires once.
    const itimerspec due{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    timer_t timer{};
    // Leaving with a code rather than by a signal makes the parent's check for SIGKILL fail.
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &due, nullptr) != 0) _exit(1);
}

/// Buys decorations and styles in turn, and collects nothing, so that the balances only fall. The first purchase
/// shows how long one takes, and the kill is aimed at the second.
[[noreturn]] void ShopUntilKilled(const DriverOptions& options) {
    Driver driver(options);
    int purchases = 0;
    double purchaseSeconds = 0;
    const auto buy = [&](const std::string& window, const auto* row) {
        GuideManager::Instance->HideDialog();
        UIManagers::Instance->ShowWindow("", window, row);
        driver.Wait(0.2);
        const std::vector<engine::Node*> button = FindTargets(window + "/Button/Enable");
        // Without an enabled button nothing is tapped or counted, so the kill stays tied to a
        // second tap that has a button under it.
        if (const auto point = button.empty() ? std::nullopt : PressPointOf(*button.front())) {
            if (++purchases == 2) KillWithin(purchaseSeconds);
            const std::clock_t start = std::clock();
            Hand(driver).TapAt(*point);
            driver.Wait(0.15);
            purchaseSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        }
        UIManagers::Instance->HideAllWindow();
        driver.Wait(0.2);
    };

    const BeanManager& beans = *BeanManager::Instance;
    const DataManager& tables = *DataManager::Instance;
    for (int turn = 0; turn < 100; ++turn) {
        // Turn 0 tries 100 and 100, turn 12 tries 1300 and 100, turn 24 starts over at 100.
        const int decoration = 100 * (1 + turn % 24), style = 100 * (1 + turn % 12);
        if (const int level = beans.GetAdornLv(decoration); tables.GetAdorn(decoration, level + 1))
            buy("AdornInfoPanel", tables.GetAdorn(decoration, level));
        if (const int level = beans.GetHairLv(style); tables.GetHair(style, level + 1))
            buy("HairInfoPanel", tables.GetHair(style, level));
    }
    // Reached only when no kill came in all the turns; the plain exit then fails the parent's
    // check.
    _exit(1);
}

TEST(Kill, NeverPartsAPriceFromWhatItBought) {
    const testing::TempFolder save;
    const DriverOptions options = DriverOptions::Parse({"--save", save.Path()});
    DriverOptions rich = options;
    rich.prefs = {{"GUIDE", 18},
                  {"PlayerSilver", "900000000000"},
                  {"PlayerGold", "100000"},
                  {"PlayerPrestige", "1000000"},
                  {"JunkFirstShow", "True"}};
    // The comma keeps the temporary game alive until the holdings are read, and ends it before the
    // first fork.
    const Holdings first = (Driver(rich), Holdings::Now());

    Purse price;
    for (int kills = 0; kills < kKills; ++kills) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) ShopUntilKilled(options);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Driver driver(options);
        const Holdings now = Holdings::Now();
        const Purse earlier = std::exchange(price, now.PriceSince(first));
        ASSERT_EQ(driver.Log().ErrorCount(), 0);
        ASSERT_EQ(first.purse.silver - now.purse.silver, price.silver);
        ASSERT_EQ(first.purse.gold - now.purse.gold, price.gold);
        // The first purchase of a round is over before the timer is set, so the price must have
        // changed since the round before.
        ASSERT_NE(price, earlier) << "the first purchase was lost";
    }
}

}  // namespace
}  // namespace playtest
