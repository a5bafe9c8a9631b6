#pragma once

#include "data/Utils.h"
#include "shell/windows/Windows.h"

struct Employee;

namespace engine {
class Text;
}

namespace Varnik {
struct AdSite;
class ImageText;
class Multilingual;
}  // namespace Varnik

/// Hires a staff group or raises it by a level, and offers a video to end the wait that follows.
/// Its argument is the `Employee` row of the step.
class EmployeeInfoPanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void Update() override;

    void RefreshCoolDown();
    void EndCoolDown();
    void ShowButtons();
    void OnClickUnLock();
    void Welcome() const;
    void OnClickAD();
    void OnLevelUpAdStartHandler();
    void OnLevelUpAdFailedHandler();
    void OnRewardVideoCompleted();
    Varnik::AdSite Site() const;

    engine::Ref<engine::Image> Icon, Progress;
    engine::Ref<engine::Text> ProgressTime;
    engine::Ref<Varnik::Multilingual> Name, level, SkillDescCurr, SkillDescNext, BtnTxt;
    engine::Ref<Varnik::ImageText> PrestigeAddCurr, PrestigeAddNext, UnlockCost;
    engine::Ref<engine::Node> WorkIcon, RestIcon, CurrGo, NextGo, upgradeGo, topLevel;
    engine::Ref<engine::Button> ViewAD, UnLockEnable, UnLockDisable;

    const Employee* CurrEmployee = nullptr;
    /// What the step leads to; at the last level, `CurrEmployee` itself.
    const Employee* NextEmployee = nullptr;
    /// The cool-down runs.
    bool ShowTime = false;
    Varnik::Utils::SecondBeat Delta;
};
