// The game with nothing drawn.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/FinishedShop.h"
#include "bench/Meters.h"
#include "bench/WalkPrint.h"
#include "data/BeanManager.h"
#include "engine/scene/World.h"
#include "shop/GameContext.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/GuestQueue.h"
#include "shop/stations/HaircutServer.h"

namespace bench {
namespace {

/// One second of a player who confirms every haircut and picks up every coin.
void TradeForASecond(playtest::Driver& game) {
    while (!HaircutServer::Main().OpenBubbles().empty()) {
        static_cast<engine::Component&>(*HaircutServer::Main().OpenBubbles().front().bubble).OnPointerClick();
    }
    while (DropCoin* coin = CoinThrower::Instance->FindRandomCoin()) CoinThrower::Instance->RecycleCoin(*coin, false);
    game.Wait(1);
}

/// Six chairs busy and the queue full, with nothing drawn. It should run at least 500 times faster than real time.
void BusyShop(benchmark::State& state) {
    playtest::Driver game(AfterTutorial());
    const WalkPrint walks(game, "BusyShop");
    for (int chair = 100; chair <= 600; chair += 100) Varnik::BeanManager::Instance->SetAdornLv(chair, 1);
    TouristsManager::Instance->AddBonusGuest(1'000'000);
    for (int second = 0; second < 120; ++second) TradeForASecond(game);

    double spent = 0;
    for (auto _ : state) spent += ThreadSecondsOf([&] { TradeForASecond(game); });
    state.counters["timesRealTime"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    if (static_cast<double>(state.iterations()) < 500 * spent)
        state.SkipWithError("the busy shop runs slower than its target");
}
BENCHMARK(BusyShop)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// Plays an hour, and answers how many times faster than real time its frames ran. The bot's thinking is left out.
double SpeedOfAnHour(FinishedShop& shop) {
    double spent = 0;
    const double start = engine::Clock::Time();
    shop.game.playFrame = [&](engine::App& app) { spent += ThreadSecondsOf([&] { app.Tick(); }); };
    shop.Play(60);
    shop.game.playFrame = &engine::App::Tick;
    return (engine::Clock::Time() - start) / spent;
}

double ActiveNodes() { return static_cast<double>(engine::World::Get().Root().GetAll<engine::Node>().size()); }

/// At least 300 times real time, in the tenth hour as in the first, in under 80 MB that do not grow.
void TenHours(benchmark::State& state) {
    FinishedShop shop;
    const auto measureHour = [&](const std::string& hour) {
        state.counters["speed" + hour] = SpeedOfAnHour(shop);
        state.counters["heapMB" + hour] = HeapMegabytes();
        state.counters["nodes" + hour] = ActiveNodes();
    };
    for (auto _ : state) {
        measureHour("1");
        shop.Play(4 * 60);
        state.counters["heapMB5"] = HeapMegabytes();
        shop.Play(4 * 60);
        measureHour("10");
    }
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(TenHours)->Iterations(1)->Unit(benchmark::kSecond);

/// A second with this many customers, most of them strolling. Ten times as many may cost twelve times as much. Set
/// WALKS=1 to see whether a build moves everyone as another did, here and in the busy shop.
void Customers(benchmark::State& state) {
    FinishedShop shop;
    const WalkPrint walks(shop.game, fmt::format("Customers/{}", state.range()));
    TouristsManager& door = *TouristsManager::Instance;
    for (auto _ : state) {
        while (door.end() - door.begin() < state.range()) {
            door.CreateGuest();
            Tourist& newcomer = **std::prev(door.end());
            GameContext::ctx->barberServer->queue->RemoveItem(newcomer);
            door.GuestWanderThenLeave(newcomer);
        }
        TradeForASecond(shop.game);
    }
}
BENCHMARK(Customers)->Arg(40)->Arg(400)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
