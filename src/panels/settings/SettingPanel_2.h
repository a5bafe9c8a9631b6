#pragma once

#include "data/SystemLanguage.h"
#include "shell/windows/Windows.h"

/// The language list. A choice is only applied once `SettingPanel_3` has confirmed it.
class SettingPanel_2 : public Varnik::Windows {
public:
    void OnClick(std::string_view buttonName);

private:
    void Init() override;
    void UpdateUI() override;

    SystemLanguage language{};
};
