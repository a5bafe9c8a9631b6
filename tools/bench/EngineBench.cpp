#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Allocations.h"
#include "bench/Meters.h"
#include "engine/App.h"
#include "engine/core/Random.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Sprite.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Snapshot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "support/Folders.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kForever = 1e6f;

/// A running engine with a camera on an empty floor.
struct Stage {
    Stage() { World::Get().Scene().AddChild("Camera").Add<Camera>(); }

    static Node& AddNode() {
        Node& node = World::Get().Scene().AddChild("Thing");
        node.SetPosition({Random::Float(-5, 5), Random::Float(-9, 9)});
        return node;
    }

    testing::TempFolder folder;
    App app{{.assetsFolder = folder.Path(), .saveFolder = folder.Path()}, {}};
};

class Swayer : public Component {
    void Update() override { node().SetLocalPosition(node().LocalPosition() + (Clock::Frame() & 32 ? step_ : -step_)); }

    Vec2 step_ = Random::InUnitCircle() * 0.01f;
};

class Waiter : public Component {
    void Start() override { StartRoutine(Wait()); }

    Routine Wait() {
        while (true) co_await NextFrame{};
    }
};

/// Joins an event when it starts, as each text of a list's entries joins the change of language.
class Listener : public Component {
public:
    void Start() override {
        (*event) += {this, [] {}};
    }

    Event<>* event = nullptr;
};

void AddMover() { Stage::AddNode().Add<Swayer>(); }
void AddTween() { tween::Move(Stage::AddNode(), {}, kForever); }
void AddRoutine() { Stage::AddNode().Add<Waiter>(); }

void AddSprite() {
    Node& node = Stage::AddNode();
    node.Add<Swayer>();
    node.Add<Sprite>().picture = FindPicture("Textures/Drops/Silver");
}

template <class F>
double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// "ratio" is a whole frame of 1,000 moving sprites over handing its triangles straight to SDL, both until painted.
/// It should be at most 1.15. The two take turns, so that other load on the machine falls on both.
void SpritesAgainstSdl(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 1000; ++i) AddSprite();
    Snapshot snapshot;
    Renderer& renderer = snapshot.GetRenderer();
    renderer.Render(stage.app);
    renderer.ReadPixel({});

    double throughScene = 0, straight = 0;
    for (auto _ : state) {
        throughScene += SecondsOf([&] {
            stage.app.Tick();
            renderer.Render(stage.app);
            renderer.ReadPixel({});
        });
        straight += SecondsOf([&] {
            renderer.Submit();
            renderer.ReadPixel({});
        });
    }
    state.counters["ratio"] = throughScene / straight;
}
BENCHMARK(SpritesAgainstSdl)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The engine's own share of such a frame, up to the triangles.
void SpritesOwnWork(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < state.range(); ++i) AddSprite();
    DrawList list;
    for (auto _ : state) {
        stage.app.Tick();
        stage.app.Draw(list);
    }
}
BENCHMARK(SpritesOwnWork)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

/// "allocations" should be 0, with sprites, tweens, routines and an interface all at work.
void SteadyFrame(benchmark::State& state) {
    Stage stage;
    stage.folder.Write("Hud.xml", R"(<Node><Canvas/><Node name="List"><Rect size="400 200"/><Clip/>
        <Image picture="Textures/UI/Card"/><Node name="Label"><Rect size="500 60"/><Text text="Hello 你好" outline="3"/></Node>
        </Node></Node>)");
    Prefab("Hud").Instantiate();
    for (int i = 0; i < 100; ++i) {
        for (const auto add : {AddSprite, AddTween, AddRoutine}) add();
    }
    DrawList list;
    const auto frame = [&] {
        stage.app.Tick();
        stage.app.Draw(list);
    };
    for (int i = 0; i < kFramesPerSecond; ++i) frame();

    const int64_t before = AllocationCount();
    for (auto _ : state) frame();
    const int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("a steady frame allocates");
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);

/// Ten times the things should take at most twelve times as long.
void Scaling(benchmark::State& state, void (*add)()) {
    Stage stage;
    for (int i = 0; i < state.range(); ++i) add();
    stage.app.Tick();
    for (auto _ : state) stage.app.Tick();
}

void Tenfold(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(Scaling, nodes, AddMover)->Apply(Tenfold);
BENCHMARK_CAPTURE(Scaling, tweens, AddTween)->Apply(Tenfold);
BENCHMARK_CAPTURE(Scaling, routines, AddRoutine)->Apply(Tenfold);

/// A list of `range(0)` entries, and one of `range(1)`, each joining one event as it starts: built, started in a frame
/// and destroyed, taking turns. "ratio" is the longer list's time over the shorter's; it should stay near the ratio of
/// their lengths, as work that grows with the square of the length would make it that ratio squared.
void ListStart(benchmark::State& state) {
    Stage stage;
    Event<> languageChanged;
    const auto start = [&](int64_t count) {
        Node& list = World::Get().Scene().AddChild("List");
        const double seconds = ThreadSecondsOf([&] {
            for (int64_t i = 0; i < count; ++i) list.AddChild("Entry").Add<Listener>().event = &languageChanged;
            stage.app.Tick();
        });
        list.Destroy();
        stage.app.Tick();
        return seconds;
    };
    CompareSizes(state, start);
}
BENCHMARK(ListStart)->Args({2000, 16'000})->Iterations(9)->Unit(benchmark::kMillisecond);

/// Destroying the children of one parent, each with a routine: the time should grow with their number.
void DestroyChildren(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        Node& parent = World::Get().Scene().AddChild("Parent");
        for (int64_t i = 0; i < state.range(); ++i) parent.AddChild("Child").Add<Waiter>();
        stage.app.Tick();
        state.ResumeTiming();
        parent.DestroyChildren();
        state.PauseTiming();
        parent.Destroy();
        stage.app.Tick();
        state.ResumeTiming();
    }
}
BENCHMARK(DestroyChildren)->Arg(1000)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
