#pragma once

#include "shop/people/Patrol.h"
#include "shop/staff/IEmpolyee.h"

/// Staff who walk a round of way points. Every leg of it is a `StartWork` of its own. Where someone stands on a way
/// point, or is going there, they stop a step aside, and they let whoever walks close by their way go first.
class Patroller : public IEmpolyee {
public:
    void StartWork() override;
    void StartRest() override;
    /// Whether it stands at a stop of its round rather than walk on in front of a visitor who waits for taps.
    bool HoldsForAVisitor() const { return holdsForAVisitor && IsWorking(); }

protected:
    void Describe(engine::Fields& fields) override;

    virtual void OnWayPointReached() = 0;
    virtual void OnRestSpotReached() {}

    void WalkOn();
    /// Plays the clip once, facing right, before walking on.
    void ShowOff(std::string_view clip);

    Patrol patrol;

private:
    /// Walks on to the way point, once whoever walks close by its way has gone first.
    void SetOut();
    /// Where it stops for the way point at `wayPoint`: there, or the nearest clear floor a step aside where nobody
    /// stands or is going.
    engine::Vec2 StopFor(engine::Vec2 wayPoint) const;

    bool holdsForAVisitor = false;
};
