#pragma once

#include "engine/ui/Image.h"
#include "shop/markers/FloorMarker.h"

/// The bar over a customer that fills during the haircut, and then removes itself.
class HaircutProgressbar : public FloorMarker {
public:
    void Init(engine::Node& follow, float seconds);

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    engine::Ref<engine::Image> fill;
    float duration = 0;
};
