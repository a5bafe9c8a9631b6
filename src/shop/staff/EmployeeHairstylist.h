#pragma once

#include "shop/people/AbstractCharacter.h"

/// The stylist at one chair. He or she works no shifts and does what the haircut station says.
class EmployeeHairstylist : public engine::Component {
public:
    void PlayCutHair();
    /// Celebrates the finished cut, and then stands by.
    void StopWork() { Dance(); }
    void Dance();

    // A stylist is at work only during a cut.
    void StartWork() {}
    void StartRest() { StopWork(); }

    engine::Ref<AbstractCharacter> character;

private:
    void Describe(engine::Fields& fields) override;
};
