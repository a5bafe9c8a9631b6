#pragma once

#include "panels/customers/CustomerCard.h"

/// Introduces a customer type on its first visit.
class CustomShowPanel : public CustomerCard {
    void UpdateUI() override;
    void WindowShowed() override;
};
