#pragma once

#include "engine/ui/Image.h"
#include "shop/markers/FloorMarker.h"

/// The bar over a visitor that shows how many more taps it will take.
class HpBar : public FloorMarker {
public:
    void InitHpBar(engine::Node& follow);
    void SetFill(float v);

private:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Image> fill;
};
