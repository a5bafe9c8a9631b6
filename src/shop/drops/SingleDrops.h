#pragma once

#include "shop/drops/Drop.h"

/// Prestige on the floor. Only a tap collects it.
class DropPrestige : public Drop {
public:
    DropPrestige() : Drop(1.4f, 1.7f) {}

private:
    void OnTapped() override;
};

/// Gold on the floor. Only a tap collects it.
class DropRareCoin : public Drop {
public:
    DropRareCoin() : Drop(1.4f, 1.7f) {}

private:
    void OnTapped() override;
};
