#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class AbstractCharacter;
class SpineEffect;
struct Employee;

/// A member of staff who works in shifts. `EmployeeManager` says when; each kind says what it does in them, after
/// calling the operation that it overrides.
class IEmpolyee : public engine::Component {
public:
    virtual void StartWork();
    /// Also cancels every timed call of the component.
    virtual void StartRest();

    bool IsWorking() const { return isWorking; }
    /// The group's row of the staff table at its saved level.
    const Employee& CurrentRow() const;

    int GroupId = 0;

protected:
    void Describe(engine::Fields& fields) override;

    /// Gets up and moves again. What a pose was to do at its end is dropped.
    void BreakPose();
    void SitDown(int flip);

    /// Whether another of the staff, a stylist, or a customer when it heeds `customers`, is on the way to `spot`.
    bool IsTaken(engine::Vec2 spot, bool customers) const;
    /// Whether anyone else stands within a shoulder of `spot` where it means to stay.
    bool StandsAt(engine::Vec2 spot) const;
    /// Whether a customer in a queue has its place, or is on the way to one, within a shoulder of `spot`.
    bool IsQueuedAt(engine::Vec2 spot) const;
    /// Whether a customer in no queue, as one who strolls by the litter on the way out, is on the way to stop within a
    /// shoulder of `spot`.
    bool IsStrolledTo(engine::Vec2 spot) const;
    /// Whether it can stay on `spot` without standing in anyone: nobody stands there, and none of the others above
    /// is going there.
    bool IsFreeToStay(engine::Vec2 spot, bool customers) const {
        return !StandsAt(spot) && !IsTaken(spot, customers) && !IsQueuedAt(spot);
    }

    engine::Ref<AbstractCharacter> character;
    engine::Vec2 RestPosition{};

private:
    void StopTalking();
    engine::Routine WorkDialogRoutine();
    engine::Routine RestDialogRoutine();

    engine::Ref<SpineEffect> restEffect;
    bool isWorking = false;
    engine::RoutineId restDialogRoutine{}, workDialogRoutine{};
};
