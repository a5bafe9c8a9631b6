#pragma once

#include "shell/windows/Windows.h"

struct Hair;

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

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

    engine::Ref<engine::Button> GoButton, DisableBtn;
    engine::Ref<engine::Node> ButtonGroup, topLevel, Cost, Next, Facai;
    engine::Ref<Varnik::Multilingual> buttonTxt, buttonTxtFull, Name, Desc, TimeInfo, CostInfo, NextInfo, FacaiInfo;
    engine::Ref<Varnik::ImageText> UnlockCostNum;
    engine::Ref<engine::Image> Icon;
    const Hair* Current = nullptr;
    /// The row after the saved level; at the last level, `Current`.
    const Hair* NextLv = nullptr;
};
