/*
 * Loads the scene chosen in `ScenesManager` behind a progress bar, in a routine started at waking.
 * While the load runs, the shown percentage follows it and never goes back. Once the load is ready
 * it is still held, and the number counts up one by one to 100 before the scene is let in.
 */
#include "shell/startup/SceneLoading.h"

#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/ScenesManager.h"

namespace Varnik {
namespace {

constexpr int kComplete = 100;
constexpr int kPauseBelowDraw = 80;
constexpr float kPause = 0.02f;

}  // namespace

void SceneLoading::Awake() {
    progressTxt = node().Require<engine::Text>("Slider/MultilingualTxt");
    progress = node().Require<engine::Slider>("Slider");
    ShowProgress();
    StartRoutine(Load());
}

engine::Routine SceneLoading::Load() {
    // Made under the manager's node, which outlives the scenes, so the next loading screen finds
    // it by name and makes no second one.
    if (engine::Node& home = GameManager::Instance->node(); !home.Find("Resources")) {
        engine::Prefab("Prefabs/Resources").Instantiate(home).SetName("Resources");
    }
    co_await engine::EndOfFrame{};

    async = engine::World::Get().LoadSceneAsync(ScenesManager::Instance->CurrentScene);
    async->allowSceneActivation = false;
    while (async->progress < engine::SceneLoad::kReady) {
        toProgress = static_cast<int>(async->progress * kComplete);
        displayProgress = std::max(displayProgress, toProgress);
        ShowProgress();
        co_await engine::NextFrame{};
    }

    toProgress = kComplete;
    while (displayProgress < toProgress) {
        ++displayProgress;
        co_await engine::EndOfFrame{};
        ShowProgress();
        if (engine::Random::Int(1, 99) < kPauseBelowDraw) co_await engine::Seconds{kPause};
    }
    // If the manager has gone during the waits, the scene stays held back.
    if (GameManager::Instance) async->allowSceneActivation = true;
}

void SceneLoading::ShowProgress() {
    progressTxt->SetText(std::to_string(displayProgress) + "%");
    progress->SetValue(static_cast<float>(displayProgress) / kComplete);
}

}  // namespace Varnik
