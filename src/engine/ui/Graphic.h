#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows something in a colour.
///
///   color  "#RRGGBB" or "#RRGGBBAA"      alpha  0 to 1      takesPresses  true for an `Image`, false for the others
class Graphic : public Widget {
public:
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Describe(Fields& fields) override;
    bool TakesPress(Vec2 canvasPoint) const override {
        return takesPresses && (!pressFilter || pressFilter(canvasPoint));
    }

    Color color;
    /// Also while it is transparent.
    bool takesPresses = false;
    /// Lets presses through at the canvas points for which it answers false. Set it from the same node.
    std::function<bool(Vec2)> pressFilter;
};

}  // namespace engine
