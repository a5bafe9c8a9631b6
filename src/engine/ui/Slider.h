#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Image;

/// A value along a horizontal track; with interactable="false" disabledTint="#FFFFFF", a progress bar.
/// Beside those of `Control`:
///
///   value, min, max  0, 0 and 1 by default      wholeNumbers
///   fill    the path of an `Image` that is filled up to the value
///   handle  the path of a node that is anchored at the value
class Slider : public Control {
public:
    float Value() const { return value_; }
    /// Raises `onValueChanged` if that is a change.
    void SetValue(float value);

    void Describe(Fields& fields) override;
    bool OnDrag(Vec2 point) override;

    Event<float> onValueChanged;

private:
    void Start() override { ShowValue(); }
    void ShowValue();

    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    Ref<Image> fill_;
    Ref<Node> handle_;
};

}  // namespace engine
