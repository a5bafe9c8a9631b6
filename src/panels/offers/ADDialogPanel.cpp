/*
 * Offers a video in exchange for unlocking an employee. Confirming closes the window and passes
 * three handlers to the SDK: those for start and failure only report, while completion lifts the
 * lock and then reports success.
 */
#include "panels/offers/ADDialogPanel.h"

#include "data/BeanManager.h"
#include "data/config/EconomyRecords.h"
#include "engine/ui/Button.h"
#include "shell/bridge/SDK.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

const AdSite kSite{"员工解锁", "美发总监", "美发总监"};

}  // namespace

void ADDialogPanel::Init() {
    Message = node().Require<Multilingual>("MessageBg/MessageTxt");
    Confirm = node().Require<engine::Button>("Confirm");
    Confirm->onClick += {this, &ADDialogPanel::OnConfirm};
}

void ADDialogPanel::UpdateUI() {
    if (TryArgument<const Employee*>()) Message->SetKey("需要观看视频来解锁");
}

void ADDialogPanel::OnConfirm() {
    Close();
    // Without an employee as the argument, confirming just closes the window.
    if (!TryArgument<const Employee*>()) return;
    // The group is copied into the completion handler, which is static and so does not depend on
    // what the window's argument is by the time the video ends.
    const int group = RowArgument<Employee>().Group;
    SDK::Instance->OfferRewardAd(kSite, {this, &ADDialogPanel::EmployeeAdStartHandler},
                                 {this, [group] { EmployeeAdCompleteHandler(group); }},
                                 {this, &ADDialogPanel::EmployeeAdFailedHandler});
}

void ADDialogPanel::EmployeeAdStartHandler() { SDK::qx_ad_show(kSite); }

void ADDialogPanel::EmployeeAdFailedHandler() { SDK::qx_ad_show_end(kSite, "failed"); }

void ADDialogPanel::EmployeeAdCompleteHandler(int group) {
    BeanManager::Instance->SetEmployeeADLock(group, false);
    SDK::qx_ad_show_end(kSite, "success");
}
