#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Fonts.h"

namespace engine {

/// A text as glyphs, broken into lines. Lengths are in ems, so trying another size only takes breaking it again.
class TextLayout {
public:
    struct Letter {
        GlyphId glyph;
        float advance = 0;
        std::optional<Color> color;
        bool isBlank = false;
        bool mayBreakAfter = false;
        bool endsLine = false;
    };

    /// `end` and `width` leave out the blanks that the line ends with.
    struct Line {
        size_t begin, end;
        float width;
    };

    /// With `listBreaks`, a line may end only after a comma.
    void Shape(std::string_view text, bool bold, bool listBreaks = false);
    /// False when a word had to be split.
    bool Break(float maxWidth);
    /// Evens out lines broken between words, so that no last word is left by itself.
    void Balance();

    const std::vector<Letter>& Letters() const { return letters_; }
    const std::vector<Line>& Lines() const { return lines_; }
    Vec2 Size(float lineSpacing) const;
    /// How far below the top of the text a line's baseline lies.
    static float Baseline(size_t line, float lineSpacing);

private:
    void AddLine(size_t begin, size_t end);
    /// Moves the last letter of the line above down to one that would hold a letter alone, where a break allows it.
    void KeepLastLetterCompany();

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
};

}  // namespace engine
