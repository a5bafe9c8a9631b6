/*
 * Turns an errand's wish for a target into taps, key presses and waits, during which the driver
 * runs the game on. Targets given by name are polled until they appear and then go the same way as
 * nodes: a reachable one is tapped, an unreachable one is remembered and refused for three
 * seconds. A successful tap is counted and followed by a wait that keeps a human pace.
 */
#include "playtest/bot/Player.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/floor/Camera.h"
#include "playtest/Targets.h"
#include "shell/CanvasM.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kFramesPerTap = kFramesPerSecond / 3;
constexpr int kFramesPerLook = 5;
constexpr double kRetrySeconds = 3;
constexpr float kWideView = 13, kWheelStepsOut = -20;

}  // namespace

bool Player::Tap(Node& node) {
    // Misses are dropped once they are due for another try or their node is gone.
    std::erase_if(misses_, [](const Miss& miss) { return !miss.node || miss.retryAt <= Clock::Time(); });
    const Ref<Node> target = node;
    if (std::ranges::find(misses_, target, &Miss::node) != misses_.end()) return false;

    const std::optional<Vec2> point = hand_.Reach(node);
    if (!point) {
        misses_.push_back({target, Clock::Time() + kRetrySeconds});
        return false;
    }
    // Fixed before the tap, so that the frames the tap itself takes count towards the third of a
    // second.
    const int64_t nextTap = Clock::Frame() + kFramesPerTap;
    hand_.TapAt(*point);
    ++taps_;
    driver_.Frames(nextTap - Clock::Frame());
    return true;
}

bool Player::Tap(std::string_view target) {
    return TapWhenFound([target] {
        const std::vector<Node*> found = FindTargets(target);
        return found.empty() ? nullptr : found.front();
    });
}

bool Player::TapWhenFound(const std::function<Node*()>& find) {
    Node* found = nullptr;
    return Await([&] { return (found = find()) != nullptr; }) && Tap(*found);
}

void Player::PressBack() {
    hand_.Press(Key::Escape);
    Pause();
}

void Player::ZoomOut() {
    if (Camera::Main->viewSize >= kWideView) return;
    Input::Get().MoveMouse({0, 0});
    hand_.Wheel(kWheelStepsOut);
}

void Player::Pause() { driver_.Frames(kFramesPerTap); }

// The condition is tested before the clock, so one that holds already costs no frame, and one that
// comes true during the last wait still counts.
bool Player::Await(const std::function<bool()>& condition, double seconds) {
    for (const double end = Clock::Time() + seconds; !condition(); driver_.Frames(kFramesPerLook)) {
        if (Clock::Time() >= end) return false;
    }
    return true;
}

// With `OnlyDemanded`, videos are welcome only until the main task that counts them is finished.
bool Player::WatchesVideos() const {
    if (TakesEveryOffer()) return true;
    const auto& beans = *Varnik::BeanManager::Instance;
    const auto* task = Varnik::DataManager::Instance->FindMainTask(beans.GetCurrentMainTask());
    return task && (task->Kind() == MainTaskType::E || task->Kind() == MainTaskType::F) &&
           !beans.GetMainTaskFinish(task->ID);
}

Node* Player::FindOnCanvas(std::string_view path) {
    Node* found = Varnik::CanvasM::Instance->node().Find(path);
    return found && found->IsActive() ? found : nullptr;
}

}  // namespace playtest
