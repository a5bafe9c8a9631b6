#include "panels/settings/SettingPanel_3.h"

#include "data/BeanBaseManager.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void SettingPanel_3::Init() {
    Ok = node().Require<engine::Button>("Image/OkBtn");
    No = node().Require<engine::Button>("Image/NoBtn");
    privewText = node().Require<engine::Text>("Image/Privew");
    Ok->onClick += {this, &SettingPanel_3::Confirm};
    No->onClick += {this, &Windows::Close};
}

void SettingPanel_3::UpdateUI() {
    language = Argument<SystemLanguage>();
    privewText->SetText(DataManager::Instance->GetLanguageTxt("key_yuyanok", language));
}

void SettingPanel_3::Confirm() {
    BeanBaseManager::SetLanguage(language);
    BeanBaseManager::SaveSystemCfg();
    UIManagers::Instance->HideAllWindow();
    Close();
}
