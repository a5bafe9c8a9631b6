/*
 * Keeps a value between min and max and shows it as a filled share and a handle anchor. Drags go
 * through SetValue, which alone raises the event; Describe sets the value silently and Start shows
 * it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    value = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
    if (value_ == value) return;
    value_ = value;
    ShowValue();
    onValueChanged(value);
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value_);
    fields("min", min_);
    fields("max", max_);
    fields("wholeNumbers", wholeNumbers_);
    fields("fill", fill_);
    fields("handle", handle_);
    // Also keeps ShowValue from dividing by zero.
    if (min_ >= max_) fields.Fail("min must be below max");
    value_ = std::clamp(value_, min_, max_);
}

bool Slider::OnDrag(Vec2 point) {
    const Box track = rect().LocalBox();
    // From 0 to 10 on a track from -100 to 100, a point at 50 gives 7.5.
    if (track.Size().x > 0) SetValue(Lerp(min_, max_, (point.x - track.min.x) / track.Size().x));
    return true;
}

void Slider::ShowValue() {
    const float share = (value_ - min_) / (max_ - min_);
    if (fill_) fill_->fill = share;
    if (handle_) Rect::Of(*handle_).SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace engine
