#pragma once

#include "shell/windows/Windows.h"

struct Adorn;

/// Buys a decoration or raises it by a level. Its argument is the `Adorn` row of that step.
class AdornInfoPanel : public Varnik::Windows {
public:
    void OnConfirmClick();

private:
    void Init() override;
    void UpdateUI() override;
    void WindowShowed() override;
    void WindowHided() override;

    void ShowGains();
    /// Answers whether they are met.
    bool ShowNeeds();
    void ShowButton(bool areNeedsMet);
    bool IsAffordable() const;

    void Buy();
    void Celebrate();

    engine::Ref<engine::Button> ConfirmEnable;
    const Adorn* CurrAdorn = nullptr;
    /// What the step leads to; at the last level, `CurrAdorn` itself.
    const Adorn* NextAdorn = nullptr;
};
