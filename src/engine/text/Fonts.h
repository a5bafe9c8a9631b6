#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// A shape in one of the fonts. Index 0 is the box that stands for a missing character.
struct GlyphId {
    uint16_t index = 0;
    uint8_t face = 0;
    bool bold = false;
};

/// Coverage, top row first. `left` and `top` lead from the pen to its corner, y up.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

/// The game's typeface and the one that has the characters it lacks. Each is opened when it is first needed.
/// Lengths are in ems.
class Fonts : public Service<Fonts> {
public:
    struct Character {
        GlyphId glyph;
        float advance = 0;
    };

    Fonts();
    ~Fonts();

    Character Find(char32_t codePoint, bool bold);
    float Kerning(GlyphId left, GlyphId right);

    /// The glyph at `pixelsPerEm`, grown all round by `outline` pixels.
    GlyphBitmap Rasterise(GlyphId glyph, int pixelsPerEm, float outline);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace engine
