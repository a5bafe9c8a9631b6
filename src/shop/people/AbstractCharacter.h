#pragma once

#include <optional>

#include "shop/people/PathAgent.h"
#include "shop/people/SpineCharacter.h"

/// The legs and figure of anyone on the floor. Customers, visitors and staff each hold one as `character`.
class AbstractCharacter : public engine::Component {
public:
    /// Drops the arrival callback of any earlier walk, and calls off a `SetOutAfterPassers` or `SetOutWhenQuiet`. The
    /// way keeps off the boxes `keepOff` too, where it can.
    void SetDestination(engine::Vec2 pos, engine::Action OnArrived = {}, std::vector<engine::Box> keepOff = {});
    /// Runs `setOut` once nobody close by walks its way towards `pos`, or has just been sent that way, rather than walk
    /// in step beside them: at once, or after quarter-second beats, for at most a second and a half.
    void SetOutAfterPassers(engine::Vec2 pos, engine::Action setOut);
    /// Runs `setOut` once nobody walks about it, whichever way, within a knot's reach (`SomeoneWalksAbout`): a beat
    /// from now at the soonest, for someone who is only now getting up to walk, and ten seconds at the latest. One who
    /// has nothing to do waits where it is for the floor about it to clear, rather than walk off among whoever passes.
    void SetOutWhenQuiet(engine::Action setOut);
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
        std::optional<engine::Vec2> towards;  // None while it waits for the floor about it to clear.
        engine::Action go;
        int beatsWaited = 0;
    } settingOut;
};
