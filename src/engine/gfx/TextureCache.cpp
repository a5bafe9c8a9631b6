#include "engine/gfx/TextureCache.h"

#include <algorithm>
#include <array>
#include <utility>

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

/// Rasterising a glyph is about this many times slower than unpacking a picture of its size.
constexpr int kGlyphCost = 10;
/// What a frame may fill of what is placed ahead, besides its first picture: about two megabytes.
constexpr int kTexelsAhead = 1 << 19;
/// A page that the last frame drew this little from may be emptied for what is placed ahead.
constexpr int kCheapPage = atlas::kPageWidth * atlas::kPageHeight / 4;
/// A frame that needs more than the whole texture must not refill it sixty times a second.
constexpr int kPassesOfRest = 120;

constexpr int kPageColumns = atlas::kWidth / atlas::kPageWidth, kPageRows = atlas::kHeight / atlas::kPageHeight;

}  // namespace

struct TextureCache::Page {
    void Reset() {
        stbrp_init_target(&packer, atlas::kPageWidth / kCell, atlas::kPageHeight / kCell, skyline.data(),
                          static_cast<int>(skyline.size()));
    }

    /// Of losing what it holds.
    int Cost() const { return costInUse + costAhead; }

    bool Holds(const Upload& upload) const {
        return upload.x >= left && upload.x < left + atlas::kPageWidth && upload.y >= top &&
               upload.y < top + atlas::kPageHeight;
    }

    int left = 0, top = 0;
    stbrp_context packer;
    std::array<stbrp_node, atlas::kPageWidth / kCell> skyline;
    // Of what the present pass has drawn from it.
    int texelsInUse = 0, costInUse = 0;
    /// Of what is placed ahead and still expected, which is likely to be drawn soon.
    int costAhead = 0;
    /// Emptied for the present frame already.
    bool isFresh = false;
    /// Emptied for what is expected now, and not to be emptied for it again.
    bool isForAhead = false;
};

TextureCache::TextureCache() : pages_(size_t{kPageColumns} * kPageRows) {
    for (int i = 0; Page & page : pages_) {
        page.left = i % kPageColumns * atlas::kPageWidth;
        page.top = i++ / kPageColumns * atlas::kPageHeight;
        page.Reset();
    }
}

TextureCache::~TextureCache() = default;

void TextureCache::PlaceAhead(Atlas& atlas) {
    for (const Picture* picture : drawnAhead_) atlas.Forget(*picture);
    drawnAhead_.clear();
    atlas.ListExpected(expected_);
    const auto lotOf = [&](const Picture& picture) -> std::optional<Lot>& {
        if (picture.number >= pictures_.size()) pictures_.resize(picture.number + 1);
        return pictures_[picture.number];
    };
    const auto isExpected = [&](const Picture* picture) {
        return std::ranges::find(expected_, picture) != expected_.end();
    };
    // What is no longer expected is not likely to be drawn soon.
    std::erase_if(waiting_, [&](const Upload& upload) {
        if (isExpected(upload.picture)) return false;
        lotOf(*upload.picture).reset();
        return true;
    });
    for (Page& page : pages_) {
        page.costAhead = 0;
        if (expected_.empty()) page.isForAhead = false;
    }
    for (const Picture* picture : expected_) {
        if (const std::optional<Lot>& lot = lotOf(*picture); lot && lot->isAhead) lot->page->costAhead += lot->cost;
    }

    bool mayEmpty = pass_ >= restUntil_;
    for (const Picture* picture : expected_) {
        std::optional<Lot>& lot = lotOf(*picture);
        if (lot) continue;
        lot = Reserve(picture->texelWidth, picture->texelHeight, 1);
        // A page at a time, as what the last frame drew from it must be fetched again; and each page once, so that
        // what is placed in it stays. Pictures placed ahead elsewhere may go, as they are placed again.
        if (!lot && std::exchange(mayEmpty, false)) {
            Page& cheapest = *std::ranges::min_element(
                pages_, {}, [](const Page& page) { return std::pair(page.isForAhead, page.costInUse); });
            if (!cheapest.isForAhead && cheapest.costInUse <= kCheapPage) {
                Empty(cheapest);
                cheapest.isForAhead = true;
                lot = Reserve(picture->texelWidth, picture->texelHeight, 1);
            }
        }
        if (!lot) continue;
        lot->isAhead = true;
        lot->page->costAhead += lot->cost;
        Upload& upload = uploads.back();
        upload.picture = picture;
        upload.isAhead = true;
        waiting_.push_back(std::move(upload));
        uploads.pop_back();
    }

    auto filled = waiting_.begin();
    for (int texels = 0; filled != waiting_.end() && texels < kTexelsAhead; ++filled) {
        texels += filled->width * filled->height;
        uploads.push_back(std::move(*filled));
    }
    waiting_.erase(waiting_.begin(), filled);
}

void TextureCache::BeginPass() {
    ++pass_;
    isFull_ = false;
    leftOut_.clear();
    for (Page& page : pages_) page.texelsInUse = page.costInUse = 0;
}

bool TextureCache::MakeRoom() {
    if (isFull_ && pass_ >= restUntil_) {
        Page& cheapest = *std::ranges::min_element(
            pages_, {}, [](const Page& page) { return std::pair(page.isFresh, page.Cost()); });
        if (!cheapest.isFresh) {
            Empty(cheapest);
            // What found no room comes first, before the pictures of the emptied page that are drawn again take it.
            for (const Picture* picture : std::exchange(leftOut_, {})) {
                if (!Place(*picture)) break;
            }
            return true;
        }
        restUntil_ = pass_ + kPassesOfRest;
    }
    for (Page& page : pages_) page.isFresh = false;
    return false;
}

void TextureCache::Empty(Page& page) {
    for (std::optional<Lot>& lot : pictures_) {
        if (lot && lot->page == &page) lot.reset();
    }
    std::erase_if(glyphs_, [&](const auto& entry) { return entry.second.lot.page == &page; });
    std::erase_if(uploads, [&](const Upload& upload) { return page.Holds(upload); });
    std::erase_if(waiting_, [&](const Upload& upload) { return page.Holds(upload); });
    page.Reset();
    page.costAhead = 0;
    page.isFresh = true;
    ++pagesEmptied_;
}

float TextureCache::ShareInUse() const {
    int texels = 0;
    for (const Page& page : pages_) texels += page.texelsInUse;
    return static_cast<float>(texels) / (atlas::kWidth * atlas::kHeight);
}

std::optional<TextureCache::Lot> TextureCache::Reserve(int width, int height, int costPerTexel) {
    for (Page& page : pages_) {
        stbrp_rect cells{.w = (width + kCell - 1) / kCell, .h = (height + kCell - 1) / kCell};
        if (!stbrp_pack_rects(&page.packer, &cells, 1)) continue;
        const int x = page.left + cells.x * kCell, y = page.top + cells.y * kCell;
        uploads.push_back({x, y, width, height});
        const Box uv{{x + kPadding, y + height - kPadding}, {x + width - kPadding, y + kPadding}};
        return Lot{uv, &page, width * height, width * height * costPerTexel};
    }
    isFull_ = true;
    return std::nullopt;
}

const Box& TextureCache::Use(Lot& lot) const {
    if (std::exchange(lot.lastPass, pass_) != pass_) {
        lot.page->texelsInUse += lot.texels;
        lot.page->costInUse += lot.cost;
    }
    return lot.uv;
}

std::optional<Box> TextureCache::Place(const Picture& picture) {
    if (picture.number >= pictures_.size()) pictures_.resize(picture.number + 1);
    std::optional<Lot>& lot = pictures_[picture.number];
    if (!lot) {
        lot = Reserve(picture.texelWidth, picture.texelHeight, 1);
        if (!lot) {
            leftOut_.push_back(&picture);
            return std::nullopt;
        }
        uploads.back().picture = &picture;
    } else if (std::exchange(lot->isAhead, false)) {
        lot->page->costAhead -= lot->cost;
        // Drawn before its texels are filled, or in the frame that fills them: they are taken rather than copied.
        if (const auto waiting = std::ranges::find(waiting_, &picture, &Upload::picture); waiting != waiting_.end()) {
            uploads.push_back(std::move(*waiting));
            waiting_.erase(waiting);
            uploads.back().isAhead = false;
        } else if (const auto filling = std::ranges::find(uploads, &picture, &Upload::picture);
                   filling != uploads.end()) {
            filling->isAhead = false;
        } else {
            drawnAhead_.push_back(&picture);
        }
    }
    return Use(*lot);
}

std::optional<TextureCache::Glyph> TextureCache::Place(GlyphId glyph, int rasterSize, float outline) {
    const auto outlineHalfPixels = static_cast<uint64_t>(outline * rasterSize * 2 + 0.5f);
    const uint64_t key = outlineHalfPixels << 48 | static_cast<uint64_t>(rasterSize) << 32 | glyph.bold << 24 |
                         glyph.face << 16 | glyph.index;
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return Glyph{known->second.box, Use(known->second.lot)};
    if (isFull_) return std::nullopt;

    // A blank texel all round belongs to the quad, so that the glyph's edge can fade out.
    const GlyphBitmap bitmap = Fonts::Get().Rasterise(glyph, rasterSize, outlineHalfPixels * 0.5f);
    constexpr int kMargin = kPadding + 1;
    const auto padded = [](int size) { return (size + 2 * kMargin + 1) & ~1; };
    const std::optional<Lot> lot = Reserve(padded(bitmap.width), padded(bitmap.height), kGlyphCost);
    if (!lot) return std::nullopt;

    Upload& upload = uploads.back();
    upload.coverage.resize(upload.width * upload.height);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                    &upload.coverage[(y + kMargin) * upload.width + kMargin]);
    }
    const Vec2 topLeft(bitmap.left - 1, bitmap.top + 1), size = lot->uv.Size();
    const float em = static_cast<float>(rasterSize);
    PlacedGlyph& placed = glyphs_[key] = {{(topLeft + Vec2(0, size.y)) / em, (topLeft + Vec2(size.x, 0)) / em}, *lot};
    return Glyph{placed.box, Use(placed.lot)};
}

int TextureCache::RasterSize(float pixelsPerEm) {
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, pixelsPerEm * kOversampling);
}

}  // namespace engine
