#include "engine/gfx/TextureCache.h"

#include <algorithm>
#include <array>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/gfx/AtlasFormat.h"

namespace engine {
namespace {

using atlas::kPadding;

constexpr std::array kRasterSizes{12, 17, 24, 34, 48, 68, 96, 136, 192, 272};
constexpr float kOversampling = 1.4f;
/// Places are whole cells of this many texels, which keeps them even and the packer's skyline short.
constexpr int kCell = 8;

}  // namespace

struct TextureCache::Packer {
    stbrp_context context;
    std::array<stbrp_node, atlas::kWidth / kCell> nodes;
};

TextureCache::TextureCache() : packer_(std::make_unique<Packer>()) { Clear(); }

TextureCache::~TextureCache() = default;

void TextureCache::Clear() {
    stbrp_init_target(&packer_->context, atlas::kWidth / kCell, atlas::kHeight / kCell, packer_->nodes.data(),
                      static_cast<int>(packer_->nodes.size()));
    pictures_.clear();
    glyphs_.clear();
    uploads.clear();
    isFull_ = false;
}

std::optional<Box> TextureCache::Reserve(int width, int height) {
    stbrp_rect cells{.w = (width + kCell - 1) / kCell, .h = (height + kCell - 1) / kCell};
    if (!stbrp_pack_rects(&packer_->context, &cells, 1)) {
        isFull_ = true;
        return std::nullopt;
    }
    const int x = cells.x * kCell, y = cells.y * kCell;
    uploads.push_back({x, y, width, height});
    return Box{{x + kPadding, y + height - kPadding}, {x + width - kPadding, y + kPadding}};
}

std::optional<Box> TextureCache::Place(const Picture& picture) {
    if (picture.number >= pictures_.size()) pictures_.resize(picture.number + 1);
    std::optional<Box>& place = pictures_[picture.number];
    if (!place) {
        place = Reserve(picture.texelWidth, picture.texelHeight);
        if (place) uploads.back().picture = &picture;
    }
    return place;
}

std::optional<TextureCache::Glyph> TextureCache::Place(GlyphId glyph, int rasterSize, float outline) {
    const auto outlineHalfPixels = static_cast<uint64_t>(outline * rasterSize * 2 + 0.5f);
    const uint64_t key = outlineHalfPixels << 48 | static_cast<uint64_t>(rasterSize) << 32 | glyph.bold << 24 |
                         glyph.face << 16 | glyph.index;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    if (isFull_) return std::nullopt;

    // A blank texel all round belongs to the quad, so that the glyph's edge can fade out.
    const GlyphBitmap bitmap = Fonts::Get().Rasterise(glyph, rasterSize, outlineHalfPixels * 0.5f);
    constexpr int kMargin = kPadding + 1;
    const auto padded = [](int size) { return (size + 2 * kMargin + 1) & ~1; };
    const std::optional<Box> uv = Reserve(padded(bitmap.width), padded(bitmap.height));
    if (!uv) return std::nullopt;

    Upload& upload = uploads.back();
    upload.coverage.resize(upload.width * upload.height);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                    &upload.coverage[(y + kMargin) * upload.width + kMargin]);
    }
    const Vec2 topLeft(bitmap.left - 1, bitmap.top + 1), size = uv->Size();
    const float em = static_cast<float>(rasterSize);
    return glyphs_[key] = {{(topLeft + Vec2(0, size.y)) / em, (topLeft + Vec2(size.x, 0)) / em}, *uv};
}

int TextureCache::RasterSize(float pixelsPerEm) {
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, pixelsPerEm * kOversampling);
}

}  // namespace engine
