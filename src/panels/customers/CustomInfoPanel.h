#pragma once

#include "panels/customers/CustomerCard.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnik {
class Multilingual;
}

/// A customer type's page in the collection: its skill, its favourite styles and what it takes to draw it in.
class CustomInfoPanel : public CustomerCard {
    void Init() override;
    void UpdateUI() override;
    void OnRewardTaken() override;

    engine::Ref<Varnik::Multilingual> Name, Info, Desc, Need, LikeHair, NeedPrestige, NeedHair, NeedAdorn;
    engine::Ref<engine::Image> CustomerIcon;
    engine::Ref<engine::Button> GetRewardDisable, Store;
    engine::Ref<engine::Node> LikeHairGo, NeedPrestigeGo, NeedHairGo, NeedAdornGo;
};
