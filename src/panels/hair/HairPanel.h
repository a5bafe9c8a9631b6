#pragma once

#include "data/Bean.h"
#include "panels/common/ListPanel.h"

/// The collection of hair styles. The tutorial passes through it on its way from the first coin to the promotion.
class HairPanel : public ListPanel {
public:
    /// The list's content, and its entries in table order.
    engine::Node& HairItemView() const { return Content(); }
    const std::vector<engine::Ref<ListEntry>>& HairItems() const { return entries; }
    void HairDataChange(Bean bean, const std::string& value);

private:
    void Init() override;
    void UpdateUI() override;
    void WindowShowed() override;
    void WindowHided() override;

    void ComplainOfFewGuests();
    void SuggestFlyers();
    void PointAtPromotion();
};
