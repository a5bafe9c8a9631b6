#pragma once

#include <deque>
#include <utility>

#include "shell/bridge/Host.h"

/// Plays the phone side on a desktop: it accepts every call, remembers the latest, and uses no network.
class StandInHost final : public HostActivity, public HostAnalytics, public Attribution {
public:
    struct Call {
        std::string name;
        std::vector<Argument> arguments;
    };

    /// The reply to reward videos from now on; empty when there is no video to play.
    std::string videoResult{RewardAdResult::kSuccess};

    /// The calls since this was last asked.
    std::deque<Call> TakeCalls() { return std::exchange(calls_, {}); }

    void requestConfig() override { Send("requestConfig", {}); }
    void loadSplashAd() override { Send("loadSplashAd", {}); }
    void loadRewardAd() override { Send("loadRewardAd", {}); }
    bool isRewardAdPlayable() override;
    void showRewardAd() override;
    void Send(std::string_view method, std::vector<Argument> arguments) override;
    void Start(std::string_view appKey, std::string_view channel) override;

private:
    std::deque<Call> calls_;
};
