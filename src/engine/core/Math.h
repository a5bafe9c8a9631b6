#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

/// The direction of `v`, or zero when it is too short to have one.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Straight-alpha colour, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; y is up.
struct Box {
    Vec2 min{}, max{};

    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// Whether the line from `a` to `b` meets the box, its edges included.
    bool Meets(Vec2 a, Vec2 b) const;
    /// How far it must move along x to lie within `bounds`: to the right past their left side, to the left past their
    /// right side, and not at all if it is wider than they are.
    float InwardX(const Box& bounds) const {
        if (Size().x > bounds.Size().x) return 0;
        return min.x < bounds.min.x ? bounds.min.x - min.x : max.x > bounds.max.x ? bounds.max.x - max.x : 0;
    }
    bool operator==(const Box&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator*(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Affine operator*(const Affine& o) const { return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, *this * o.origin}; }

    /// The smallest box that holds the transformed `box`. Here, as the interface asks for thousands a frame.
    Box operator*(const Box& box) const {
        const Vec2 size = box.Size();
        return Box::Around(*this * box.Center(), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    /// The opposite transform. One that is scaled to nothing maps every point to zero.
    Affine Inverse() const;
};

}  // namespace engine
