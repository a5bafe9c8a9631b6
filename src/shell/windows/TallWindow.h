#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rect;
class ScrollView;
}  // namespace engine

namespace Varnik {

/// Fits a window of lists to the list that it shows in front, once its entries are made. On a screen taller than the
/// one it was drawn for, its top edge goes up to `top` below the top of the safe area, and it grows down towards
/// `bottom` above the foot of it as far as the list shows whole rows; elsewhere it keeps the top and the most height
/// that the file gives. A short list, or an empty one with its note, draws its foot up, no further than `least`. It
/// keeps its top while it is open, and its height until a tab puts another list in front. Attributes: top, bottom,
/// least.
class TallWindow : public engine::Component {
private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override { isFitted_ = false; }
    void LateUpdate() override;

    float top = 0, bottom = 0, least = 0;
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
