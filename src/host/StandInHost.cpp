/*
 * Answers the host calls without a phone: each goes through Send into a bounded log, and a reward
 * video is a prefab with a timed bar. When the bar is full, the stored result is sent as a
 * message, just as if a video had ended.
 */
#include "host/StandInHost.h"

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace {

constexpr size_t kCallsKept = 1000;
constexpr float kVideoSeconds = 2;
constexpr std::string_view kReplyAddress = "GameManager";

}  // namespace

bool StandInHost::isRewardAdPlayable() {
    Send("isRewardAdPlayable", {});
    return !videoResult.empty();
}

void StandInHost::showRewardAd() {
    Send("showRewardAd", {});
    engine::Node& survivors = engine::World::Get().Survivors();
    engine::Node& video = engine::Prefab("Prefabs/Host/RewardVideo").Instantiate(survivors);
    // Keys stay taken until the reply clears this flag.
    engine::Input::Get().areKeysTaken = true;

    // The result is copied now, so changing videoResult during a video does not alter its reply.
    const auto reply = [&survivors, &video, result = videoResult] {
        video.Destroy();
        engine::Input::Get().areKeysTaken = false;
        survivors.Require(kReplyAddress).SendMessage("OnRewardGet", result);
    };
    auto& bar = video.Require<engine::Image>("Bar/Fill");
    engine::tween::Value(bar, 0, 1, kVideoSeconds, [&bar](float part) { bar.fill = part; })
        .SetEase(engine::Ease::Linear)
        .OnComplete({&video, [&video, reply] {
                         // The reply destroys the node whose bar this tween drives, so it is
                         // posted instead of being run inside the tween's own callback.
                         engine::Scheduler::Get().Post({&video, reply});
                     }});
}

void StandInHost::Send(std::string_view method, std::vector<Argument> arguments) {
    calls_.push_back({std::string(method), std::move(arguments)});
    // Calls arrive one at a time, so dropping one is enough: the 1001st pushes out the oldest.
    if (calls_.size() > kCallsKept) calls_.pop_front();
}

void StandInHost::Start(std::string_view /*appKey*/, std::string_view channel) {
    Send("startAttribution", {std::string(channel)});
}
