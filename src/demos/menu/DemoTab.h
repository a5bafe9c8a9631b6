#pragma once

#include <string>

#include "engine/scene/Prefab.h"

/// An entry of the `DemoMenu` above it. Every tap starts its demo afresh. Attributes: demo, hint.
class DemoTab : public engine::Component {
    void Describe(engine::Fields& fields) override;
    void OnPointerClick() override;

    engine::Prefab demo_;
    std::string hint_;
};
