/*
 * Measures, copies and recolours areas of a straight-alpha picture. Bleed works in place, while
 * the others leave their bitmap as it is and return a new value.
 */
#include "bake/Bitmap.h"

#include <algorithm>

namespace bake {

Area Bitmap::Ink() const {
    Area ink{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    // `right` stays 0 only when no pixel has any alpha; a 2 by 2 corner then replaces the
    // inside-out area.
    if (ink.right == 0) return {0, 0, 2, 2};
    // The rim is two or three pixels before clipping: a left of 4 or 5 gives 2, a right of 9 or 10
    // gives 12.
    return {std::max(ink.left - 2, 0) & ~1, std::max(ink.top - 2, 0) & ~1, std::min((ink.right + 3) & ~1, width),
            std::min((ink.bottom + 3) & ~1, height)};
}

Bitmap Bitmap::Cut(Area area, bool wrap) const {
    // Wrapping turns -1 into 7 at size 8, but adds the size just once, so an area may start at
    // most one whole size outside.
    const auto inside = [wrap](int at, int size) { return wrap ? (at + size) % size : std::clamp(at, 0, size - 1); };
    Bitmap cut(area.right - area.left, area.bottom - area.top);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x)
            cut.At(x, y) = At(inside(area.left + x, width), inside(area.top + y, height));
    }
    return cut;
}

void Bitmap::Bleed(int reach) {
    std::vector<uint8_t> coloured(pixels.size());
    std::ranges::transform(pixels, coloured.begin(), [](Pixel pixel) { return pixel.a > 0; });
    for (int step = 0; step < reach; ++step) {
        // Neighbours are judged by this snapshot, so colour moves one pixel per step; reading
        // `coloured` instead would smear it along a whole row at once.
        const std::vector<uint8_t> before = coloured;
        const auto borrow = [&](int x, int y) {
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
                    if (!before[nearY * width + nearX]) continue;
                    At(x, y) = At(nearX, nearY);
                    At(x, y).a = 0;
                    return true;
                }
            }
            return false;
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) coloured[y * width + x] = before[y * width + x] || borrow(x, y);
        }
    }
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    for (Pixel& pixel : grey.pixels) {
        // The weights add up to 1000, so white stays 255. Alpha is left alone.
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000);
    }
    return grey;
}

}  // namespace bake
