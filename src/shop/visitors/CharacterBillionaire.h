#pragma once

#include <string>

#include "shop/people/Patrol.h"
#include "shop/visitors/Visitor.h"

/// The billionaire. He strolls about for a little while and throws a coin at every tap.
class CharacterBillionaire : public Visitor {
public:
    /// `sum` is the number of coins that he brings.
    void Init(std::vector<engine::Ref<engine::Node>> wps, float time, int sum);
    bool AcceptsTaps() const override { return Visitor::AcceptsTaps() && balance > 0; }
    /// He leaves by way of his first way point, and can be tapped until he is there.
    void Exit() override;

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnPointerDown() override;
    void ScheduleSuccessor() override;

    void GoToNextWayPoint();
    void OnWayPointReached();

    Patrol patrol;
    std::string saqian = "saqian";
    float duration = 0;
    int balance = 20;
    bool needAClickToActive = false;
};
