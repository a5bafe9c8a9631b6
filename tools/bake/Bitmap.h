#pragma once

#include <cstdint>
#include <vector>

namespace bake {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Columns and rows of a bitmap; `right` and `bottom` lie just outside.
struct Area {
    int left, top, right, bottom;
};

/// Straight-alpha pixels, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// What is not blank, with a blank rim where there is room for one, on even coordinates.
    Area Ink() const;
    /// A copy of `area`. Where that lies outside, the edge goes on, or with `wrap` the opposite side follows.
    Bitmap Cut(Area area, bool wrap) const;
    /// Gives the blank pixels near an edge its colour, so that filtering mixes in no black.
    void Bleed(int reach);
    Bitmap Greyed() const;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace bake
