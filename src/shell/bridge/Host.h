#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Service.h"

// What the game asks of the phone side of the app. Answers come back later as a message with one text to the node that
// holds `GameManager`, either "OnDebug" or "OnRewardGet".

class HostActivity : public engine::Service<HostActivity> {
public:
    virtual ~HostActivity() = default;

    virtual void requestConfig() = 0;
    virtual void loadSplashAd() = 0;
    virtual void loadRewardAd() = 0;
    virtual bool isRewardAdPlayable() = 0;
    /// Answered by "OnRewardGet" with a `RewardAdResult`.
    virtual void showRewardAd() = 0;
};

class HostAnalytics : public engine::Service<HostAnalytics> {
public:
    using Argument = std::variant<int32_t, int64_t, std::string>;

    virtual ~HostAnalytics() = default;

    virtual void Send(std::string_view method, std::vector<Argument> arguments) = 0;
};

/// The install-attribution service.
class Attribution : public engine::Service<Attribution> {
public:
    virtual ~Attribution() = default;

    virtual void Start(std::string_view appKey, std::string_view channel) = 0;
};

namespace RewardAdResult {
inline constexpr std::string_view kSuccess = "success";
inline constexpr std::string_view kFail = "fail";
inline constexpr std::string_view kSkip = "skip";
}  // namespace RewardAdResult
