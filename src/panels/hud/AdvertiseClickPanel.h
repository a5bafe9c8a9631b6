/*
 * A confirmation window: Init finds the widgets that UpdateUI fills, and ties the button to
 * OnConfirm.
 */
#pragma once

#include "shell/windows/Windows.h"

namespace engine {
class Button;
}

namespace Varnik {
class Multilingual;
}

/// Asks before the promotion's video is played.
class AdvertiseClickPanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void OnConfirm();

    engine::Ref<Varnik::Multilingual> information;
    engine::Ref<engine::Button> confirm;
};
