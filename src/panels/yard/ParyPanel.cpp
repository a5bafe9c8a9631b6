/*
 * Runs one prayer at a time at the wishing well. A click leads to RefreshProduct, directly for a
 * free prayer or through a completed video; it uses up a prayer, draws and grants the prize, and
 * starts the prayer clip. When that clip ends, a short routine closes the window, and WindowHided
 * then lets the prize fly. Meanwhile a countdown shows the time until the prayers are reset.
 * CanPray guards both ends of the path, through the count and isPraying_.
 */
#include "panels/yard/ParyPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Utils.h"
#include "engine/core/Random.h"
#include "engine/rig/RigImage.h"
#include "engine/ui/Button.h"
#include "panels/yard/Prizes.h"
#include "shell/bridge/SDK.h"
#include "shell/widgets/Multilingual.h"
#include "shop/yard/ParyResult.h"

using namespace Varnik;

namespace {

constexpr std::string_view kIdleClip = "daiji", kPrayClip = "xuyuan";
constexpr float kCloseDelay = 0.8f;

}  // namespace

void ParyPanel::Init() {
    btnFreeTxt = node().Require<Multilingual>("Confirm/FreeTxt");
    btnAdTxt = node().Require<Multilingual>("Confirm/AdTxt");
    cdTime = node().Require<Multilingual>("CDTime");
    confirmDisable = node().Require("Confirm/Disable");
    confirm = node().Require<engine::Button>("Confirm");
    confirm->onClick += {this, &ParyPanel::OnConfirmClick};
    parySpine = node().Require<engine::RigImage>("ParySpine");
    parySpine->onComplete += {this, &ParyPanel::OnPlayComplete};
}

void ParyPanel::UpdateUI() {
    // The window may have been closed in the middle of a prayer.
    isPraying_ = false;
    parySpine->Loop(kIdleClip);
    Refresh();
}

void ParyPanel::Refresh() {
    context = BeanManager::Instance->GetPrayContext();
    if (!context) return;
    // With no prayers left the free text is used whatever the type, as it carries the phrase for a
    // well that is spent.
    const bool isForVideo = context->Count > 0 && context->Type == ParyContext::kVideo;
    btnAdTxt->node().SetActive(isForVideo);
    btnAdTxt->SetKey(Phrase("key_xycshipin", context->Count, context->MaxCount));
    btnFreeTxt->node().SetActive(!isForVideo);
    btnFreeTxt->SetKey(context->Count > 0 ? Phrase("key_xycfree", context->Count, context->MaxCount)
                                          : Phrase("key_xycdisable"));
    confirm->interactable = CanPray();
    confirmDisable->SetActive(!CanPray());
}

void ParyPanel::WindowShowed() {
    StopRoutine(countdown_);
    countdown_ = StartRoutine(UpdateTime());
}

void ParyPanel::WindowHiding() {
    StopRoutine(countdown_);
    // Otherwise a window closed by hand during the delay and soon opened again would be shut by
    // the old routine.
    StopRoutine(closing_);
}

engine::Routine ParyPanel::UpdateTime() {
    BeanManager& beans = *BeanManager::Instance;
    while (beans.GetFreeTime()) {
        // The time left is worked out from the clock on every pass, so late wake-ups do not add up
        // to an error.
        const engine::TimeSpan left = beans.GetParyTime() - engine::Clock::Now();
        if (left <= engine::TimeSpan::zero()) {
            beans.ResetParyBean();
            Refresh();
            break;
        }
        cdTime->node().SetActive(true);
        cdTime->SetKey(Phrase("key_xyccdtime") + Phrase::Literal(Utils::CountdownToString(left)));
        co_await engine::Seconds{1};
    }
    cdTime->node().SetActive(false);
}

void ParyPanel::OnConfirmClick() {
    if (!CanPray()) return;
    if (context->Type == ParyContext::kFree) return RefreshProduct();
    SDK::Instance->TryRewardAd({this, &ParyPanel::AdStartHandler}, {this, &ParyPanel::AdCompletehandler},
                               {this, &ParyPanel::AdFailedHandler}, {this, &ParyPanel::AdFailedHandler});
}

void ParyPanel::RefreshProduct() {
    // Asked again because a video ends long after the click, and the prayers may have changed in
    // between.
    if (!CanPray()) return;
    BeanManager& beans = *BeanManager::Instance;
    beans.SetFreeTime();
    beans.SetParyTime();
    // The context is a copy, so a count of 3 becomes 2 in the store only through SetParyContext.
    // That and isPraying_ must both come before Refresh, which reads the context back from the
    // store and sets the button by CanPray.
    --context->Count;
    beans.SetParyContext(*context);
    isPraying_ = true;
    Refresh();

    product = GetProduct();
    if (product) Prizes::Grant(*product);
    parySpine->Loop(kPrayClip);
}

const Product* ParyPanel::GetProduct() {
    while (true) {
        const Product* prize = DataManager::Instance->GetProduct(static_cast<float>(engine::Random::Int(0, 99)));
        if (!prize) return nullptr;
        const BagBean& held = BeanManager::Instance->GetBagBean(prize->Group, prize->Level);
        // A prize whose stock is above its maximum is drawn again. With a maximum of 5, a player
        // who holds 5 can still win a sixth, but one who holds 6 cannot win a seventh.
        if (held.Number <= held.MaxNum) return prize;
    }
}

void ParyPanel::OnPlayComplete(std::string_view clip) {
    if (clip == kPrayClip && IsShow) closing_ = StartRoutine(ParySpineComplete());
}

engine::Routine ParyPanel::ParySpineComplete() {
    // The prayer clip loops, so it is replaced before the wait; if it completed again it would
    // start a second closing routine.
    parySpine->Loop(kIdleClip);
    co_await engine::Seconds{kCloseDelay};
    WindowShowed();
    Close();
}

void ParyPanel::WindowHided() {
    // Taking the prize out of the field makes it fly once; a later closing without a prayer finds
    // null and does nothing.
    const Product* prize = std::exchange(product, nullptr);
    if (!prize) return;
    if (const auto* paryResult = TryArgument<ParyResult>()) paryResult->product(*prize);
    Prizes::FlyFromWell(*prize);
}
