#pragma once

#include "shop/stations/Server.h"
#include "shop/stations/ServerBubble.h"

/// What the stations after the haircut share: a customer walks up, is treated for a fixed time without the player's
/// help, and pays by the seat's level. Each kind says how its customer gets into the seat and out again.
class TreatmentServer : public Server {
protected:
    explicit TreatmentServer(float seconds) : duration(seconds) {}

    void Describe(engine::Fields& fields) override;
    virtual void Settle(Tourist& guest, Service& seat) = 0;
    /// Unless a kind does otherwise, the customer simply gets up.
    virtual void Release(Tourist& guest, Service& seat);
    void ShowWorkerIfBought();

private:
    void Update() override;
    engine::Action GetServiceFunc(Tourist& guest, Service& seat);
    engine::Action GetCompleteServiceFunc(Tourist& guest, Service& seat);

    float duration;
    engine::Ref<ServerBubble> bubble;
    /// The SPA has none.
    engine::Ref<engine::Rig> worker;
};
