#include "demos/tasks/MutithreadingTests.h"

#include "data/BoolText.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using engine::log::Info;
using namespace std::chrono_literals;

int MutithreadingTests::TaskMethod(const std::string& name, int seconds) {
    Info("Task{} is running on a thread id {}. is thread pool thread:{}", name, Workers::ThreadId(),
         BoolText(Workers::IsPoolThread()));
    Workers::Sleep(std::chrono::seconds(seconds));
    return seconds * 42;
}

void MutithreadingTests::Start() {
    workers_.SubmitBoth(
        [] { return TaskMethod("First Task", 3); }, [] { return TaskMethod("Second Task", 2); },
        [](int first, int second) { Info("The first answer is {}, the second is {} ", first, second); });
    Workers::Sleep(4s);

    std::vector<std::future<int>> tasks;
    for (int counter = 0; counter < 4; ++counter)
        tasks.push_back(workers_.Submit([counter] { return TaskMethod(fmt::format("Task {}", counter), counter); }));
    while (!tasks.empty()) Info("A task has been completed with result {}.", workers_.TakeAny(tasks).get());

    Workers::Sleep(1s);
    Info("start end here");
}

void MutithreadingTests::Update() {
    if (engine::Input::WasAnyKeyPressed()) Info("prove not block main thread");
}
