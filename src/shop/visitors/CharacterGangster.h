#pragma once

#include <string>

#include "shop/people/Patrol.h"
#include "shop/visitors/BadGuy.h"

/// The gangster. He walks his round and scares off the customers who wait for anything but a haircut.
class CharacterGangster : public BadGuy {
public:
    void Init(std::vector<engine::Ref<engine::Node>> wps, HpBar& bar, float time);

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnPointerDown() override;
    void MakeTrouble() override { GoToNextWayPoint(); }

    void GoToNextWayPoint();
    void OnWayPointReached();
    void ScareCustomers();
    /// Each tap makes him reel, unless he reels already.
    void Flinch();

    Patrol patrol;
    std::string beida = "beida";
};
