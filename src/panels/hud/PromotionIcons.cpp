/*
 * Turns taps on the promotion button into extra customers, and a video into a run of automatic
 * taps. PromotionTapIcon counts taps up to the level's ClickNum, then WinCustomer adds a guest and
 * starts the count again. PromotionVideoIcon starts the automatic run, keeps the cool-down and
 * raises the promotion's level as prestige grows. The two reach each other through
 * MenuIcon::Instance, so both must have woken before either shows a level.
 */
#include "panels/hud/PromotionIcons.h"

#include <array>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Utils.h"
#include "data/config/TableChecks.h"
#include "engine/rig/RigImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/DialogPanel.h"
#include "shop/GameContext.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/GuestQueue.h"
#include "shop/stations/Server.h"
#include "shop/visitors/XuanchuanQiQiuRen.h"

using namespace Varnik;
using engine::Clock;

namespace {

constexpr std::array AdvertiseSkin{"chuandan", "zhaopai", "dianshi", "wangluo"};
const AdSite kVideoSite{"宣传x15", "宣传x15", "宣传x15"};

constexpr int kFullQueue = 10;
constexpr int kFreeVideoUsed = 100;
constexpr float kPromotersSeconds = 15;

// Throws if no button of that name has woken yet, or if it is of another kind.
PromotionTapIcon& TapButton() { return dynamic_cast<PromotionTapIcon&>(*MenuIcon::Instance.at("AdvertiseClick")); }
PromotionVideoIcon& VideoButton() { return dynamic_cast<PromotionVideoIcon&>(*MenuIcon::Instance.at("Advertise")); }

/// Unlike the other kinds of main task, these count only while it is their turn.
void CountIfCurrentTask(MainTaskType kind) {
    const MainTask* task = DataManager::Instance->FindMainTask(BeanManager::Instance->GetCurrentMainTask());
    // The lookup can come back null, in which case nothing is counted.
    if (task && task->Kind() == kind) BeanManager::Instance->AddMainTaskProgress(1, kind);
}

void RaiseLevelWithPrestige() {
    BeanManager& state = *BeanManager::Instance;
    const std::vector<Advertise>& levels = DataManager::Instance->GetAllAdvertise();
    // One pass can climb several levels, one for each row, if the rows are in order of level. From
    // level 1 with prestige enough for rows 2 and 3, row 1 is skipped, row 2 gives level 2 and row
    // 3 gives level 3.
    for (const Advertise& row : levels) {
        const int level = state.GetAdvertiseLV();
        if (level >= std::ssize(levels)) return;
        if (level >= row.Level || state.GetPlayerPrestige() < row.PrestigeClaim) continue;
        state.SetAdvertiseLV(level + 1);
        state.SaveAdvertiseBean();
    }
}

/// A full line wants no more customers: says so from that button.
bool RefuseIfQueueIsFull(const MenuIcon& icon) {
    if (GameContext::ctx->barberServer->queue->QueueCount() < kFullQueue) return false;
    icon.Open("DialogPanel", DialogPanel::Texts::Keys("key_dialogtitle,key_paiduiman"));
    // True even when the dialog gave way to another window, so the press is dropped either way.
    return true;
}

}  // namespace

const Advertise& MenuIcon::CurrentPromotion() {
    return DataManager::Instance->GetAdvertise(BeanManager::Instance->GetAdvertiseLV());
}

// The handlers belong to the video button whoever calls this, because the confirmation window has
// closed by the time they run.
void MenuIcon::AdvertiseADClick() {
    PromotionVideoIcon* icon = &VideoButton();
    SDK::Instance->OfferRewardAd(kVideoSite, {icon, &PromotionVideoIcon::OnAdStartHandler},
                                 {icon, &PromotionVideoIcon::OnAdvertiseADClick},
                                 {icon, &PromotionVideoIcon::OnAdFailedHandler});
}

void PromotionTapIcon::Awake() {
    MenuIcon::Awake();
    const std::vector<Advertise>& levels = DataManager::Instance->GetAllAdvertise();
    for (size_t row = 0; row < levels.size(); ++row) {
        // Each row is checked on waking, so a level without a skin is reported now and not when
        // ShowLevel looks it up by Level - 1.
        if (levels[row].Level > std::ssize(AdvertiseSkin)) {
            RefuseRow(TableFile<Advertise>(), row + 1, "Level",
                      fmt::format("the promotion button has skins for {} levels only", AdvertiseSkin.size()));
        }
    }
    ClickProgressBg = node().Require<engine::Image>("FilledImgBg");
    ClickProgress = node().Require<engine::Image>("FilledImgBg/FilledImg");
    AdvertiseClickIconSpine = node().Require<engine::RigImage>();
    AdvertiseClickFinishSpine = node().Require<engine::RigImage>("ClickFinish");
    AdvertiseClickSpine = node().Require<engine::RigImage>("ClickSpine");
    AdvertiseClickSpine->onComplete += {this, &PromotionTapIcon::ClickSpineComplete};
    ClickProgressBg->node().SetActive(false);
}

void PromotionTapIcon::Update() {
    // Automatic taps come before the base class's work and go on until the last customer is won.
    if (AutoTotalNum >= 1) AutoTap();
    MenuIcon::Update();
}

void PromotionTapIcon::ShowLevel(const Advertise& promotion) {
    const std::string_view skin = AdvertiseSkin.at(promotion.Level - 1);
    ClickNum = static_cast<float>(promotion.ClickNum);
    AdvertiseClickIconSpine->SetSkin(skin);
    AdvertiseClickIconSpine->Loop("animation");
    AdvertiseClickFinishSpine->SetSkin(skin);
    AdvertiseClickFinishSpine->node().SetActive(false);
}

void PromotionTapIcon::Press() {
    GuideManager& guide = *GuideManager::Instance;
    // During the tutorial the button is dead until the step at which the styles window is to be
    // closed.
    if (guide.RunGuide && guide.GuideStep() < TutorialStep::CloseStyles) return;
    guide.HideFigner();
    if (!RefuseIfQueueIsFull(*this)) OnAdvertiseClick();
}

void PromotionTapIcon::OnAdvertiseClick() {
    ++Clicked;
    ClickProgressBg->node().SetActive(true);
    // With ClickNum at 20, the fifth tap fills a quarter. The cap holds the bar at full if
    // ShowLevel lowers ClickNum below the taps already counted.
    ClickProgress->fill = std::min(Clicked / ClickNum, 1.0f);

    CountIfCurrentTask(MainTaskType::C);
    GameManager::OnNotify(Notify::ClickAdvertise, {"AdvertiseClick", 1});
    // The flag is cleared as the animation starts, so quick taps do not restart it while it is
    // still clear.
    if (std::exchange(complete, false)) AdvertiseClickSpine->Play("animation");
    if (Clicked >= ClickNum) WinCustomer();

    GuideManager& guide = *GuideManager::Instance;
    // A tap that won the customer has already moved the step on in WinCustomer, so only taps with
    // more to follow get past this.
    if (!guide.IsAtStep(TutorialStep::TapPromotion)) return;
    SDK::qx_xinshou("dianjixuanchuan");
    guide.SetClickNum(static_cast<int>(ClickNum - Clicked));
    guide.DoGuide({.target = AdvertiseClickIconSpine.Get(), .showDialog = false});
}

void PromotionTapIcon::WinCustomer() {
    // AutoTotalNum counts customers, not taps: 15 customers at 20 taps each take 300 automatic
    // taps. Reaching 0 gives the button back to the player.
    if (AutoTotalNum >= 1) SetAutoTaps(AutoTotalNum - 1);
    Clicked = 0;
    ClickProgressBg->node().SetActive(false);
    AdvertiseClickFinishSpine->node().SetActive(true);
    AdvertiseClickFinishSpine->Play("animation");
    TouristsManager::Instance->AddBonusGuest(1);

    GuideManager& guide = *GuideManager::Instance;
    if (!guide.IsAtStep(TutorialStep::TapPromotion)) return;
    guide.StopGuide();
    guide.SetGuideStep(TutorialStep::Farewell);
}

void PromotionTapIcon::AutoTap() {
    AutoDelta += engine::kFrameTime;
    // The wait shrinks as ClickNum grows, 0.05 for 20 taps, so a customer takes about the same
    // time at each level. At most one tap is made per update.
    if (AutoDelta <= 1 / ClickNum) return;
    AutoDelta = 0;
    // Calls the tap itself and not Press, so neither the tutorial's step nor a full queue stops a
    // run that has begun.
    OnAdvertiseClick();
}

void PromotionTapIcon::SetAutoTaps(int customers) {
    AutoTotalNum = customers;
    const bool runs = customers >= 1;
    button->interactable = !runs;
    AdvertiseClickIconSpine->grey = runs;
    // Drops the part of a wait left over, so that the next run starts from a full one.
    if (!runs) AutoDelta = 0;
}

void PromotionVideoIcon::Awake() {
    MenuIcon::Awake();
    CDTimeTxt = node().Require<Multilingual>("Timer");
    GameManager::Instance->DataModifyHandle += {this, &PromotionVideoIcon::DatasModify};
}

void PromotionVideoIcon::Start() {
    // Left until Start because it reaches the tap button through MenuIcon::Instance, which the
    // buttons fill in Awake.
    ShowPromotionLevel();
    SetCoolDown(BeanManager::Instance->GetAdvertiseCDTime());
}

void PromotionVideoIcon::Update() {
    if (InCd) CountDown();
    MenuIcon::Update();
}

bool PromotionVideoIcon::IsUnlocked() const { return BeanManager::Instance->AdornUnLocked(AdornGroups::ThirdChair); }

void PromotionVideoIcon::DatasModify(Bean bean, const std::string&) {
    // Prestige only raises the saved level; the skin and the label follow when the Advertise
    // change is announced.
    if (bean == Bean::PlayerPrestige) RaiseLevelWithPrestige();
    if (bean == Bean::Advertise) ShowPromotionLevel();
}

void PromotionVideoIcon::ShowPromotionLevel() {
    const Advertise& promotion = CurrentPromotion();
    TapButton().ShowLevel(promotion);
    VideoButton().node().Require<Multilingual>("Label").SetKey(Phrase::Literal("×") + promotion.Number);
}

void PromotionVideoIcon::Press() {
    GuideManager& guide = *GuideManager::Instance;
    BeanManager& state = *BeanManager::Instance;
    if (guide.RunGuide || InCd) return;
    guide.HideFigner();
    guide.ForgetSubject(node());

    if (!IsUnlocked()) {
        ExplainLock(DataManager::Instance->GetAdorns(AdornGroups::ThirdChair)->at(1).Name);
    } else if (state.FirstAD15 == 0) {
        SDK::qx_xinshou("shangyehua");
        // The first press is free: it is marked as used and saved before the reward, then runs the
        // handler that a finished video runs, with no confirmation and no check of the queue.
        state.FirstAD15 = kFreeVideoUsed;
        state.SaveBean();
        guide.HideDialog();
        OnAdvertiseADClick();
    } else if (!RefuseIfQueueIsFull(*this)) {
        OpenFromTheBar("", "AdvertiseClickPanel");
    }
}

void PromotionVideoIcon::OnAdStartHandler() { SDK::qx_ad_show(kVideoSite); }

void PromotionVideoIcon::OnAdFailedHandler() { SDK::qx_ad_show_end(kVideoSite, "failed"); }

void PromotionVideoIcon::OnAdvertiseADClick() {
    const Advertise& promotion = CurrentPromotion();
    BeanManager& state = *BeanManager::Instance;
    SDK::qx_ad_show_end(kVideoSite, "success");

    SetCoolDown(Clock::Now() + std::chrono::seconds(promotion.CdTime));
    // Has to follow SetCoolDown, which hands the end of the wait to BeanManager.
    state.SaveAdvertiseBean();
    TapButton().SetAutoTaps(promotion.Number);

    CountIfCurrentTask(MainTaskType::E);
    state.AddMainTaskProgress(1, MainTaskType::F);
    GameManager::OnNotify(Notify::LookAD, {"LookAD", 1});
    XuanchuanQiQiuRen::Instance->Show(kPromotersSeconds);
}

/// Shows the time that is left until `end`, or makes the button usable if there is none.
void PromotionVideoIcon::SetCoolDown(engine::DateTime end) {
    const engine::TimeSpan remaining = end - Clock::Now();
    // An end that has passed, or a blank one, counts as no wait, and the stored time is then
    // cleared. This is how Start copes with a wait that ran out while the game was closed.
    InCd = remaining > engine::TimeSpan::zero();
    CDTime = InCd ? end : engine::DateTime{};
    BeanManager::Instance->SetAdvertiseCDTime(CDTime);

    button->interactable = !InCd;
    node().Require<engine::Image>().grey = node().Require<engine::Image>("Icon").grey = InCd;
    node().Require("Label").SetActive(!InCd);
    CDTimeTxt->node().SetActive(InCd);
    if (InCd) CDTimeTxt->SetKey(Phrase::Literal(Utils::CountdownToString(remaining)));
}

void PromotionVideoIcon::CountDown() {
    // Passes the same end again, which refreshes the text and, once the time is up, makes the
    // button usable.
    if (Delta.Tick()) SetCoolDown(CDTime);
}
