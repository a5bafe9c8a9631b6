/*
 * Passes the game's requests for adverts, attribution and analytics on to the host services. A
 * reward video is a round trip: TryRewardAd checks that one can play and stops the music,
 * ShowRewardAd asks the host and keeps the callbacks in RewardAdHandler, and the reply comes in
 * through OnMessage to OnRewardGet, which restarts the music and runs the callback that matches.
 * Analytics events end in Send, which logs a standard exception instead of passing it on.
 */
#include "shell/bridge/SDK.h"

#include <array>

#include "data/Saturate.h"
#include "data/Tools.h"
#include "engine/core/Log.h"
#include "shell/SoundManager.h"
#include "shell/bridge/Host.h"
#include "shell/startup/GameManager.h"

namespace Varnik {
namespace {

using engine::Action;

// Where this is false, a video counts as loaded and ShowRewardAd grants the reward at once,
// without the host.
bool AsksTheHostForVideos() { return Tools::IsAndroid() && !GameManager::Instance->IsDebug; }

void RestartMusic() { SoundManager::Instance->PlayMusic(SoundManager::Instance->MusicClip); }

/// No fault of the analytics may reach the game.
template <class F>
void Quietly(F&& send) {
    try {
        send();
    } catch (const std::exception& fault) {
        engine::log::Info("e {}", fault.what());
    }
}

template <class... Args>
void Send(std::string_view method, const Args&... arguments) {
    // The argument list is built inside the lambda, so a failure while copying the values is
    // caught as well.
    Quietly([&] { HostAnalytics::Get().Send(method, {arguments...}); });
}

template <class... Args>
void SendOnAndroid(std::string_view method, const Args&... arguments) {
    if (Tools::IsAndroid()) Send(method, arguments...);
}

}  // namespace

void SDK::TryRewardAd(const Action& start, const Action& complete, const Action& cancel, const Action& error) {
    if (!IsRewardAdLoaded()) return;
    start();
    SoundManager::Instance->StopPlay();
    ShowRewardAd(complete, cancel, error);
}

// The click is reported before the check for a video, so it counts even when none can play.
void SDK::OfferRewardAd(const AdSite& site, const Action& start, const Action& complete, const Action& failed) {
    qx_ad_button_click(site);
    TryRewardAd(start, complete, failed, failed);
}

bool SDK::IsRewardAdLoaded() const { return !AsksTheHostForVideos() || HostActivity::Get().isRewardAdPlayable(); }

void SDK::ShowRewardAd(const Action& onReward, const Action& onCancel, const Action& onError) {
    if (!AsksTheHostForVideos()) {
        RestartMusic();
        onReward();
        return;
    }
    HostActivity::Get().showRewardAd();
    // The callbacks are captured by copy because the reply comes after this method has returned. A
    // result other than these three runs none of them.
    RewardAdHandler = {this, [=](std::string_view result) {
                           if (result == RewardAdResult::kSuccess) onReward();
                           if (result == RewardAdResult::kFail) onError();
                           if (result == RewardAdResult::kSkip) onCancel();
                       }};
}

void SDK::OnRewardGet(std::string_view result) {
    RestartMusic();
    // The handler is taken out before it runs, so a callback may start another video without its
    // new handler being wiped afterwards.
    std::exchange(RewardAdHandler, nullptr)(result);
}

void SDK::OnMessage(std::string_view name, std::string_view text) {
    if (name == "OnRewardGet") OnRewardGet(text);
}

void SDK::LoadSplashAd() {
    if (Tools::IsAndroid()) HostActivity::Get().loadSplashAd();
}

// Unlike showing, loading is asked of the host in debug mode too.
void SDK::LoadRewardAd() {
    if (Tools::IsAndroid()) HostActivity::Get().loadRewardAd();
}

bool SDK::StartAttribution(std::string_view channel) {
    if (!Tools::IsMobile()) return false;
    // NOLINTNEXTLINE(bugprone-branch-clone): the keys are alike until a build sets them.
    Attribution::Get().Start(Tools::IsAndroid() ? ATTRIBUTION_KEY_ANDROID : ATTRIBUTION_KEY_IOS, channel);
    return true;
}

void SDK::qx_init_info(int64_t silver, int64_t prestige, int64_t gold) {
    // The event is named by __func__, so renaming one of these methods changes what the analytics
    // receive.
    SendOnAndroid(__func__, silver, prestige, gold);
}
void SDK::qx_houyuan() { Send(__func__); }
void SDK::qx_jiesuo_shebei(Text equipment) { Send(__func__, equipment); }
void SDK::qx_jialiao_shebei(Text equipment) { Send(__func__, equipment); }
void SDK::qx_shouqu_shebei(Text equipment) { Send(__func__, equipment); }
void SDK::qx_mainTask(int id) { Send(__func__, id); }
void SDK::qx_xinshou(Text step) { Send(__func__, step); }
void SDK::qx_faxing(Text hairStyle, int level) { SendOnAndroid(__func__, hairStyle, level); }
void SDK::qx_wanfa(Text feature, int level) { SendOnAndroid(__func__, feature, level); }
void SDK::qx_yuangong(Text employee, int level) { SendOnAndroid(__func__, employee, level); }
void SDK::qx_zhuangshi(Text decoration, int level) { SendOnAndroid(__func__, decoration, level); }

void SDK::qx_zhanjia(int producingArea) {
    static constexpr std::array kAreas{"许愿池", "设备产出"};
    // The name is spelled out because __func__ inside the lambda would give the lambda's own. An
    // index other than 0 or 1 makes at() throw before Send is entered, hence the outer Quietly:
    // the event is dropped and the fault logged.
    Quietly([&] { Send("qx_zhanjia", std::string(kAreas.at(producingArea))); });
}

void SDK::qx_ad_button_click(const AdSite& site) {
    SendOnAndroid(__func__, site.type, site.positionType, site.position);
}
void SDK::qx_ad_show(const AdSite& site) { SendOnAndroid(__func__, site.type, site.positionType, site.position); }

void SDK::qx_ad_show_end(const AdSite& site, Text result) {
    SendOnAndroid(__func__, site.type, site.positionType, site.position, result);
}

void SDK::qx_get_coins(Text currency, Text method, int64_t amount) {
    // An amount of 3000000000 goes out as 2147483647, whereas qx_init_info sends its 64-bit values
    // whole.
    SendOnAndroid(__func__, currency, method, SaturateToInt(amount));
}
void SDK::qx_cost_coins(Text currency, Text item, int64_t cost) {
    SendOnAndroid(__func__, currency, item, SaturateToInt(cost));
}

}  // namespace Varnik
