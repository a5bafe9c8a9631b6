#pragma once

#include "data/Bean.h"
#include "panels/common/ListPanel.h"

/// The list of everything that the shop and its back yard can be furnished with.
class AdornPanel : public ListPanel {
public:
    /// The list's content, and its entries in table order.
    engine::Node& AdornItemView() const { return Content(); }
    const std::vector<engine::Ref<ListEntry>>& AdornItems() const { return entries; }
    void AdornDataChange(Bean bean, const std::string& value);

private:
    void Init() override;
    /// The back yard may have opened since the last look.
    void UpdateUI() override { RefillAll(); }
    void WindowShowed() override;
};
