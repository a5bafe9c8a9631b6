/*
 * Shows a staff group's current and next level, sells the step between them, and counts down the
 * wait that follows. UpdateUI fills the panel from the row in its argument and then hands over to
 * RefreshCoolDown, which Update repeats while a wait is running. ShowTime records whether one is,
 * and ShowButtons derives the buttons from it, so it has to be set first. A wait ends through
 * EndCoolDown, whether its time has run out or a reward video was completed.
 */
#include "panels/staff/EmployeeInfoPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/gfx/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/common/Currencies.h"
#include "panels/staff/CoolDown.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace {

/// Says what a level does, and the prestige that reaching it grants: a row's `PrestigeAddition` is paid by the step
/// that leaves it.
void ShowLevel(const Employee& level, int prestige, Multilingual& skill, ImageText& label) {
    skill.SetKey({level.SkillDesc, level.SkillVal1, level.SkillVal2, level.SkillVal3, level.WorkTime, level.RestTime});
    label.SetInfo(prestige, Currencies::Picture(CurrencyCode::Prestige));
}

}  // namespace

void EmployeeInfoPanel::Init() {
    Icon = node().Require<engine::Image>("ItemIcon/Icon");
    Name = node().Require<Multilingual>("ItemName");
    WorkIcon = node().Require("ItemIcon/Work");
    RestIcon = node().Require("ItemIcon/Rest");
    level = node().Require<Multilingual>("ItemIcon/Level/LevelTxt");
    Progress = node().Require<engine::Image>("ProgressBg/Progress");
    ProgressTime = node().Require<engine::Text>("ProgressBg/ProgressTxt");
    CurrGo = node().Require("Information/Current");
    NextGo = node().Require("Information/Next");
    SkillDescCurr = CurrGo->Require<Multilingual>("Info/Skill");
    PrestigeAddCurr = CurrGo->Require<ImageText>("Info/ImgTxt");
    SkillDescNext = NextGo->Require<Multilingual>("Info/Skill");
    PrestigeAddNext = NextGo->Require<ImageText>("Info/ImgTxt");
    ViewAD = node().Require<engine::Button>("ViewAD");
    UnLockEnable = node().Require<engine::Button>("Button/Enable");
    UnLockDisable = node().Require<engine::Button>("Button/Disable");
    UnlockCost = node().Require<ImageText>("Button/ImgTxt");
    BtnTxt = node().Require<Multilingual>("Button/MultilingualTxt");
    upgradeGo = node().Require("Button");
    topLevel = node().Require("TopLevel");

    UnLockEnable->onClick += {this, &EmployeeInfoPanel::OnClickUnLock};
    ViewAD->onClick += {this, &EmployeeInfoPanel::OnClickAD};
}

void EmployeeInfoPanel::UpdateUI() {
    CurrEmployee = &RowArgument<Employee>();
    const Employee& row = *CurrEmployee;
    const Employee* next = DataManager::Instance->GetEmployee(row.Group, row.Level + 1);
    // Null means the top level. Falling back to the current row keeps NextEmployee usable, so the
    // next box can be filled even though it stays hidden.
    NextEmployee = next ? next : CurrEmployee;
    const int lv = BeanManager::Instance->GetEmployeeLv(row.Group);
    const bool isHired = lv > 0, isWorking = BeanManager::Instance->GetEmployeeState(row.Group) != 0;

    Icon->picture = engine::FindPicture(row.Icon);
    Name->SetKey(row.Name);
    level->SetKey(Phrase("LV") + lv);
    WorkIcon->SetActive(isHired && isWorking);
    RestIcon->SetActive(isHired && !isWorking);

    // Before the hiring there is one box, and it tells what the first level will do.
    if (isHired) {
        // The prestige for reaching a level sits in the row before it: at level 2 the current box
        // shows the PrestigeAddition of row 1, and the next box that of row 2.
        const Employee* reached =
            row.Level > 0 ? DataManager::Instance->GetEmployee(row.Group, row.Level - 1) : nullptr;
        ShowLevel(row, reached ? reached->PrestigeAddition : 0, *SkillDescCurr, *PrestigeAddCurr);
    } else {
        // A group not yet hired shows the skill of the next row with the prestige of its own, as
        // that is what the hiring will pay.
        ShowLevel(*NextEmployee, row.PrestigeAddition, *SkillDescCurr, *PrestigeAddCurr);
    }
    CurrGo->Require<Multilingual>("Heading").SetKey(isHired ? "当前等级" : "雇佣后");
    NextGo->SetActive(isHired && next);
    ShowLevel(*NextEmployee, row.PrestigeAddition, *SkillDescNext, *PrestigeAddNext);

    upgradeGo->SetActive(next != nullptr);
    BtnTxt->SetKey(isHired ? "key_upgrade" : "key_unlock");
    Currencies::Show(*UnlockCost, CurrencyCode::Silver, row.UpdateCost);
    // Has to follow the upgradeGo switch above, because ShowButtons reads it to decide on the
    // top-level sign.
    RefreshCoolDown();
}

void EmployeeInfoPanel::Update() {
    // Once the wait is over the beat does nothing more, until UpdateUI checks the saved time
    // again.
    if (!ShowTime) return;
    if (Delta.Tick()) RefreshCoolDown();
}

void EmployeeInfoPanel::RefreshCoolDown() {
    // Built anew from the saved end time on each refresh, so the panel follows the clock and needs
    // no timer of its own.
    const CoolDown coolDown(CurrEmployee->Group);
    if (!coolDown.IsRunning()) return EndCoolDown();
    ShowTime = true;
    Progress->fill = coolDown.Progress();
    ProgressTime->SetText(coolDown.Text());
    ShowButtons();
}

void EmployeeInfoPanel::EndCoolDown() {
    ShowTime = false;
    // Writes the default date, which stands for no wait. This also runs when the panel is opened
    // with no wait in progress.
    BeanManager::Instance->SetEmployeeUnlockCD(CurrEmployee->Group, {});
    ShowButtons();
}

void EmployeeInfoPanel::ShowButtons() {
    Progress->node().Parent()->SetActive(ShowTime);
    ViewAD->node().SetActive(ShowTime);
    // Silver equal to the cost is enough: 500 will buy a step priced at 500. The purse is read
    // when the buttons are refreshed, and Spend decides again at the press.
    const bool canBuy = !ShowTime && BeanManager::Instance->GetPlayerSilver() >= CurrEmployee->UpdateCost;
    UnLockEnable->node().SetActive(canBuy);
    UnLockDisable->node().SetActive(!canBuy);
    // As on the list's card, the sign takes the place of the button once the wait for the last step is over.
    topLevel->SetActive(!ShowTime && !upgradeGo->IsActiveSelf());
}

void EmployeeInfoPanel::OnClickUnLock() {
    const Employee& step = *CurrEmployee;
    // If the payment does not go through, the level, the prestige and the wait all stay as they
    // were.
    if (!Currencies::Spend(CurrencyCode::Silver, step.UpdateCost, step.Name)) return;

    BeanManager& beans = *BeanManager::Instance;
    // Counted from the saved level, so a first hiring goes from 0 to 1, which is the case that
    // brings the welcome below.
    const int newLevel = beans.GetEmployeeLv(step.Group) + 1;
    beans.SetEmployeeLv(step.Group, newLevel);
    SDK::qx_yuangong(step.Name, newLevel);
    if (step.PrestigeAddition > 0) {
        beans.AddPlayerPrestige(step.PrestigeAddition);
        CanvasM::Instance->FlyReward(CurrencyCode::Prestige, UnLockEnable->node(), step.PrestigeAddition);
    }
    if (newLevel == 1) Welcome();
    // The length comes from the row being left, the same one CoolDown looks up as the saved level
    // minus one. Leaving row 2 at 10:00 with an UpdateTime of 30 saves 10:30, and at 10:15 the
    // progress is 0.5.
    beans.SetEmployeeUnlockCD(step.Group, engine::Clock::Now() + std::chrono::minutes(step.UpdateTime));
    Close();
}

void EmployeeInfoPanel::Welcome() const {
    UIManagers::Instance->HideAllWindow();
    GuideManager& guide = *GuideManager::Instance;
    // The dialog's action is bound to the guide and not to this panel, which closes straight after
    // the greeting.
    guide.ShowDialog(
        {.text = CurrEmployee->Dialog, .position = DialogPos::Lower, .action = {&guide, &GuideManager::HideDialog}},
        Res::Instance->GetSpriteByName(CurrEmployee->DialogHead, Res::RESTYPE::EmployeeHeads));
}

AdSite EmployeeInfoPanel::Site() const {
    // Start, success and failure are all reported with this same site, so the reports of one video
    // match as long as the row stays the same.
    return {"员工升级", CurrEmployee->Name, "等级" + std::to_string(CurrEmployee->Level)};
}

void EmployeeInfoPanel::OnClickAD() {
    SDK::Instance->OfferRewardAd(Site(), {this, &EmployeeInfoPanel::OnLevelUpAdStartHandler},
                                 {this, &EmployeeInfoPanel::OnRewardVideoCompleted},
                                 {this, &EmployeeInfoPanel::OnLevelUpAdFailedHandler});
}

void EmployeeInfoPanel::OnLevelUpAdStartHandler() { SDK::qx_ad_show(Site()); }

void EmployeeInfoPanel::OnLevelUpAdFailedHandler() { SDK::qx_ad_show_end(Site(), "failed"); }

void EmployeeInfoPanel::OnRewardVideoCompleted() {
    SDK::qx_ad_show_end(Site(), "success");
    // The video removes the whole remaining wait but does not raise the level; the next step still
    // has to be bought.
    EndCoolDown();
}
