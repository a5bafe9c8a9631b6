/*
 * Small components that act on their own node when the engine calls them: outline and tint for a
 * text, a button that scales while held, a press filter with an opening, and margins for the safe
 * area. The tint and the press filter hook themselves in once and then answer each change or
 * press.
 */
#include "shell/widgets/SmallWidgets.h"

#include <stdexcept>

#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Varnik {
namespace {

constexpr float kHeldScale = 0.92f;
constexpr float kScaleSeconds = 0.2f;

}  // namespace

void OutLine::Describe(engine::Fields& fields) {
    fields("effectColor", effectColor);
    fields("effectDistance", effectDistance);
}

void OutLine::SetEffectColor(engine::Color color) {
    effectColor = color;
    engine::TextStyle& style = node().Require<engine::Text>().Style();
    // The style takes one width, so the larger part counts: {3, 3} gives 3 and {1, 2} gives 2.
    style.outline = std::max(effectDistance.x, effectDistance.y);
    style.outlineColor = color;
}

void ToggleTint::Describe(engine::Fields& fields) {
    fields("on", on);
    fields("off", off);
    fields("onOutline", onOutline);
    fields("offOutline", offOutline);
}

void ToggleTint::Start() {
    auto* toggle = node().GetInParents<engine::Toggle>();
    if (!toggle) throw std::logic_error(node().Path() + " is under no toggle");
    toggle->onValueChanged += {this, &ToggleTint::Show};
    // Shows the present state at once, as the handler serves later changes.
    Show(toggle->IsOn());
}

void ToggleTint::Show(bool isOn) {
    auto& text = node().Require<engine::Text>();
    text.color = isOn ? on : off;
    if (const auto& outline = isOn ? onOutline : offOutline) text.Style().outlineColor = *outline;
}

void ButtonScale::OnPointerDown() { ScaleTo(kHeldScale); }
void ButtonScale::OnPointerUp() { ScaleTo(1); }

void ButtonScale::OnDisable() {
    // The button may be disabled while held. A tween left running would go on changing the scale
    // that is reset here.
    scaling_.Kill();
    node().SetScale(1);
}

void ButtonScale::ScaleTo(float scale) {
    scaling_.Kill();
    scaling_ = engine::tween::Scale(node(), scale, kScaleSeconds);
}

}  // namespace Varnik

void EventPenetrate::Awake() {
    node().Require<engine::Image>().pressFilter = [this](engine::Vec2 point) { return IsRaycastLocationValid(point); };
}

bool EventPenetrate::IsRaycastLocationValid(engine::Vec2 point) const {
    // The opening exists only while the target is set and its node is active; otherwise every
    // press stops at the image.
    return !target || !target->node().IsActive() || !target->rect().CanvasBox().Contains(point);
}

void ClickAble::Describe(engine::Fields& fields) { fields("clickEvent", clickEvent); }

void SafeSceen::Start() {
    // Half the gap between canvas and safe area at their lower y edge, used for both vertical
    // margins: a gap of 40 gives 20 each.
    const float half = 0.5f * (engine::Screen::SafeArea().min.y - engine::Screen::Canvas().min.y);
    engine::Rect& rect = engine::Rect::Of(node());
    rect.SetMargin({rect.Margin().x, half, rect.Margin().z, half});
}
