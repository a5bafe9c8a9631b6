#include <benchmark/benchmark.h>

#include "data/BeanManager.h"
#include "playtest/Driver.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/guests/TouristsManager.h"

namespace bench {
namespace {

/// One second of a player who confirms every haircut and picks up every coin.
void TradeForASecond(playtest::Driver& game) {
    while (!ChoosehairBubble::bubbleRecordDic.empty()) {
        static_cast<engine::Component&>(*ChoosehairBubble::bubbleRecordDic.front().bubble).OnPointerClick();
    }
    while (DropCoin* coin = CoinThrower::Instance->FindRandomCoin()) CoinThrower::Instance->RecycleCoin(*coin, false);
    game.Wait(1);
}

/// Six chairs busy and the queue full, with nothing drawn. It should run at least 500 times faster than real time.
void BusyShop(benchmark::State& state) {
    auto options = playtest::DriverOptions::Parse({});
    options.prefs["GUIDE"] = Varnik::BeanManager::kFinishedGuideStep;
    playtest::Driver game(options);
    for (int chair = 100; chair <= 600; chair += 100) Varnik::BeanManager::Instance->SetAdornLv(chair, 1);
    TouristsManager::Instance->AddBonusGuest(1'000'000);
    for (int second = 0; second < 120; ++second) TradeForASecond(game);

    for (auto _ : state) TradeForASecond(game);
    state.counters["timesRealTime"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(BusyShop)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
