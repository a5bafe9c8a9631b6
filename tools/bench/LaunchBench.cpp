#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Snapshot.h"
#include "support/Folders.h"

namespace bench {
namespace {

/// From a new save to the painted loading screen, without the graphics driver's start. It should be under 0.3 s.
void LaunchToLoadingScreen(benchmark::State& state) {
    const testing::TempFolder save;
    engine::Snapshot snapshot;
    std::optional<Game> game;
    for (auto _ : state) {
        game.emplace(engine::AppConfig{.assetsFolder = testing::ShippedAssets(), .saveFolder = save.Path()});
        game->App().Tick();
        state.PauseTiming();
        engine::Renderer& renderer = snapshot.GetRenderer();
        state.ResumeTiming();
        renderer.Render(game->App());
        renderer.ReadPixel({});
    }
    game->Quit();
}
BENCHMARK(LaunchToLoadingScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
