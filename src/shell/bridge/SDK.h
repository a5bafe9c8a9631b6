#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Varnik {

/// How the analytics name a place that offers a reward video.
struct AdSite {
    std::string type, positionType, position;
};

/// The game's only door to the phone side: reward videos, the splash advert and analytics.
class SDK : public engine::Component {
public:
    static inline engine::Ref<SDK> Instance;

    /// Plays a reward video; when there is none to play, no callback runs. Only `complete` should grant anything.
    void TryRewardAd(const engine::Action& start, const engine::Action& complete, const engine::Action& cancel,
                     const engine::Action& error);
    /// The same for a menu's button: it reports the click, and both a cancel and an error count as `failed`.
    void OfferRewardAd(const AdSite& site, const engine::Action& start, const engine::Action& complete,
                       const engine::Action& failed);

    bool IsRewardAdLoaded() const;
    void ShowRewardAd(const engine::Action& onReward, const engine::Action& onCancel, const engine::Action& onError);
    /// The host's reply to a video.
    void OnRewardGet(std::string_view result);
    static void LoadSplashAd();
    static void LoadRewardAd();
    /// Starts the install-attribution service with this platform's key; false where it has none.
    static bool StartAttribution(std::string_view channel);

    // Analytics. Their values are never translated, and amounts saturate at 32 bits.

    using Text = const std::string&;
    static void qx_init_info(int64_t silver, int64_t prestige, int64_t gold);
    static void qx_houyuan();                       // The back yard was unlocked.
    static void qx_jiesuo_shebei(Text equipment);   // A machine was bought,
    static void qx_jialiao_shebei(Text equipment);  // started,
    static void qx_shouqu_shebei(Text equipment);   // or emptied.
    static void qx_zhanjia(int producingArea);      // A product went on the shelf.
    static void qx_mainTask(int id);
    static void qx_xinshou(Text step);  // A tutorial step.
    static void qx_ad_button_click(const AdSite& site);
    static void qx_ad_show(const AdSite& site);
    static void qx_ad_show_end(const AdSite& site, Text result);
    static void qx_get_coins(Text currency, Text method, int64_t amount);
    static void qx_cost_coins(Text currency, Text item, int64_t cost);
    static void qx_faxing(Text hairStyle, int level);
    static void qx_wanfa(Text feature, int level);
    static void qx_yuangong(Text employee, int level);
    static void qx_zhuangshi(Text decoration, int level);

private:
    void Awake() override { Instance = this; }
    void OnMessage(std::string_view name, std::string_view text) override;

    engine::Callback<std::string_view> RewardAdHandler;
};

}  // namespace Varnik
