#pragma once

#include "engine/ui/Image.h"
#include "shell/speech/Fader.h"
#include "shop/markers/FloorMarker.h"
#include "shop/people/Faces.h"

/// The bar over a visitor that shows how many more taps it will take. Where it lies on someone else's face it fades to
/// `fadedAlpha`, so that the face shows through, and comes back as soon as it is clear.
class HpBar : public FloorMarker {
public:
    void InitHpBar(engine::Node& follow);
    void SetFill(float v);
    /// Where the bar hangs now, in floor units from what it follows.
    engine::Box Span() const;

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void GiveWayToFaces();

    engine::Ref<engine::Image> fill;
    float fadedAlpha = 0.3f;
    Fader fader;
    std::vector<Face> faces_;
};
