#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

struct Picture;

/// A picture in a rectangle; with no picture, a plain block of its colour. Beside those of `Graphic`:
///
///   picture  "Textures/UI/Card"
///   mode     Stretch (default; nine-sliced if the picture has borders), Tile,
///            Fit (keeps its shape, as large as fits), Shrink (the same, but never above its native size)
///   fill     0 to 1, the part that is shown      fillFrom  Left (default), Right, Bottom, Top, Clockwise
///   grey     shows the picture's grey twin
class Image final : public Graphic {
public:
    enum class Mode { Stretch, Tile, Fit, Shrink };
    enum class Edge { Left, Right, Bottom, Top, Clockwise };

    Image() { takesPresses = true; }

    /// Gives the rectangle the picture's own size. Under `Fit` and `Shrink` the rectangle is a frame, and stays.
    void SetNativeSize();

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toCanvas, Color tint) const override;

    const Picture* picture = nullptr;
    Mode mode = Mode::Stretch;
    float fill = 1;
    Edge fillFrom = Edge::Left;
    bool grey = false;
};

}  // namespace engine
