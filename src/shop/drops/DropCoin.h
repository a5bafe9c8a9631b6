#pragma once

#include <string>

#include "engine/rig/Rig.h"
#include "shop/drops/Drop.h"

/// A silver coin on the floor. Collecting one collects its whole group.
class DropCoin : public Drop {
public:
    DropCoin() : Drop(1.2f, 1.5f) {}

    void Init(int64_t price, std::string g, engine::Vec2 spawnPosition, engine::Vec2 direction);
    /// Collects it without moving the tutorial on.
    void TutorialClick();
    void PlayPickAnim();

    /// Whether the customer who paid it at a seat still stands or walks within `room` of where it lies, no longer
    /// than `atMost` seconds after it was thrown.
    bool IsPayerBy(float room, double atMost) const;
    double SecondsSinceThrown() const;

    /// The `serviceId` of the seat that earned it, or one of `CoinThrower`'s named groups.
    std::string group;
    /// The customer who paid it at a seat, while they are in the shop; none for a tip or a patron's coin.
    engine::Ref<const engine::Node> payer;

private:
    void Describe(engine::Fields& fields) override;
    void OnLanded() override;
    void OnTapped() override;

    engine::Ref<engine::Rig> skanim;
    double thrownAt = 0;
};
