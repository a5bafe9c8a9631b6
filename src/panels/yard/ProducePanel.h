#pragma once

#include "shell/windows/Windows.h"

enum class Bean;

namespace Varnik {
class Multilingual;
}

/// Sells one run of a machine; its argument is a `ProduceContext`. Shown or not, it counts the products collected.
class ProducePanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void OnConfirm();
    void OnDataModify(Bean code, const std::string& text);

    engine::Ref<Varnik::Multilingual> title, level, infoText, cost;
    engine::Ref<engine::Image> icon, costIcon, productIcon_;
    engine::Ref<engine::Node> confirmDisable;
    engine::Ref<engine::Button> confirm;
};
