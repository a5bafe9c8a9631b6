#include "demos/tasks/AsyncAwaitTest.h"

#include "data/BoolText.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Tween.h"

namespace {

using engine::log::Info;
using namespace std::chrono_literals;

constexpr float kMoveSeconds = 5;
constexpr float kScaleSeconds = 1;
constexpr int kTermsPerLoop = 10'000;

engine::Signal<bool> CompletionOf(engine::Tween tween, engine::Node& target, const char* message) {
    engine::Signal<bool> completion;
    tween.OnComplete({&target, [=] {
                          Info("{}", message);
                          completion.Complete(true);
                      }});
    return completion;
}

auto AfterDelay(std::chrono::milliseconds delay, int result) {
    return [=] {
        Workers::Sleep(delay);
        return result;
    };
}

}  // namespace

engine::Routine AsyncAwaitTest::MoveAndGrow() {
    co_await DoMoveTask({3, 3, 3});
    co_await DoScaleTask(2);
    co_await DoMoveTask({-3, -3, -3});
}

void AsyncAwaitTest::Update() {
    if (engine::Input::WasAnyKeyPressed()) Info(" show not blocked");
}

engine::Signal<bool> AsyncAwaitTest::DoMoveTask(Vector3 end) {
    const auto place = [this, from = PositionOf(node()), end](float t) { SetPosition(node(), from + end * t); };
    return CompletionOf(engine::tween::Value(node(), 0, 1, kMoveSeconds, place), node(), "move complete");
}

engine::Signal<bool> AsyncAwaitTest::DoScaleTask(float end) {
    return CompletionOf(engine::tween::Scale(node(), node().Scale().x + end, kScaleSeconds), node(), "scale complete");
}

void AsyncAwaitTest::simpleTask() {
    std::future<void> task = workers_.Submit([] {
        Workers::Sleep(2000ms);
        Info("Foo");
    });
    Info("task is Completed:{}", BoolText(Workers::IsCompleted(task)));
    task.get();
}

std::future<float> AsyncAwaitTest::LongRunningCalculate() {
    return workers_.Submit([] {
        float sum = 0;
        for (int i = 0; i < kTermsPerLoop; ++i) {
            Workers::ThrowIfCancelled();
            for (int j = 0; j < kTermsPerLoop; ++j)
                sum += std::sqrt(static_cast<float>(i)) * std::sqrt(static_cast<float>(j));
        }
        return sum;
    });
}

std::future<int> AsyncAwaitTest::GetAnswerToLife() { return Run(AfterDelay(5000ms, 42)); }

std::future<int> AsyncAwaitTest::asyncTest() { return workers_.Submit(AfterDelay(100ms, 1)); }
