/*
 * Switches the sound and leads on to the language list. The mute flag is static state shared with
 * the rest of the game, so the panel keeps no copy and redraws from it. A press changes the flag,
 * the music, the display and the saved settings, in that order.
 */
#include "panels/settings/SettingPanel.h"

#include "data/BeanBaseManager.h"
#include "engine/ui/Button.h"
#include "shell/SoundManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void SettingPanel::Init() {
    Sound = node().Require<engine::Button>("Info/Sound/Button");
    Language = node().Require<engine::Button>("Info/Language/Button");
    SoundTxt = Sound->node().Require<Multilingual>("MultilingualTxt");
    soundOn = Sound->node().Require("On");
    soundOff = Sound->node().Require("Off");
    Sound->onClick += {this, &SettingPanel::SoundToggle};
    Language->onClick += {this, &SettingPanel::LanguageChange};
}

void SettingPanel::UpdateUI() {
    const bool isMute = BeanBaseManager::IsMute;
    SoundTxt->SetKey(isMute ? "key_off" : "key_on");
    soundOn->SetActive(!isMute);
    soundOff->SetActive(isMute);
}

void SettingPanel::SoundToggle() {
    SoundManager& sound = *SoundManager::Instance;
    // Flipped first, because the branch below and UpdateUI both read the new value, and the save
    // comes after it.
    BeanBaseManager::IsMute = !BeanBaseManager::IsMute;
    if (BeanBaseManager::IsMute) {
        sound.StopPlay();
    } else {
        sound.PlayMusic(sound.MusicClip);
    }
    UpdateUI();
    BeanBaseManager::SaveSystemCfg();
}

void SettingPanel::LanguageChange() { UIManagers::Instance->ShowWindow(Name(), "SettingPanel_2"); }
