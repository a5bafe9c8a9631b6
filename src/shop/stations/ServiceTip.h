#pragma once

#include "engine/scene/Component.h"

class Service;

/// Makes the seat on its node drop its level's income at regular intervals, with no customer needed.
class ServiceTip : public engine::Component {
private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    engine::Routine Earn();

    engine::Ref<Service> service;
    int groupId = 0;
    float interval = 30;
    engine::Ref<engine::Node> InitThrowTransform;
};
