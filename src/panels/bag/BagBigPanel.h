#pragma once

#include "shell/windows/Windows.h"

/// The window that shows what is in the bag.
class BagBigPanel : public Varnik::Windows {
public:
    void ShowProduct();

private:
    void UpdateUI() override { ShowProduct(); }
};
