#pragma once

#include "shell/windows/Windows.h"

/// Asks before the promotion's video is played.
class AdvertiseClickPanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void OnConfirm();
};
