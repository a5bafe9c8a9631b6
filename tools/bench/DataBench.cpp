#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Meters.h"
#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/store/Preferences.h"
#include "support/Folders.h"

namespace {

/// What the data layer needs of the engine, with the shipped tables and a fresh save.
struct DataServices {
    explicit DataServices(std::chrono::milliseconds syncInterval = engine::Preferences::kSyncInterval)
        : store(folder.Path(), syncInterval) {}

    testing::TempFolder folder;
    engine::Assets assets{testing::ShippedAssets()};
    engine::Device device;
    engine::Clock clock;
    engine::Random random{1};
    engine::Preferences store;
};

struct Managers {
    Varnik::DataManager tables;
    Varnik::BeanManager state;
    AchieveManager achievements;
};

/// From the second round on there is a full save to read.
void LoadTablesAndState(benchmark::State& run) {
    DataServices services;
    for (auto _ : run) Managers managers;
}
BENCHMARK(LoadTablesAndState)->Unit(benchmark::kMillisecond);

void LanguageLookup(benchmark::State& run) {
    DataServices services;
    Varnik::DataManager tables;
    std::vector<Language> rows;
    for (int id = 0; id < run.range(0); ++id)
        rows.push_back({.Key = fmt::format("key_{:05}", id), .English = "Upgrade"});
    tables.SetLanguages(rows);

    constexpr size_t kKeysAsked = 50;  // Spread over the whole table.
    size_t turn = 0;
    for (auto _ : run) {
        const std::string& key = rows[turn++ % kKeysAsked * rows.size() / kKeysAsked].Key;
        benchmark::DoNotOptimize(tables.GetLanguageTxt(key, SystemLanguage::English));
    }
}
BENCHMARK(LanguageLookup)->Arg(100)->Arg(10'000);

/// The commonest change: silver, its achievement and its daily task, committed.
void CollectACoin(benchmark::State& run) {
    DataServices services;
    Managers managers;
    managers.state.AddPlayerPrestige(100);
    for (auto _ : run) {
        managers.state.AddPlayerSilver(1);
        services.store.EndFrame();
    }
}
BENCHMARK(CollectACoin)->Unit(benchmark::kMicrosecond);

/// The same by the wall clock, since a frame held up by the disk would wait without using the processor: with the save
/// synced without a pause, where play syncs at most every five seconds, and never. Each sync copies the log into the
/// file and writes the last good save on another thread. "worstMs" should stay far below a frame's 16.7 ms.
void CollectACoinWithSyncs(benchmark::State& run, std::chrono::milliseconds syncInterval) {
    DataServices services(syncInterval);
    Managers managers;
    managers.state.AddPlayerPrestige(100);
    bench::Samples milliseconds;
    for (auto _ : run) {
        const auto start = std::chrono::steady_clock::now();
        managers.state.AddPlayerSilver(1);
        services.store.EndFrame();
        milliseconds.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    run.counters["meanMs"] = milliseconds.Mean();
    run.counters["p99.9Ms"] = milliseconds.Percentile(99.9);
    run.counters["worstMs"] = milliseconds.Percentile(100);
}
BENCHMARK_CAPTURE(CollectACoinWithSyncs, always, std::chrono::milliseconds{0})
    ->Iterations(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CollectACoinWithSyncs, never, std::chrono::hours{1})
    ->Iterations(10'000)
    ->Unit(benchmark::kMicrosecond);

void StoreInAFrameWithoutChanges(benchmark::State& run) {
    DataServices services;
    for (auto _ : run) services.store.EndFrame();
}
BENCHMARK(StoreInAFrameWithoutChanges);

}  // namespace
