#pragma once

#include "shell/windows/Windows.h"

namespace Varnik {
class Multilingual;
}

/// The settings: the sound switch, and the way to the language list.
class SettingPanel : public Varnik::Windows {
public:
    void SoundToggle();
    void LanguageChange();

private:
    void Init() override;
    void UpdateUI() override;

    engine::Ref<engine::Button> Sound, Language;
    engine::Ref<Varnik::Multilingual> SoundTxt;
    /// How the switch looks either way.
    engine::Ref<engine::Node> soundOn, soundOff;
};
