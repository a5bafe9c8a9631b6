#pragma once

#include "shop/people/Patrol.h"
#include "shop/staff/IEmpolyee.h"

/// Staff who walk a round of way points. Every leg of it is a `StartWork` of its own.
class Patroller : public IEmpolyee {
public:
    void StartWork() override;
    void StartRest() override;

protected:
    void Describe(engine::Fields& fields) override;

    virtual void OnWayPointReached() = 0;
    virtual void OnRestSpotReached() {}

    void WalkOn();
    /// Plays the clip once, facing right, before walking on.
    void ShowOff(std::string_view clip);

    Patrol patrol;
};
