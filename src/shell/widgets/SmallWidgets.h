#pragma once

#include <optional>

#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Varnik {

/// Outlines the `Text` on its node on every side. Attributes: effectColor, effectDistance.
class OutLine : public engine::Component {
public:
    void SetEffectColor(engine::Color color);

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { SetEffectColor(effectColor); }

    engine::Color effectColor{0, 0, 0, 1};
    engine::Vec2 effectDistance{3, 3};
};

/// Colours the `Text` on its node by the state of the `Toggle` above it, so that a tab that is off reads as such.
/// Attributes: on, off, and onOutline and offOutline for the outline, which is left alone without them.
class ToggleTint : public engine::Component {
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Show(bool isOn);

    engine::Color on{1, 1, 1, 1}, off{1, 1, 1, 1};
    std::optional<engine::Color> onOutline, offOutline;
};

/// A button that shrinks while it is held.
class ButtonScale : public engine::Button {
    void Start() override { node().SetScale(1); }
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;
    void ScaleTo(float scale);

    engine::Tween scaling_;
};

}  // namespace Varnik

/// Makes the `Image` on its node take every press but those inside the target's rectangle.
class EventPenetrate : public engine::Component {
public:
    /// Whether a press at that canvas point stops here.
    bool IsRaycastLocationValid(engine::Vec2 point) const;

    engine::Ref<engine::Graphic> target;

private:
    void Awake() override;
};

/// Sends a message when the collider on its node is tapped. Attribute: clickEvent.
class ClickAble : public engine::Component {
public:
    engine::Action clickEvent;

private:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick() override { clickEvent(); }
};

/// Keeps a screen-filling rectangle clear of the phone's notch and gesture bar.
class SafeSceen : public engine::Component {
    void Start() override;
};
