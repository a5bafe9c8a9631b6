/*
 * Turns pictures, boxes and pies into textured quads in window space, all drawn from one texture.
 * `Begin` must come first, as it resets the quad count and makes the canvas the first clip; `End`
 * comes last and covers the strips beside the canvas. The patch methods work out which part of a
 * picture goes where, `DrawPatch` trims that to the picture's ink, and `DrawQuad` writes it,
 * splitting what is too long and sending what crosses a pushed clip through `AddPolygon`, which
 * cuts it. A picture that gets no place in the texture is left out.
 */
#include "engine/gfx/DrawList.h"

#include <numbers>

#include "engine/Device.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/AtlasFormat.h"
#include "engine/gfx/Boxes.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

constexpr Box kUnitBox{{0, 0}, {1, 1}};
constexpr Vec2 kTexelSize{1.0f / atlas::kWidth, 1.0f / atlas::kHeight};
constexpr Color kSideBarColor{0.23f, 0.15f, 0.12f};

std::array<uint8_t, 4> Pack(Color color) {
    // Clamped first, as casting a value that doesn't fit a byte is undefined. The half rounds to
    // nearest: 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

/// A convex piece of a textured rectangle, on the canvas.
struct DrawList::Polygon {
    struct Corner {
        Vec2 position, uv;
    };

    Polygon(const Box& box, const Box& uv, const Affine& toCanvas) {
        const Vec2 first = toCanvas * box.min, across = toCanvas.x * box.Size().x, up = toCanvas.y * box.Size().y;
        corners[0] = {first, uv.min};
        corners[1] = {first + across, {uv.max.x, uv.min.y}};
        corners[2] = {first + across + up, uv.max};
        corners[3] = {first + up, {uv.min.x, uv.max.y}};
    }

    /// Keeps what lies on the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward) {
        const auto depth = [&](const Corner& corner) {
            const Vec2 along = (corner.position - point) * inward;
            return along.x + along.y;
        };
        const Polygon old = *this;
        count = 0;
        for (size_t i = 0; i < old.count && count + 2 <= corners.size(); ++i) {
            const Corner &a = old.corners[i], &b = old.corners[(i + 1) % old.count];
            const float depthA = depth(a), depthB = depth(b);
            if (depthA >= 0) corners[count++] = a;
            // An edge crosses the line only when its depths differ in sign. An end that lies on
            // the line is itself kept as a corner, and a crossing there would double it.
            if (depthA * depthB >= 0) continue;
            // Depths of 3 and -1 put the crossing at 3 / 4 of the edge, and the texture place
            // moves by the same share.
            const float t = depthA / (depthA - depthB);
            corners[count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)};
        }
    }

    // Each cut adds a corner at most: two for a pie and four for the clip box.
    std::array<Corner, 12> corners;
    size_t count = 4;
};

DrawList::DrawList() : texture_(std::make_unique<TextureCache>()) {}

DrawList::~DrawList() = default;

void DrawList::Begin() {
    quadCount_ = 0;
    texture_->BeginPass();
    clips_.assign(1, Screen::Canvas());
    toWindow_ = Screen::CanvasToWindow();
}

void DrawList::End() {
    const Box canvas = Screen::Canvas(), window = Box::Around({}, Device::Get().windowSize / PixelScale());
    // With a single clip `DrawQuad` cuts nothing, so the bars can reach beyond the canvas and
    // cover what spilled over its edge.
    clips_.assign(1, window);
    if (window.max.x - canvas.max.x < 0.01f) return;
    Fill({window.min, {canvas.min.x, window.max.y}}, {}, kSideBarColor);
    Fill({{canvas.max.x, window.min.y}, window.max}, {}, kSideBarColor);
}

void DrawList::Draw(const Picture& picture, const Affine& toCanvas, Color color) {
    if (const auto uv = texture_->Place(picture)) DrawQuad(picture.ink, *uv, toCanvas, color);
}

void DrawList::DrawStretched(const Picture& picture, const Box& box, const Affine& toCanvas, Color color) {
    DrawPatch(picture, picture.box, box, toCanvas, color);
}

void DrawList::DrawSliced(const Picture& picture, const Box& box, const Affine& toCanvas, Color color) {
    const Vec2 low{picture.slice[0], picture.slice[3]}, high{picture.slice[2], picture.slice[1]};
    // Both axes shrink alike, which keeps round corners round.
    float shrink = 1;
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        // Borders of 8 and 8 in a box 10 wide shrink to 10 / 16 = 0.625 of their size, which is 5
        // each.
        if (borders > 0) shrink = std::min(shrink, box.Size()[axis] / borders);
    }
    std::array from{picture.box.min, picture.box.min + low, picture.box.max - high, picture.box.max};
    const std::array to{box.min, box.min + low * shrink, box.max - high * shrink, box.max};
    for (const int axis : {0, 1}) {
        // Borders that meet still need a sliver between them to stretch.
        from[2][axis] = std::max(from[2][axis], from[1][axis] + 0.01f);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawPatch(picture, cell(from), cell(to), toCanvas, color);
        }
    }
}

void DrawList::DrawTiled(const Picture& picture, const Box& box, const Affine& toCanvas, Color color) {
    const Box shown = Intersection(box, toCanvas.Inverse() * clips_.back());
    const Vec2 size = picture.Size();
    const Vec2 first = (shown.min - box.min) / size, last = (shown.max - box.min) / size;
    if (IsEmpty(shown)) return;
    // `shown` starts within `box`, so `first` isn't negative and the cast rounds down. With tiles
    // 2 wide and the stretch from 3 to 7 in sight, it goes from 1.5 to 3.5 and draws columns 1, 2
    // and 3.
    for (int row = static_cast<int>(first.y); row < last.y; ++row) {
        for (int column = static_cast<int>(first.x); column < last.x; ++column) {
            const Box tile{box.min + size * Vec2(column, row), box.min + size * Vec2(column + 1, row + 1)};
            const Box part = Intersection(tile, box);
            DrawPatch(picture, Remap(part, tile, picture.box), part, toCanvas, color);
        }
    }
}

void DrawList::DrawPart(const Picture& picture, const Box& box, const Box& part, const Affine& toCanvas, Color color) {
    // The same fractions are taken of the picture and of the box, so a part from (0, 0) to (0.5,
    // 1) shows the left half where it always lies, without squeezing the whole into it.
    DrawPatch(picture, Remap(part, kUnitBox, picture.box), Remap(part, kUnitBox, box), toCanvas, color);
}

void DrawList::DrawPie(const Picture& picture, const Box& box, float amount, const Affine& toCanvas, Color color) {
    const auto uv = texture_->Place(picture);
    if (!uv) return;
    // The inward normal, on the canvas, of the hand at this fraction of a turn; it points clockwise.
    const Affine toLocal = toCanvas.Inverse();
    const auto normal = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>, x = std::cos(angle), y = -std::sin(angle);
        // Multiplying by the transposed inverse keeps the normal square to the hand under a skew
        // or uneven scale. With no transform it is (1, 0) at 0, so the pie starts from the top,
        // and (0, -1) at a quarter.
        return Vec2{toLocal.x.x * x + toLocal.x.y * y, toLocal.y.x * x + toLocal.y.y * y};
    };
    // Half a pie at a time is convex.
    for (const float start : {0.0f, 0.5f}) {
        if (amount <= start) break;
        Polygon half(Remap(picture.ink, picture.box, box), *uv, toCanvas);
        half.Cut(toCanvas * box.Center(), normal(start));
        // An amount of 0.25 leaves the upper right quarter; beyond 0.5 the first half stays whole
        // and only the second is cut.
        if (amount < start + 0.5f) half.Cut(toCanvas * box.Center(), -normal(amount));
        AddPolygon(half, color);
    }
}

void DrawList::Fill(const Box& box, const Affine& toCanvas, Color color) {
    DrawStretched(Atlas::Get().White(), box, toCanvas, color);
}

void DrawList::DrawPatch(const Picture& picture, const Box& from, const Box& to, const Affine& toCanvas, Color color) {
    const Box inked = Intersection(from, picture.ink);
    // Tested before `Place`, so that no place is asked for a patch that wouldn't show.
    if (IsEmpty(inked) || IsEmpty(to) || color.a <= 0 || !CanShow(toCanvas * to)) return;
    if (const auto uv = texture_->Place(picture))
        DrawQuad(Remap(inked, from, to), Remap(inked, picture.ink, *uv), toCanvas, color);
}

void DrawList::DrawQuad(const Box& box, const Box& uv, const Affine& toCanvas, Color color) {
    if (color.a <= 0) return;
    // Each corner is worked out by itself, so that neighbouring patches agree on theirs to the last bit.
    const std::array corners{toCanvas * box.min, toCanvas * Vec2{box.max.x, box.min.y}, toCanvas * box.max,
                             toCanvas * Vec2{box.min.x, box.max.y}};
    Box bounds{corners[0], corners[0]};
    for (const Vec2 corner : std::span(corners).subspan(1)) {
        bounds = {{std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)},
                  {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)}};
    }
    if (!CanShow(bounds) || (longestSide_ && DrawInPieces(box, uv, toCanvas, color))) return;
    const Box& clip = clips_.back();
    // What crosses only the edge of the canvas is left to the window and the side bars.
    if (clips_.size() > 1 && !(clip.Contains(bounds.min) && clip.Contains(bounds.max))) {
        AddPolygon({box, uv, toCanvas}, color);
        return;
    }

    const auto packed = PackOnce(color);
    const Vec2 low = uv.min * kTexelSize, high = uv.max * kTexelSize;
    Vertex* quad = AddQuad();
    quad[0] = {toWindow_ * corners[0], packed, low};
    quad[1] = {toWindow_ * corners[1], packed, {high.x, low.y}};
    quad[2] = {toWindow_ * corners[2], packed, high};
    quad[3] = {toWindow_ * corners[3], packed, {low.x, high.y}};
}

bool DrawList::DrawInPieces(const Box& box, const Box& uv, const Affine& toCanvas, Color color) {
    const Vec2 sides = box.Size() * Vec2(Length(toCanvas.x), Length(toCanvas.y)) * PixelScale();
    // One piece more than the limit goes into the side, so each piece is shorter than the limit
    // and isn't split again when it returns through `DrawQuad`. A side of 250 with a limit of 100
    // gives 3 pieces of about 83, and one of exactly 100 gives 2.
    const int columns = static_cast<int>(sides.x / *longestSide_) + 1,
              rows = static_cast<int>(sides.y / *longestSide_) + 1;
    if (columns * rows <= 1) return false;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 from = Vec2(column, row) / Vec2(columns, rows),
                       to = Vec2(column + 1, row + 1) / Vec2(columns, rows);
            const auto piece = [&](const Box& whole) {
                return Box{whole.min + whole.Size() * from, whole.min + whole.Size() * to};
            };
            DrawQuad(piece(box), piece(uv), toCanvas, color);
        }
    }
    return true;
}

void DrawList::AddPolygon(Polygon polygon, Color color) {
    const Box& clip = clips_.back();
    // A clip that is inside out, from boxes that don't meet, leaves no corners after these cuts,
    // and the loop below then adds nothing.
    polygon.Cut(clip.min, {1, 0});
    polygon.Cut(clip.min, {0, 1});
    polygon.Cut(clip.max, {-1, 0});
    polygon.Cut(clip.max, {0, -1});

    const auto vertex = [&, packed = PackOnce(color)](size_t index) {
        // The last corner is repeated to fill up a quad: a pentagon makes quads of 0, 1, 2, 3 and
        // 0, 3, 4, 4, where the last triangle has no area.
        const Polygon::Corner& corner = polygon.corners[std::min(index, polygon.count - 1)];
        return Vertex{toWindow_ * corner.position, packed, corner.uv * kTexelSize};
    };
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        Vertex* quad = AddQuad();
        quad[0] = vertex(0);
        for (size_t next = 0; next < 3; ++next) quad[1 + next] = vertex(i + next);
    }
}

std::array<uint8_t, 4> DrawList::PackOnce(Color color) {
    // Most quads in a row share their colour.
    if (color != lastColor_) lastPacked_ = Pack(lastColor_ = color);
    return lastPacked_;
}

// The pointer holds only until the next call, which may move the vertices. `Begin` resets just the
// count, so vertices past `quadCount_` are left over from longer frames.
DrawList::Vertex* DrawList::AddQuad() {
    const size_t first = 4 * quadCount_++;
    if (first == vertices_.size()) {
        // The indices are the same in every frame, so they are written only as the list grows.
        vertices_.resize(first + 4);
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(first) + corner);
    }
    return &vertices_[first];
}

// Intersected with the clip it lands on, so a nested clip can only narrow what shows.
void DrawList::PushClip(const Box& box) { clips_.push_back(Intersection(box, clips_.back())); }

// Each push needs its pop, and the clip set by `Begin` must stay, as drawing reads the last one
// unchecked.
void DrawList::PopClip() { clips_.pop_back(); }

}  // namespace engine
