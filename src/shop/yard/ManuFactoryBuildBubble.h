#pragma once

#include "engine/ui/Image.h"
#include "shop/markers/FloorMarker.h"

/// The bubble over an idle machine: the ingredient that it wants, or the product that is ready.
class ManuFactoryBuildBubble : public FloorMarker {
public:
    /// Pops up showing the ingredient.
    void Init(engine::Node& follow, float x, float y);
    void SetProduct(const engine::Picture* sprite);

    engine::Ref<engine::Image> image;
    engine::Action clickHandler;

private:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick() override { clickHandler(); }

    const engine::Picture* ingredientSp = nullptr;
};
