#pragma once

#include "shell/widgets/ImageText.h"
#include "shell/windows/Windows.h"

/// The investor's offer: silver for a reward video. Its argument is a `ZorbelADContext`. However it closes, he leaves.
class ZorbelADPanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void WindowHided() override { DismissInvestor(); }
    void OnConfirm();
    void DismissInvestor();

    engine::Ref<Varnik::ImageText> info;
};
