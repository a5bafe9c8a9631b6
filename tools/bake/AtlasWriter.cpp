/*
 * Turns a map of pictures into two files: compressed pixels laid end to end, and a text index with
 * one line per picture. Both are built in memory in the map's order, then swapped in one after the
 * other.
 */
#include "bake/AtlasWriter.h"

#include <fmt/format.h>
#include <lz4.h>

#include <fstream>

#include "engine/gfx/AtlasFormat.h"

namespace bake {
namespace {

/// A running game keeps the file that it opened, and an interrupted bake leaves no half of one.
void Replace(const std::filesystem::path& file, const std::string& content) {
    const std::filesystem::path draft = file.string() + ".new";
    if (!(std::ofstream(draft, std::ios::binary) << content).flush())
        throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::rename(draft, file);
}

std::string Packed(const Bitmap& bitmap) {
    const int size = static_cast<int>(bitmap.pixels.size() * sizeof(Pixel));
    // LZ4_compressBound gives the worst-case size, so compression cannot run out of room; the
    // string then shrinks to the bytes really used.
    std::string packed(LZ4_compressBound(size), 0);
    packed.resize(LZ4_compress_default(reinterpret_cast<const char*>(bitmap.pixels.data()), packed.data(), size,
                                       static_cast<int>(packed.size())));
    return packed;
}

}  // namespace

void WriteAtlas(const std::map<std::string, Raster>& pictures, const std::filesystem::path& folder) {
    std::string index, texels;
    for (const auto& [path, raster] : pictures) {
        const auto& [facts, bitmap] = raster;
        const std::string packed = Packed(bitmap);
        // No offset is stored: a picture's bytes begin at the sum of the packed sizes before it,
        // so lines and texels must keep the same order. After sizes 100 and 40, the third starts
        // at 140.
        index +=
            fmt::format("\"{}\" {} {} {} {:d} {} {} {}\n", path, fmt::join(facts.box, " "), fmt::join(facts.ink, " "),
                        fmt::join(facts.slice, " "), facts.tiles, bitmap.width, bitmap.height, packed.size());
        texels += packed;
    }
    Replace(folder / engine::atlas::kPixelFile, texels);
    Replace(folder / engine::atlas::kIndexFile, index);
}

}  // namespace bake
