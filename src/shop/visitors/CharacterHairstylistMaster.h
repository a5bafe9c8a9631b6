#pragma once

#include <string>

#include "shop/visitors/Visitor.h"

/// The master stylist. He stands at his post until ten taps have coaxed him into a dance that draws a crowd.
class CharacterHairstylistMaster : public Visitor {
public:
    void Init(HpBar& bar, engine::Node& pos);
    bool AcceptsTaps() const override { return Visitor::AcceptsTaps() && currentHp > 0; }
    void Exit() override;

    int CurrentHp() const { return currentHp; }
    /// Only moves the bar; it is the last tap that starts the dance.
    void SetCurrentHp(int value);

private:
    void Describe(engine::Fields& fields) override;
    void Start() override { GotoPosition(); }
    void OnPointerDown() override;
    void ScheduleSuccessor() override;

    void GotoPosition();
    void Dance();

    static constexpr int maxHp = 10;
    int currentHp = maxHp;
    std::string tiaowu = "tiaowu";
    engine::Ref<engine::Node> posTran;
    bool firstAttended = false;
};
