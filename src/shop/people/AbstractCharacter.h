#pragma once

#include "shop/people/PathAgent.h"
#include "shop/people/SpineCharacter.h"

/// The legs and figure of anyone on the floor. Customers, visitors and staff each hold one as `character`.
class AbstractCharacter : public engine::Component {
public:
    /// Drops the arrival callback of any earlier walk, and calls off a `SetOutAfterPassers`.
    void SetDestination(engine::Vec2 pos, engine::Action OnArrived = {});
    /// Runs `setOut` once nobody close by walks its way towards `pos`, rather than walk in step beside them: at once,
    /// or after quarter-second beats, for at most a second and a half. `beatFirst` waits one beat in any case, for
    /// someone who is only now getting up to walk.
    void SetOutAfterPassers(engine::Vec2 pos, engine::Action setOut, bool beatFirst = false);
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
    void SetOutOrWait();
    /// Whether someone close by walks its way towards `pos`.
    bool SomeoneWalksBy(engine::Vec2 pos) const;

    struct SettingOut {
        engine::Vec2 towards{};
        engine::Action go;
        int beatsWaited = 0;
    } settingOut;
};
