#pragma once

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
