#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class DrawList;
class Layout;
class Widget;

/// All the canvases together: lays them out, draws them and finds the widget at a point.
class Interface : public Service<Interface> {
public:
    /// Follows the screen's size and arranges the layouts that have changed.
    void Settle();
    void Draw(DrawList& list) const;
    /// The node of the top-most widget that takes a press at the point, or null.
    Node* WidgetAt(Vec2 canvasPoint) const;
    /// Whether `a` is painted before `b`, and so lies under it where they meet: the floor comes first, then the
    /// canvases from back to front, each in tree order. Of two things on the floor it says false.
    bool IsDrawnBefore(const Node& a, const Node& b) const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    void Queue(Layout& layout);

private:
    std::vector<Canvas*> canvases_;  // Back to front.
    std::vector<Ref<Layout>> unsettled_;
    /// Room for the widgets of a branch as it is drawn, kept from frame to frame.
    mutable std::vector<const Widget*> drawnWidgets_;
    Vec2 screenSize_{};
};

}  // namespace engine
