#pragma once

#include "shop/people/AbstractCharacter.h"
#include "shop/people/Patrol.h"

/// The receptionist. She strolls between her way points and now and then sees to her lipstick.
class CharacterQiantai : public engine::Component {
private:
    void Describe(engine::Fields& fields) override;
    void Start() override { Wander(); }
    void Wander();
    void OnArrived();

    engine::Ref<AbstractCharacter> character;
    Patrol patrol;
    std::string kouhong = "tukouhong";
};
