#pragma once

#include "shop/people/AbstractCharacter.h"

/// The stylist at one chair. He or she works no shifts and does what the haircut station says.
class EmployeeHairstylist : public engine::Component {
public:
    void PlayCutHair();
    void StopWork();
    void Dance();

    engine::Ref<AbstractCharacter> character;

private:
    void Describe(engine::Fields& fields) override;
};
