#pragma once

#include <vector>

#include "shell/windows/Windows.h"

struct Adorn;

namespace engine {
class Image;
}

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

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
    engine::Ref<engine::Node> ConfirmDisable, buttonGroup, topLevel, Unlock, UnlockInfo;
    engine::Ref<Varnik::Multilingual> ConfirmTxt, NameLv, description, level;
    engine::Ref<Varnik::ImageText> ConfirmInfo, secondPrice, UnlockTxt;
    engine::Ref<engine::Image> Icon;
    /// A slot for each line of `AdornLooks::Gains`.
    std::vector<engine::Ref<Varnik::ImageText>> Addtion;
    const Adorn* CurrAdorn = nullptr;
    /// What the step leads to; at the last level, `CurrAdorn` itself.
    const Adorn* NextAdorn = nullptr;
};
