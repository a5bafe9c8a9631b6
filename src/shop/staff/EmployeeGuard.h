#pragma once

#include <string>

#include "shop/staff/IEmpolyee.h"

class BadGuy;
class CharacterGangster;
class CharacterThief;

/// The guard, who chases the thief or the gangster and hits him until he leaves. A rest does not end a chase.
class EmployeeGuard : public IEmpolyee {
public:
    void StartWork() override;
    void StartRest() override;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void TrackBadGuy();
    void Chase();
    void ReturnToPost();
    void Hit();
    void SetStanding(bool standing);
    /// The visitor that `targetType` names, or null.
    BadGuy* Target() const;

    engine::Ref<CharacterThief> thief;
    engine::Ref<CharacterGangster> gangster;
    /// Whom it pursues: 0 nobody, 1 the thief, 2 the gangster.
    int targetType = 0;
    float AttackInterval = 4;
    float Damage = 0;
    double attackTime = 0;
    std::string da = "da";
    /// Frames of pursuit since the last hit or new path.
    int frameCount = 0;
    bool isStanding = false;
};
