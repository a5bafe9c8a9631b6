#pragma once

#include "shop/people/PathAgent.h"
#include "shop/people/SpineCharacter.h"

/// The legs and figure of anyone on the floor. Customers, visitors and staff each hold one as `character`.
class AbstractCharacter : public engine::Component {
public:
    /// Drops the arrival callback of any earlier walk.
    void SetDestination(engine::Vec2 pos, engine::Action OnArrived = {});
    void CancelDestinationCallback() { navAgent->onReachedCallback = nullptr; }
    /// Halts, keeping the path for `CarryOn`.
    void Stand() { navAgent->Pause(true); }
    void CarryOn() { navAgent->Pause(false); }
    /// Sets the speed, and that of the animation, to `mul` itself.
    void SetWalkSpeedMultiple(float mul);
    bool IsReachedEndofCurrentPath() const { return navAgent->IsReachedEndofCurrentPath(); }

    engine::Ref<PathAgent> navAgent;
    engine::Ref<SpineCharacter> avatar;
    bool IsLeaving = false;

private:
    void Describe(engine::Fields& fields) override;
    void Update() override { avatar->SetCurDirection(navAgent->desiredVelocity); }
};
