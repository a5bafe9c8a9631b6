#pragma once

#include "panels/customers/CustomerCard.h"

namespace engine {
class Image;
}

namespace Varnik {
class Multilingual;
}

/// Introduces a customer type on its first visit.
class CustomShowPanel : public CustomerCard {
    void Init() override;
    void UpdateUI() override;
    void WindowShowed() override;

    engine::Ref<Varnik::Multilingual> customName, desc;
    engine::Ref<engine::Image> icon;
};
