#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Lengths are canvas pixels.
struct TextStyle {
    float size = 28;
    /// A text that does not fit its box shrinks, but no further than this.
    float minSize = 14;
    bool wrap = true;
    /// A list: its lines break only after a comma, so that no entry is split over two.
    bool listBreaks = false;
    bool bold = false;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// The outline's reach beyond the letters; 0 for none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const TextStyle&) const = default;
};

/// A piece of UTF-8 text, which may hold `<color=#RRGGBB>` and `<b>` tags, to be measured and drawn in a box.
/// Setting it costs next to nothing: it is laid out when it is first needed, and again only after a change.
class TextBlock {
public:
    static constexpr float kNoCeiling = 1e9f;

    TextBlock();
    ~TextBlock();

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    /// What the text takes at its full size, when wrapped (if it wraps) at `maxWidth`.
    Vec2 PreferredSize(float maxWidth = 1e9f) const;
    /// The size at which it fits a box of this size, from `style.size` down to `minSize`.
    float FittedSize(Vec2 boxSize) const;
    /// True when it does not fit a box of this size even at `minSize`, or at `ceiling` if that is smaller. It is then
    /// drawn beyond the box.
    bool Overflows(Vec2 boxSize, float ceiling = kNoCeiling) const;
    /// How many of its characters no font has.
    int MissingGlyphs() const;
    /// The lines as they are drawn in a box of this size, without their tags.
    std::vector<std::string> Lines(Vec2 boxSize, float ceiling = kNoCeiling) const;

    /// `color` is for what no tag colours; its alpha fades everything, outline included. A `ceiling` below the size at
    /// which it fits makes it smaller still.
    void Draw(DrawList& list, const Box& box, const Affine& toCanvas, Color color, float ceiling = kNoCeiling) const;

    TextStyle style;

private:
    struct Cache;

    Cache& Shaped() const;
    const Cache& Fitted(Vec2 boxSize, float ceiling) const;

    std::string text_;
    mutable bool isStale_ = true;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace engine
