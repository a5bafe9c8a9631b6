#pragma once

#include "data/SystemLanguage.h"
#include "shell/windows/Windows.h"

namespace engine {
class Text;
}

/// Asks, in the language that is its argument, whether the game should switch to it.
class SettingPanel_3 : public Varnik::Windows {
    void Init() override;
    void UpdateUI() override;
    void Confirm();

    engine::Ref<engine::Button> Ok, No;
    engine::Ref<engine::Text> privewText;
    SystemLanguage language{};
};
