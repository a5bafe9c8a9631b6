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

void ADDialogPanel::Init() { node().Require<engine::Button>("Confirm").onClick += {this, &ADDialogPanel::OnConfirm}; }

void ADDialogPanel::UpdateUI() {
    if (TryArgument<const Employee*>())
        node().Require<Multilingual>("MessageBg/MessageTxt").SetKey("需要观看视频来解锁");
}

void ADDialogPanel::OnConfirm() {
    Close();
    if (!TryArgument<const Employee*>()) return;
    const int group = RowArgument<Employee>().Group;
    SDK::Instance->TryRewardAd(kSite, {this, [group] { EmployeeAdCompleteHandler(group); }});
}

void ADDialogPanel::EmployeeAdCompleteHandler(int group) {
    BeanManager::Instance->SetEmployeeADLock(group, false);
    SDK::qx_ad_show_end(kSite, "success");
}
