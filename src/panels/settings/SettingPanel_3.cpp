/*
 * Previews a language by asking for the switch in that language, and applies it when the player
 * agrees. The argument is copied into a field on each UpdateUI, and Confirm uses that copy.
 * Refusing just closes the window, so the current language stays.
 */
#include "panels/settings/SettingPanel_3.h"

#include "data/BeanBaseManager.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/widgets/Multilingual.h"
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
    // The answers are in the language of the question, for a player who reads only that one.
    const auto label = [this](engine::Button& button, std::string_view key) {
        const std::string text = DataManager::Instance->GetLanguageTxt(key, language);
        // The text is already translated, so it goes in as a literal instead of a key to be looked
        // up in the current language.
        button.node().Require<Multilingual>("MultilingualTxt").SetKey(Phrase::Literal(text));
    };
    label(*Ok, "key_ok");
    label(*No, "key_cancel");
}

void SettingPanel_3::Confirm() {
    BeanBaseManager::SetLanguage(language);
    // Saved after the change, so that the stored settings include the new language.
    BeanBaseManager::SaveSystemCfg();
    UIManagers::Instance->HideAllWindow();
    Close();
}
