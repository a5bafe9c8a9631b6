#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shop/staff/IEmpolyee.h"

/// Staff who walk to the nearest thing of a kind on the floor, take it with a gesture, and look for the next.
class Collector : public IEmpolyee {
public:
    void StartWork() override;
    void StartRest() override;

protected:
    /// `seatedFlip` is the way it faces on its bench. One that `heedsCustomers` leaves to the last, too, what lies
    /// where a customer stands or is going. One that `keepsInSight`, as the cleaner by the queue and the door, works
    /// and waits where nobody who stands before it hides it, and off the barber queue's places.
    Collector(std::string_view tag, int seatedFlip, bool heedsCustomers = false, bool keepsInSight = false)
        : tag(tag), seatedFlip(seatedFlip), heedsCustomers(heedsCustomers), keepsInSight(keepsInSight) {}
    void Describe(engine::Fields& fields) override;

    using Accept = std::function<bool(const engine::Component&)>;
    /// The nearest of the things that `accept` takes; null when none lies about.
    virtual const engine::Component* FindNearest(const Accept& accept) const = 0;
    /// Where it comes to lie, which for a thing still in the air is where it lands.
    virtual engine::Vec2 LiesAt(const engine::Component& thing) const { return thing.node().Position(); }
    /// Where its reach should meet the thing, where the floor allows.
    virtual engine::Vec2 PlaceOf(const engine::Component& thing) const { return LiesAt(thing); }
    virtual bool IsCollected(const engine::Node& thing) const = 0;
    virtual const std::string& CollectClip() const = 0;
    virtual void Collect(engine::Node& thing) = 0;

    /// Its reach, switched on where a walk ends.
    engine::Ref<engine::Collider> collider2d;

private:
    void StartNewJob();
    /// Where it stands to take the thing: never inside furniture and, when it keeps `apart`, in the clear wherever its
    /// reach allows.
    engine::Vec2 StandOn(const engine::Component& thing, bool apart = false) const;
    /// Whether it may stay at `spot`: where nobody stands in it, nor another of the staff or a queued customer is
    /// going, and where it `keepsInSight`, nobody stands before it and no place of the barber queue lies.
    bool IsInTheClear(engine::Vec2 spot) const;
    void StepAsideIfCovered();
    /// Walks to `spot` to take what it is heading for.
    void GoTo(engine::Vec2 spot);
    void StartNewJobIn(float seconds);
    /// On the way it looks again at the spot it is bound for, where someone may have come to stand since it set out.
    void LookAhead();
    void OnArrived();
    void OnTriggerEnter(engine::Collider& other) override;

    /// What it is on its way to take, and where it stands to take it.
    engine::Ref<const engine::Component> heading;
    std::optional<engine::Vec2> goingTo;
    std::string_view tag;
    int seatedFlip;
    bool heedsCustomers, keepsInSight;
    bool isBusy = false;
};
