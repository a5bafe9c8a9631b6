#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// A baked picture. It lives as long as the game, so a plain pointer to it may be kept. Lengths are canvas pixels.
struct Picture {
    /// "Textures/Products/Wig_2"
    std::string path;
    /// The picture's extent around its pivot, y up.
    Box box;
    /// The nine-slice borders: left, top, right, bottom.
    Vec4 slice{};
    /// Its edges join, so that it can be repeated.
    bool tiles = false;
    /// Its grey twin, if one was baked.
    const Picture* grey = nullptr;
    /// The part of `box` that is not blank. Only that is baked.
    Box ink;
    /// Its place in the atlas's index, and its baked size with the padding.
    size_t number = 0;
    int texelWidth = 0, texelHeight = 0;

    /// "Wig_2"
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    Vec2 Size() const { return box.Size(); }
};

/// Null when there is no such picture.
const Picture* FindPicture(std::string_view path);

}  // namespace engine
