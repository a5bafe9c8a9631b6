#pragma once

#include "panels/common/ListPanel.h"

/// The collection of customer types.
class CustomPanel : public ListPanel {
public:
    /// The list's content, and its entries in table order.
    engine::Node& CustomItemView() const { return Content(); }
    const std::vector<engine::Ref<ListEntry>>& CustomItems() const { return entries; }

private:
    void Init() override;
    void UpdateUI() override { RefillAll(); }
};
