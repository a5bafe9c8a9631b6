#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Picture.h"
#include "engine/text/Fonts.h"

namespace engine {

/// Gives pictures and glyphs their room in the one texture as they are first drawn, and lists the newcomers for the
/// renderer. What finds no room is left out and makes the cache full; `App::Draw` then clears it and draws again.
class TextureCache {
public:
    /// `box` is in ems around the pen, `uv` in texels.
    struct Glyph {
        Box box, uv;
    };

    /// What belongs in this area of the texture, padding included: a picture, or else a glyph's coverage.
    struct Upload {
        int x, y, width, height;
        const Picture* picture;
        std::vector<uint8_t> coverage;
    };

    TextureCache();
    ~TextureCache();

    /// The texels of the picture's ink, from its bottom left to its top right.
    std::optional<Box> Place(const Picture& picture);
    /// `outline` is in ems.
    std::optional<Glyph> Place(GlyphId glyph, int rasterSize, float outline);

    /// The size at which to rasterise text that shows at `pixelsPerEm`: the next of a few steps, well above it. So
    /// glyphs are sharp between pixels, and a text that grows or shrinks meets only a handful of sizes.
    static int RasterSize(float pixelsPerEm);

    bool IsFull() const { return isFull_; }
    void Clear();

    /// The renderer takes these.
    std::vector<Upload> uploads;

private:
    struct Packer;

    /// Adds an upload of that size and answers the texels within its padding.
    std::optional<Box> Reserve(int width, int height);

    std::unique_ptr<Packer> packer_;
    std::vector<std::optional<Box>> pictures_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    bool isFull_ = false;
};

}  // namespace engine
