#pragma once

#include <vector>

#include "shell/windows/Windows.h"

class AdvertiseItem;

/// Lists the levels of the street promotion.
class AdvertisePanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;

    engine::Ref<engine::Node> ContextView;
    /// One for each row of the table, in its order.
    std::vector<engine::Ref<AdvertiseItem>> advertiseItems;
};
