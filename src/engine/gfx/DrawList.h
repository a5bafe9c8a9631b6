#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Picture.h"

namespace engine {

class TextureCache;

/// A frame's triangles, in the order in which they are painted. Pictures and glyphs share one texture and clipping is
/// done here, so the whole list is one draw call. Each `toCanvas` leads from the pixels of the thing drawn to canvas
/// pixels (origin in the middle, y up).
class DrawList {
public:
    /// In window pixels.
    struct Vertex {
        Vec2 position;
        std::array<uint8_t, 4> color;
        Vec2 uv;
    };

    DrawList();
    ~DrawList();

    /// Empties the list, keeping its memory, for a frame of the screen's present size.
    void Begin();
    /// Covers what lies beside the canvas with the side bars.
    void End();

    /// At its own size, with its pivot on the origin. For a grey picture pass its `grey` twin.
    void Draw(const Picture& picture, const Affine& toCanvas, Color color = {});
    void DrawStretched(const Picture& picture, const Box& box, const Affine& toCanvas, Color color = {});
    /// Keeps the picture's borders at their size, unless `box` is too small for them.
    void DrawSliced(const Picture& picture, const Box& box, const Affine& toCanvas, Color color = {});
    /// Repeats the picture from the bottom left corner of `box`.
    void DrawTiled(const Picture& picture, const Box& box, const Affine& toCanvas, Color color = {});
    /// Only `part` of the stretched picture, in fractions of `box`: {{0, 0}, {0.3f, 1}} is a bar filled to 30 %.
    void DrawPart(const Picture& picture, const Box& box, const Box& part, const Affine& toCanvas, Color color = {});
    /// Only a pie slice of the stretched picture, clockwise from twelve o'clock; `amount` runs from 0 to 1.
    void DrawPie(const Picture& picture, const Box& box, float amount, const Affine& toCanvas, Color color = {});
    /// A plain rectangle.
    void Fill(const Box& box, const Affine& toCanvas, Color color);
    /// A rectangle of the texture, whose texels `uv.min` and `uv.max` go to those of `box`.
    void DrawQuad(const Box& box, const Box& uv, const Affine& toCanvas, Color color);

    /// Until the matching pop, nothing shows outside this box of the canvas, nor outside those pushed before.
    void PushClip(const Box& box);
    void PopClip();
    /// False when nothing inside this box of the canvas could show.
    bool CanShow(const Box& box) const { return clips_.back().Overlaps(box); }

    /// Draws a quad whose side is longer than this many window pixels in pieces.
    void LimitQuadSide(float pixels) { longestSide_ = pixels; }

    /// Window pixels to one canvas pixel.
    float PixelScale() const { return toWindow_.x.x; }
    TextureCache& Texture() const { return *texture_; }
    std::span<const Vertex> Vertices() const { return {vertices_.data(), quadCount_ * 4}; }
    std::span<const int> Indices() const { return {indices_.data(), quadCount_ * 6}; }

private:
    struct Polygon;

    void DrawPatch(const Picture& picture, const Box& from, const Box& to, const Affine& toCanvas, Color color);
    bool DrawInPieces(const Box& box, const Box& uv, const Affine& toCanvas, Color color);
    void AddPolygon(Polygon polygon, Color color);
    std::array<uint8_t, 4> PackOnce(Color color);
    Vertex* AddQuad();

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    size_t quadCount_ = 0;
    std::vector<Box> clips_;
    Affine toWindow_;
    Color lastColor_;
    std::array<uint8_t, 4> lastPacked_{255, 255, 255, 255};
    std::optional<float> longestSide_;
    std::unique_ptr<TextureCache> texture_;
};

}  // namespace engine
