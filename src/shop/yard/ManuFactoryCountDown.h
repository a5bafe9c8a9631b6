#pragma once

#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "shop/markers/FloorMarker.h"

/// The time left until a machine has finished or the postman is back.
class ManuFactoryCountDown : public FloorMarker {
public:
    void Init(engine::Node& follow, float x, float y);
    void ShowTimeUntil(engine::DateTime end);

    engine::Action clickHandler;

private:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick() override { clickHandler(); }

    engine::Ref<engine::Text> timeText;
};
