#pragma once

#include "shell/windows/Windows.h"

struct Hair;

/// Researches a hair style or raises it by a level. Its argument is the `Hair` row of that step.
class HairInfoPanel : public Varnik::Windows {
    void Init() override;
    void UpdateUI() override;
    void WindowShowed() override;

    void ShowStyle(bool isResearched);
    /// Names the last need that applies; answers whether all are met.
    bool ShowNeeds();
    void ShowButton(bool isResearched, bool areNeedsMet);
    void OnConfirm();

    engine::Ref<engine::Button> GoButton;
    const Hair* Current = nullptr;
};
