#include "bake/AtlasWriter.h"

#include <fmt/format.h>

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

}  // namespace

void WriteAtlas(const std::map<std::string, Raster>& pictures, const std::filesystem::path& folder) {
    std::string index, texels;
    for (const auto& [path, raster] : pictures) {
        const auto& [facts, bitmap] = raster;
        index += fmt::format("\"{}\" {} {} {} {:d} {} {}\n", path, fmt::join(facts.box, " "), fmt::join(facts.ink, " "),
                             fmt::join(facts.slice, " "), facts.tiles, bitmap.width, bitmap.height);
        texels.append(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Pixel));
    }
    Replace(folder / engine::atlas::kPixelFile, texels);
    Replace(folder / engine::atlas::kIndexFile, index);
}

}  // namespace bake
