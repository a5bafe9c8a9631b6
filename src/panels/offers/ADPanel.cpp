/*
 * Presents one advertising offer and grants its reward after the video. UpdateUI stores the row,
 * which the button and the video handlers read later, and draws the gift for a MuchRich offer.
 * That amount stays in TipsNum, so the player is paid the number that was shown. On completion the
 * view is counted, any working time is set, the silver or the buff is given, and the task and
 * event systems are told.
 */
#include "panels/offers/ADPanel.h"

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "panels/offers/OfferBuff.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/widgets/Multilingual.h"
#include "shop/tips/XiaoFeiPanelController.h"

using namespace Varnik;

namespace {

// A WorkTime with this value leaves the offer's show time untouched.
constexpr int kNoWorkTime = -1;

AdSite SiteOf(const Advertising& offer) { return {offer.Name, offer.Name, offer.Name}; }

int64_t DrawGift(const Advertising& offer) {
    const int level = BeanManager::Instance->GetAdvertisingLV(offer.Group);
    // Rate is a list here, and each draw takes one entry at random.
    const int64_t rate = engine::ParseLong(CollectionExtensions::Random(engine::Split(offer.Rate)));
    // Levels count from 1 and list entries from 0, so level 1 reads the first. A level outside the
    // list makes `at` throw.
    const int64_t percent = engine::ParseLong(engine::Split(offer.Percent).at(level - 1));
    // A plain product with no division by 100: a rate of 3, a tip rate of 10 and an entry of 2
    // give 60.
    return rate * XiaoFeiPanelController::GetTipEaringRate() * percent;
}

}  // namespace

void ADPanel::Init() {
    Title = node().Require<Multilingual>("Title");
    InfoTxt = node().Require<Multilingual>("Info/InfoTxt");
    Info2 = node().Require<Multilingual>("Info2");
    Multiply = node().Require<Multilingual>("MessageBg_small/Multiply");
    Number = node().Require<Multilingual>("MessageBg_small/Image_1/MultilingualTxt/Number");
    Tips = node().Require<Multilingual>("Tips");
    Confirm = node().Require<engine::Button>("Confirm");
    Cancel = node().Require<engine::Button>("Cancel");
    BigMessageBg = node().Require("MessageBg_big");
    SmallMessageBg = node().Require("MessageBg_small");

    HidePictures();
    Confirm->onClick += {this, &ADPanel::OnConfirmClick};
    Cancel->onClick += {this, &Windows::Close};
}

void ADPanel::UpdateUI() {
    advertising = &RowArgument<Advertising>();
    if (advertising->Group == OfferGroup::MuchRich) TipsNum = DrawGift(*advertising);

    Title->SetKey(advertising->Name);
    ShowDescription();
    ShowPicture();
    const int watched = BeanManager::Instance->GetAdvertisingClick(advertising->Group);
    // Shows how many views remain: with LvUpdate at 5 and 2 watched, it is 3.
    Tips->SetKey({advertising->Description3, advertising->LvUpdate - watched});
}

void ADPanel::ShowDescription() {
    const Advertising& offer = *advertising;
    // WorkTime is in seconds and the division drops the rest, so 90 shows as 1 minute.
    const int minutes = offer.WorkTime / 60;
    // These three groups get a first line without rate and minutes, and only they can have a
    // second one.
    const bool multipliesEarnings =
        offer.Group != OfferGroup::MuchRich && offer.Group != OfferGroup::XianShi && offer.Group != OfferGroup::MeiRong;
    InfoTxt->SetKey(multipliesEarnings ? Phrase(offer.Description1, Phrase::Literal(offer.Rate), minutes)
                                       : Phrase(offer.Description1));

    // The text "-1" in the row means that there is no second line.
    const bool hasSecondLine = !multipliesEarnings && offer.Description2 != "-1";
    Info2->node().SetActive(hasSecondLine);
    if (hasSecondLine) Info2->SetKey({offer.Description2, offer.AddTime, minutes});
}

void ADPanel::ShowPicture() {
    HidePictures();  // An opening may cut the last closing short.
    // The row names its frame by node name; any other name than the big one's selects the small
    // frame.
    if (advertising->Background == BigMessageBg->Name()) {
        BigMessageBg->SetActive(true);
    } else {
        const bool isGift = advertising->Group == OfferGroup::MuchRich;
        SmallMessageBg->SetActive(true);
        Multiply->node().SetActive(true);
        // A gift's Rate is a list to draw from, so "X?" stands in its place; a Rate of "2" shows
        // as "X2".
        Multiply->SetKey(Phrase::Literal(isGift ? "X?" : "X" + advertising->Rate));
        if (isGift) Number->SetKey(TipsNum);
    }
    node().Require(advertising->Image).SetActive(true);
}

void ADPanel::HidePictures() {
    for (const auto& frame : {BigMessageBg, SmallMessageBg}) {
        frame->SetActive(false);
        // The children are hidden one by one too, or a frame shown again would bring back the
        // pictures of the previous offer.
        for (engine::Node* child : frame->Children()) child->SetActive(false);
    }
}

void ADPanel::OnConfirmClick() {
    SDK::Instance->OfferRewardAd(SiteOf(*advertising), {this, &ADPanel::RewardVideoStartHandler},
                                 {this, &ADPanel::OnRewardVideoCompleted}, {this, &ADPanel::RewardVideoFailedhandler});
}

void ADPanel::RewardVideoStartHandler() { SDK::qx_ad_show(SiteOf(*advertising)); }

void ADPanel::RewardVideoFailedhandler() { SDK::qx_ad_show_end(SiteOf(*advertising), "failed"); }

void ADPanel::OnRewardVideoCompleted() {
    const Advertising& offer = *advertising;
    BeanManager& state = *BeanManager::Instance;
    SDK::qx_ad_show_end(SiteOf(offer), "success");
    state.AddAdvertisingClick(offer.Group, 1);
    // The end is counted from the moment the video is completed, not from when the window opened.
    if (offer.WorkTime != kNoWorkTime)
        state.SetShowTime(offer.Group, engine::Clock::Now() + std::chrono::seconds(offer.WorkTime));

    if (offer.Group == OfferGroup::MuchRich) {
        state.AddPlayerSilver(TipsNum);
        // Starts at the Confirm button, so it comes before the window is closed below.
        CanvasM::Instance->FlyReward(CurrencyCode::Silver, Confirm->node(), TipsNum);
        SDK::qx_get_coins("silver", offer.Name, TipsNum);
    } else if (const OfferBuff* buff = OfferBuff::Find(offer.Group)) {
        // Reached only by offers other than the gift; a group without a buff gets nothing at this
        // step.
        buff->SwitchOn();
    }

    // The window may have been closed while the video ran.
    if (IsShow) Close();
    // Progress and notice follow for every completed video, whatever the offer gave.
    state.AddMainTaskProgress(1, MainTaskType::F);
    GameEvents::OnNotify(Notify::LookAD, {"LookAD", 1});
}
