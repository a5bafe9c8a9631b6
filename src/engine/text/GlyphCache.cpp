/*
 * Rasterises glyphs on demand and packs them into shelves, rows of the atlas that fill from left
 * to right. `RasterSize` picks the size to pass to `Get`, which answers from the map or places a
 * new glyph and queues its bitmap in `uploads`. Once a glyph finds no room, new ones come back
 * blank until `Clear`, after which glyphs handed out before must be fetched again.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/gfx/AtlasFormat.h"

namespace engine {
namespace {

constexpr std::array kRasterSizes{12, 17, 24, 34, 48, 68, 96, 136, 192};
constexpr float kOversampling = 1.4f;
/// Text this large is sharp enough without oversampling.
constexpr float kLargeText = 68;
constexpr int kShelfStep = 8;

/// The bitmap with a blank pixel all round, which keeps its neighbours out of the filter.
GlyphBitmap WithRim(const GlyphBitmap& bare) {
    GlyphBitmap rimmed{bare.left - 1, bare.top + 1, bare.width + 2, bare.height + 2};
    rimmed.coverage.resize(rimmed.width * rimmed.height);
    for (int y = 0; y < bare.height; ++y)
        std::copy_n(&bare.coverage[y * bare.width], bare.width, &rimmed.coverage[(y + 1) * rimmed.width + 1]);
    return rimmed;
}

}  // namespace

int GlyphCache::RasterSize(float pixelsPerEm) const {
    // At 20 pixels this wants 28 and takes 34; at 60 it wants 68; at 100 it wants 100 and takes
    // 136. Beyond the last step it stays at 192.
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * kOversampling, kLargeText));
    const auto step = std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted) - kRasterSizes.begin();
    return kRasterSizes[std::max<ptrdiff_t>(step - coarseness_, 0)];
}

GlyphCache::Glyph GlyphCache::Get(GlyphId glyph, int rasterSize, float outline) {
    const auto outlineHalfPixels = static_cast<uint64_t>(std::lround(outline * rasterSize * 2));
    // Rounding to half pixels lets nearly equal outlines share an entry: 0.03 ems at 48 pixels is
    // 2.88, so 3, drawn as 1.5 pixels. The fields of the key must not overlap; the raster size has
    // 8 bits.
    const uint64_t key = outlineHalfPixels << 40 | static_cast<uint64_t>(rasterSize) << 32 | glyph.bold << 24 |
                         glyph.face << 16 | glyph.index;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    if (isFull_) return {};

    GlyphBitmap bitmap = WithRim(Fonts::Get().Rasterise(glyph, rasterSize, outlineHalfPixels * 0.5f));
    Shelf* shelf = FindShelf(bitmap.width, bitmap.height);
    isFull_ = !shelf;
    if (isFull_) return {};

    // The quad ends in the middle of the rim.
    const Vec2 size(bitmap.width - 1, bitmap.height - 1);
    // `used` is still the glyph's left edge here, so this has to precede the line that advances
    // it. The box has y up and the atlas has y down, hence the swapped rows in `uv`.
    const Vec2 corner(bitmap.left + 0.5f, bitmap.top - 0.5f - size.y), texel(shelf->used + 0.5f, shelf->top + 0.5f);
    const float em = static_cast<float>(rasterSize);
    const Glyph placed{{corner / em, (corner + size) / em}, {texel + Vec2(0, size.y), texel + Vec2(size.x, 0)}};
    const int left = std::exchange(shelf->used, shelf->used + bitmap.width);
    uploads.push_back({left, shelf->top, std::move(bitmap)});
    return glyphs_[key] = placed;
}

GlyphCache::Shelf* GlyphCache::FindShelf(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.used + width <= atlas::kWidth && (!best || shelf.height < best->height))
            best = &shelf;
    }
    // A shelf is long and there are few, so a glyph settles for one that is rather too tall.
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    // Heights round up to steps of 8 so that similar glyphs share a shelf: 33 becomes 40.
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // A glyph 10 high rounds to 16 and accepts a shelf of up to 32. A taller one serves only when
    // no new shelf fits below, and null means that neither is left.
    if ((best && best->height <= 2 * rounded) || top + rounded > atlas::kGlyphRows) return best;
    return &shelves_.emplace_back(Shelf{top, rounded, 0});
}

bool GlyphCache::Clear(bool coarser) {
    if (coarser && coarseness_ == std::ssize(kRasterSizes)) return false;
    glyphs_.clear();
    shelves_.clear();
    uploads.clear();
    isFull_ = false;
    // Each coarser call moves sizes one step down, 34 to 24 for instance; a plain one restores
    // them.
    coarseness_ = coarser ? coarseness_ + 1 : 0;
    return true;
}

}  // namespace engine
