#pragma once

#include "panels/common/ListPanel.h"

/// The collection of customer types.
class CustomPanel : public ListPanel {
    void Init() override;
    void UpdateUI() override { RefillAll(); }
};
