#pragma once

#include "shell/windows/Windows.h"

struct Advertising;

namespace Varnik {
class Multilingual;
}

/// Offers a gift of silver or a timed buff for a reward video. Its argument is an `Advertising` row.
class ADPanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void WindowHided() override { HidePictures(); }

    void ShowDescription();
    void ShowPicture();
    void HidePictures();
    void OnConfirmClick();
    void RewardVideoStartHandler();
    void RewardVideoFailedhandler();
    void OnRewardVideoCompleted();

    engine::Ref<Varnik::Multilingual> Title, InfoTxt, Info2, Multiply, Number, Tips;
    engine::Ref<engine::Button> Confirm, Cancel;
    engine::Ref<engine::Node> BigMessageBg, SmallMessageBg;
    const Advertising* advertising = nullptr;
    /// The silver of the gift that is on offer.
    int64_t TipsNum = 0;
};
