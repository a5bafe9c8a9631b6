#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Fonts.h"

namespace engine {

/// Hands out room for glyphs in the top rows of the atlas texture, and holds the new ones for the renderer.
class GlyphCache {
public:
    /// `box` is in ems around the pen, `uv` in texels; both are empty for a blank.
    struct Glyph {
        Box box, uv;
    };

    /// The bitmap, blank rim included, that belongs at this texel.
    struct Upload {
        int x, y;
        GlyphBitmap bitmap;
    };

    /// The size at which to rasterise text that shows at `pixelsPerEm`: the next of a few steps, well above it. So
    /// glyphs are sharp between pixels, and a text that grows or shrinks meets only a handful of sizes.
    int RasterSize(float pixelsPerEm) const;

    /// `outline` is in ems. A glyph for which there is no room is blank, and the cache is then full.
    Glyph Get(GlyphId glyph, int rasterSize, float outline);

    bool IsFull() const { return isFull_; }
    /// Forgets every glyph. `coarser` is for a frame whose own glyphs were too many: it lowers their sizes.
    /// False when they can go no lower.
    bool Clear(bool coarser);

    /// The renderer takes these.
    std::vector<Upload> uploads;

private:
    struct Shelf {
        int top, height, used;
    };

    Shelf* FindShelf(int width, int height);

    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    int coarseness_ = 0;
    bool isFull_ = false;
};

}  // namespace engine
