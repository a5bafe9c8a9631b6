/*
 * Packs bitmaps into one page of fixed width and writes its raw pixels plus a text index. The
 * rectangles, the map and the index lines share one order, which is how a picture finds its place.
 */
#include "bake/Page.h"

#include <fmt/format.h>

#include <fstream>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/gfx/AtlasFormat.h"

namespace bake {
namespace {

using namespace engine::atlas;

/// The tallest texture that every desktop driver takes.
constexpr int kMaxRows = 8192;

/// A running game keeps the file that it opened, and an interrupted bake leaves no half of one.
void Replace(const std::filesystem::path& file, const void* data, size_t size) {
    const std::filesystem::path draft = file.string() + ".new";
    if (!std::ofstream(draft, std::ios::binary).write(static_cast<const char*>(data), size).flush())
        throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::rename(draft, file);
}

}  // namespace

void WritePage(const std::map<std::string, Raster>& pictures, const std::filesystem::path& folder) {
    std::vector<stbrp_rect> places;
    for (const auto& [path, raster] : pictures) places.push_back({.w = raster.bitmap.width, .h = raster.bitmap.height});
    stbrp_context packer;
    // One node per column, which stb_rect_pack needs to pack without rounding widths up.
    std::vector<stbrp_node> nodes(kWidth);
    // kGlyphRows rows are held back from the packer, and the index positions are shifted down by
    // as many below.
    stbrp_init_target(&packer, kWidth, kMaxRows - kGlyphRows, nodes.data(), kWidth);
    if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())))
        throw std::runtime_error("the pictures do not fit the atlas");

    int rows = 0;
    for (const stbrp_rect& place : places) rows = std::max(rows, place.y + place.h);
    Bitmap page(kWidth, rows);
    std::string index = fmt::format("{}\n", rows);
    // stb_rect_pack hands the rectangles back in their original order, so one iterator can step
    // along with the map.
    auto place = places.begin();
    for (const auto& [path, raster] : pictures) {
        page.Paste(raster.bitmap, place->x, place->y);
        const int top = kGlyphRows + place->y;
        // Left, bottom, right, top without the padding, in rows counted downwards. With 100 glyph
        // rows, padding 2, y 10 and h 20, `top` is 110, the bottom 128 and the upper edge 112.
        const std::array uv{place->x + kPadding, top + place->h - kPadding, place->x + place->w - kPadding,
                            top + kPadding};
        const Raster::Facts& facts = raster.facts;
        index += fmt::format("\"{}\" {} {} {} {} {:d}\n", path, fmt::join(facts.box, " "), fmt::join(facts.ink, " "),
                             fmt::join(uv, " "), fmt::join(facts.slice, " "), facts.tiles);
        ++place;
    }

    Replace(folder / kPageFile, page.pixels.data(), page.pixels.size() * sizeof(Pixel));
    Replace(folder / kIndexFile, index.data(), index.size());
}

}  // namespace bake
