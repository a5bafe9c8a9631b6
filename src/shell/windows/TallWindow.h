#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rect;
class ScrollView;
}  // namespace engine

namespace Varnik {

/// Lets a window of lists use a screen that is taller than the one it was drawn for: its top edge goes up to `top`
/// below the top of the safe area, and it grows down towards `bottom` above the foot of it as far as the list that
/// it shows once its entries are made shows whole rows, and no further than it takes to show the whole list. It
/// keeps that height while it is open, so that its frame stays put as its tabs change lists. It is never shorter, nor
/// placed otherwise, than the file has it where there is no more room than that. Attributes: top, bottom.
class TallWindow : public engine::Component {
private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override { isFitted_ = false; }
    void LateUpdate() override;

    float top = 0, bottom = 0;
    engine::Ref<engine::Rect> rect_;
    /// The height and place that the file gives.
    float drawnHeight_ = 0;
    engine::Vec2 drawnPlace_;
    /// Whether it has fitted a list, the safe area that it fitted it to, and the list, if it had one.
    bool isFitted_ = false;
    engine::Box fittedTo_;
    bool hadList_ = false;
    engine::Ref<engine::ScrollView> fittedList_;
};

}  // namespace Varnik
