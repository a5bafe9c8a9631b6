#pragma once

#include "engine/floor/Collider.h"
#include "shop/visitors/BadGuy.h"

class DropCoin;

/// The thief. He sneaks from coin to coin and takes each one's whole group.
class CharacterThief : public BadGuy {
public:
    void Init(float time, HpBar& bar, engine::Node& exposePosition);
    void OnThiefClicked();

private:
    void Describe(engine::Fields& fields) override;
    void Start() override { DoJob(); }
    void OnPointerDown() override { OnThiefClicked(); }
    void MakeTrouble() override { StartNewJob(); }
    void OnBeaten() override;

    void DoJob();
    void StartNewJob();
    void StartNewJobSoon();
    void OnCoinReached();
    void TryPickupMoney() { collider2d->SetEnabled(true); }
    void StopTryPickingMoney() { collider2d->SetEnabled(false); }
    static engine::Node* GetRandomCoinTransform();
    void OnWithinReach(engine::Collider& other);
    void Steal(DropCoin& coin);

    /// His grabbing reach, on a node with a `TriggerRelay`.
    engine::Ref<engine::Collider> collider2d;
    engine::Ref<engine::Node> exposeTran;
    /// Where he stops, counted from `exposeTran`: the investor may be standing on that very spot.
    engine::Vec2 exposeOffset{};
    std::string touqian = "touqian";
    bool isPicking = false;
};
