#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/stations/ServiceType.h"

class GuestQueue;
class ScaledSpineEffect;
class Server;
class Service;
class Tourist;
class TouristsManager;

/// Ties the shop floor together: knows every seat and station, and decides where a served customer goes next.
class GameContext : public engine::Component {
public:
    static inline engine::Ref<GameContext> ctx;

    void SendGustToQueue(GuestQueue& queue, Tourist& guest);
    /// Sends the customer on to a station that it has not tried yet, or out of the shop.
    void OnServiceCompleted(ServiceType t, Tourist* g);
    Server* FindNewServer(const Tourist& g) const;

    // Null when there is none.
    Service* GetService(std::string_view groupId) const;
    Service* GetLockedHaircutService() const;

    void PlayServiceUnlockEffect(const Service& service);
    void PlayServiceUpgradeEffect(const Service& service);

    /// The layer over the floor for bubbles, bars and fingers.
    engine::Ref<engine::Node> sceneUIPanel;
    /// Every seat, from the first frame on.
    std::vector<engine::Ref<Service>> services;
    engine::Ref<Server> barberServer;
    engine::Ref<TouristsManager> guestManger;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void RegisterToAppLog();

    engine::Ref<ScaledSpineEffect> unlockEffect, upgradeEffect;
    /// The stations to which a customer may be sent on.
    std::vector<engine::Ref<Server>> allServers;
};
