#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "bake/Bitmap.h"

namespace bake {

/// One picture as trimmed and padded pixels.
struct Raster {
    /// Boxes are left, bottom, right, top, in SVG units around the pivot with y up.
    struct Facts {
        std::array<float, 4> box{}, ink{}, slice{};
        bool tiles = false;
        bool hasGreyTwin = false;
    };

    /// Throws, saying what is wrong with the picture.
    static Raster FromSvg(const std::string& svg);

    /// Nothing when the file is absent or cut short.
    static std::optional<Raster> Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    Facts facts;
    Bitmap bitmap;
};

}  // namespace bake
