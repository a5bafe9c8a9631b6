#pragma once

#include <optional>
#include <vector>

#include "shop/people/GuestQueue.h"
#include "shop/stations/Service.h"

enum class Bean;

/// A station: some seats of one kind and the line that waits for them. It keeps the seats at their saved levels.
class Server : public engine::Component {
public:
    virtual void SetLevel(Service& service, int level);
    virtual bool CanAcceptGuest() const;

    /// A random idle seat, or null.
    Service* GetAvaliableService() const;
    bool IsServerOpened() const;
    GuestQueue* GetQueue() const { return queue.Get(); }

    engine::Ref<GuestQueue> queue;
    std::vector<engine::Ref<Service>> services;
    ServiceType serviceType = ServiceType::NoContent;

protected:
    struct Booking {
        Service& seat;
        Tourist& guest;
    };

    void Describe(engine::Fields& fields) override;
    void Start() override { InitServices(); }
    /// Plain service at a flat price, unless `IsNoContentServer` is set. Each real station has its own.
    void Update() override;

    void InitServices();
    /// Whether someone waits while a seat is idle.
    bool CanTakeGuest() const;
    /// Takes the head of the queue, if a seat is idle, and picks the seat.
    std::optional<Booking> TakeNextGuest();

private:
    size_t CountSeats(ServiceState state) const;
    /// Null when the decoration group is no seat of this station.
    Service* SeatOf(int group) const;
    bool IsDataModifyRelated(Bean code, const std::string& text) const;
    void OnDataModifyHandler(Bean code, const std::string& text);
    void OnServiceLevelUp(Service& seat, int level);

    bool IsNoContentServer = true;
};
