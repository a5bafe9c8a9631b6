#pragma once

#include "data/Bean.h"
#include "data/Utils.h"
#include "panels/common/ListPanel.h"

/// The list of all staff. It keeps their shifts and cool-downs up to date while it is open.
class EmployeePanel : public ListPanel {
public:
    /// The list's content, and its entries in table order.
    engine::Node& EmployeeItemView() const { return Content(); }
    const std::vector<engine::Ref<ListEntry>>& EmployeeItems() const { return entries; }

private:
    void Init() override;
    void UpdateUI() override { RefillAll(); }
    void WindowShowed() override { RefreshBadges(); }
    void Update() override;
    void EmployeeDataChange(Bean code, const std::string& value);

    /// When the entries' countdowns are refilled.
    Varnik::Utils::SecondBeat Delta{true};
};
