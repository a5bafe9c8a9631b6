/*
 * Turns code points into glyphs, spacing and coverage bitmaps by way of FreeType. `Find` chooses a
 * face and remembers the result for each code point; the `GlyphId` it gives then goes to `Kerning`
 * and `Rasterise`. They all reach FreeType through `Library::Face`, which starts it and opens
 * fonts on first use. Rasterising changes the size and the glyph slot of the shared face, so calls
 * must not overlap.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/Fault.h"

namespace engine {
namespace {

struct Typeface {
    const char* file;
    /// Ems added to its strokes, so that both faces look equally heavy.
    float weight;
};

// `GlyphId::face` is an index into this, and `LookUp` searches in this order.
constexpr std::array kTypefaces{Typeface{MAIN_FONT_FILE, 0.02f}, Typeface{FALLBACK_FONT_FILE, 0.028f}};
constexpr float kBoldWeight = 0.03f;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return static_cast<FT_Pos>(pixels * 64); }

}  // namespace

struct Fonts::Library {
    ~Library() {
        // The stroker goes before the library it was made from, which then closes the open faces
        // itself.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }

    FT_Face Face(size_t index) {
        if (!freeType && (FT_Init_FreeType(&freeType) || FT_Stroker_New(freeType, &stroker)))
            throw FatalError("cannot start FreeType");
        if (!faces[index] && FT_New_Face(freeType, kTypefaces[index].file, 0, &faces[index]))
            throw FatalError(std::string("cannot open the font ") + kTypefaces[index].file);
        return faces[index];
    }

    // Takes the first face that has the character. When none has, the glyph stays index 0 of face
    // 0, the box.
    Character LookUp(char32_t codePoint) {
        GlyphId glyph;
        for (uint8_t face = 0; face < faces.size() && glyph.index == 0; ++face) {
            if (const FT_UInt index = FT_Get_Char_Index(Face(face), codePoint))
                glyph = {static_cast<uint16_t>(index), face};
        }
        FT_Fixed advance = 0;
        FT_Get_Advance(Face(glyph.face), glyph.index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 512 in a face with 1024 units to the em gives 0.5.
        return {glyph, static_cast<float>(advance) / Face(glyph.face)->units_per_EM};
    }

    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kTypefaces.size()> faces{};
    std::unordered_map<char32_t, Character> characters;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

Fonts::Character Fonts::Find(char32_t codePoint, bool bold) {
    auto known = library_->characters.find(codePoint);
    if (known == library_->characters.end())
        known = library_->characters.emplace(codePoint, library_->LookUp(codePoint)).first;
    // The map holds the regular form, so weight goes on a copy and both forms share one entry.
    Character character = known->second;
    character.glyph.bold = bold;
    if (bold) character.advance += kBoldWeight;
    return character;
}

float Fonts::Kerning(GlyphId left, GlyphId right) {
    // A glyph index means nothing in another face, so such a pair has no kerning.
    if (left.face != right.face) return 0;
    FT_Face face = library_->Face(left.face);
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphBitmap Fonts::Rasterise(GlyphId glyph, int pixelsPerEm, float outline) {
    // This must come before the stroker is used, as the first call to `Face` creates it.
    FT_Face face = library_->Face(glyph.face);
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    // Bold text of the first face at 48 pixels gets (0.02 + 0.03) * 48 = 2.4 pixels, or 153 in
    // 64ths.
    const FT_Pos weight = Fixed((kTypefaces[glyph.face].weight + (glyph.bold ? kBoldWeight : 0)) * pixelsPerEm);
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline up and to the right, so half of that is taken back to keep it
    // centred.
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (outline > 0) {
        FT_Stroker_Set(library_->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border, once filled, covers the glyph and its outline together.
        FT_Glyph_StrokeBorder(&shape, library_->stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = rendered.bitmap;
        result = {rendered.left, rendered.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        for (int y = 0; y < result.height; ++y) {
            // Rows can be padded, so the step between them is the pitch and not the width.
            const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.width);
        }
    }
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace engine
