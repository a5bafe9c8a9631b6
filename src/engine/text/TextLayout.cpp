#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/text/RichText.h"

namespace engine {
namespace {

// Chosen so that capitals, figures and Chinese all sit in the middle of a line.
constexpr float kAscent = 0.9f;
constexpr float kDescent = 0.18f;
constexpr float kLinePitch = 1.24f;
constexpr float kBalancePrecision = 0.25f;

bool TakesNoRoom(char32_t c) { return (c < ' ' && c != '\t') || c == U'\u200B' || c == U'\u00AD' || c == U'\uFEFF'; }
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == U'\u00A0' || c == U'\u202F'; }
bool IsComma(char32_t c) { return c == ',' || c == U'\uFF0C' || c == U'\u3001'; }

/// The line breaker aborts on what its tables lack: the regional indicators that make flags, and U+FFFF, which it
/// takes for the end of the text. It is shown a letter in their place, which keeps a flag's two halves together.
utf32_t ForTheBreaker(char32_t c) {
    const bool isRegionalIndicator = c >= U'\U0001F1E6' && c <= U'\U0001F1FF';
    return isRegionalIndicator || c == U'\uFFFF' ? 'A' : c;
}

}  // namespace

void TextLayout::Shape(std::string_view text, bool bold, bool listBreaks) {
    const std::vector<RichCharacter> characters = ParseRichText(text);
    letters_.clear();
    if (characters.empty()) return;

    std::vector<utf32_t> codePoints(characters.size());
    std::ranges::transform(characters, codePoints.begin(),
                           [](const RichCharacter& c) { return ForTheBreaker(c.codePoint); });
    std::vector<char> breaks(characters.size());
    [[maybe_unused]] static const bool tablesAreReady = (init_linebreak(), true);
    set_linebreaks_utf32(codePoints.data(), codePoints.size(), nullptr, breaks.data());

    Fonts& fonts = Fonts::Get();
    bool followsComma = false;  // Blanks aside.
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].codePoint;
        if (!IsSpace(c)) followsComma = IsComma(c);
        Letter letter{.color = characters[i].color,
                      .isBlank = IsSpace(c) || TakesNoRoom(c),
                      .mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && (!listBreaks || followsComma),
                      .endsLine = c == '\n'};
        if (!TakesNoRoom(c)) {
            const Fonts::Character found = fonts.Find(IsSpace(c) ? ' ' : c, bold || characters[i].bold);
            letter.glyph = found.glyph;
            letter.advance = found.advance;
            if (i > 0) letters_.back().advance += fonts.Kerning(letters_.back().glyph, letter.glyph);
        }
        letters_.push_back(letter);
    }
}

bool TextLayout::Break(float maxWidth) {
    lines_.clear();
    bool wordsAreWhole = true;
    for (size_t begin = 0, end = 0; begin < letters_.size(); begin = end) {
        size_t lastBreak = begin;
        float width = 0;
        while (end < letters_.size()) {
            const Letter& letter = letters_[end];
            width += letter.advance;
            if (width > maxWidth && !letter.isBlank && end > begin) {
                wordsAreWhole &= lastBreak > begin;
                if (lastBreak > begin) end = lastBreak;
                break;
            }
            ++end;
            if (letter.endsLine) break;
            if (letter.mayBreakAfter) lastBreak = end;
        }
        AddLine(begin, end);
    }
    KeepLastLetterCompany();
    return wordsAreWhole;
}

// Where lines may break between any two letters, as in Chinese, the line above gives the last letter its neighbour.
void TextLayout::KeepLastLetterCompany() {
    if (lines_.size() < 2) return;
    const Line above = lines_[lines_.size() - 2], last = lines_.back();
    const bool isAlone = last.end - last.begin == 1 && !letters_[last.begin].isBlank;
    if (!isAlone || above.end != last.begin || above.end - above.begin < 3 || !letters_[above.end - 2].mayBreakAfter)
        return;
    lines_.resize(lines_.size() - 2);
    AddLine(above.begin, above.end - 1);
    AddLine(above.end - 1, last.end);
}

void TextLayout::Balance() {
    const size_t count = lines_.size();
    if (count < 2) return;
    // Looks for the least width that needs no more lines.
    float tooNarrow = 0, enough = Size(1).x;
    while (enough - tooNarrow > kBalancePrecision) {
        const float width = (tooNarrow + enough) / 2;
        (Break(width) && lines_.size() == count ? enough : tooNarrow) = width;
    }
    Break(enough);
}

void TextLayout::AddLine(size_t begin, size_t end) {
    while (end > begin && letters_[end - 1].isBlank) --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += letters_[i].advance;
    lines_.push_back({begin, end, width});
}

Vec2 TextLayout::Size(float lineSpacing) const {
    if (lines_.empty()) return {};
    return {std::ranges::max(lines_, {}, &Line::width).width, Baseline(lines_.size() - 1, lineSpacing) + kDescent};
}

float TextLayout::Baseline(size_t line, float lineSpacing) { return kAscent + line * kLinePitch * lineSpacing; }

}  // namespace engine
