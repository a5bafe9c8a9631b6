#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The root of a tree of widgets. Canvases do not nest.
///
///   space  Screen (default): its `Rect` is the screen, and world positions below it are canvas pixels.
///          Floor: drawn over the floor and under the screen's canvases. Its node is scaled to 1/64, so that what is
///          below it is sized in pixels while its world positions are floor units.
///   order  higher is drawn later and pressed first
class Canvas final : public Component {
public:
    enum class Space { Floor, Screen };

    /// From the node's own space to canvas pixels, for any node: on the floor, over it or on the screen.
    static Affine ToCanvas(const Node& node);
    static Vec2 PlaceOf(const Node& node) { return ToCanvas(node).origin; }

    Space GetSpace() const { return space_; }

    void Describe(Fields& fields) override;

private:
    friend class Interface;

    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();

    Space space_ = Space::Screen;
    int order_ = 0;
};

}  // namespace engine
