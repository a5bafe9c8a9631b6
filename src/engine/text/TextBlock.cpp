#include "engine/text/TextBlock.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Canvas pixels by which a text may exceed its box, so that it fits one of exactly its preferred size.
constexpr float kTolerance = 0.5f;
constexpr float kShrinkStep = 0.96f;
/// A last line shorter than this share of the widest is a word left alone, and the lines are evened out. Otherwise
/// text that is not centred keeps the breaks that fill its lines, which tend to fall between its sentences.
constexpr float kWidowShare = 1.0f / 3;

/// The share of the spare room that goes before the text, for either kind of alignment.
template <class Align>
float ShareBefore(Align align) {
    return static_cast<int>(align) * 0.5f;
}

bool EndsInAWidow(const TextLayout& layout) {
    const auto& lines = layout.Lines();
    return lines.size() > 1 &&
           lines.back().width < kWidowShare * std::ranges::max(lines, {}, &TextLayout::Line::width).width;
}

void AppendUtf8(std::string& text, char32_t c) {
    const auto byte = [&](unsigned value) { text += static_cast<char>(value); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F));
    }
}

}  // namespace

struct TextBlock::Cache {
    /// Breaks the lines for `size` and `maxWidth`; false when that split a word.
    bool Break(float maxWidth) {
        return layout.Break(style.wrap ? (maxWidth + kTolerance) / size : std::numeric_limits<float>::infinity());
    }
    Vec2 Extent() const { return layout.Size(style.lineSpacing) * size; }

    TextStyle style;
    TextLayout layout;
    float size = 0;
    /// The box and the size to start from that `layout`, `size` and `overflows` are for.
    std::optional<std::pair<Vec2, float>> fittedTo;
    bool overflows = false;
    /// The size that fits this box when nothing holds the text smaller.
    std::optional<std::pair<Vec2, float>> ownFit;
};

TextBlock::TextBlock() = default;

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    isStale_ = true;
}

TextBlock::Cache& TextBlock::Shaped() const {
    if (!cache_) cache_ = std::make_unique<Cache>();
    if (isStale_ || cache_->style != style) {
        cache_->layout.Shape(text_, style.bold, style.listBreaks);
        cache_->style = style;
        cache_->fittedTo.reset();
        cache_->ownFit.reset();
        isStale_ = false;
    }
    return *cache_;
}

const TextBlock::Cache& TextBlock::Fitted(Vec2 boxSize, float ceiling) const {
    Cache& cache = Shaped();
    const float least = std::max(style.minSize, 1.0f);
    const float start = std::max(std::min(style.size, ceiling), least);
    if (cache.fittedTo == std::pair{boxSize, start}) return cache;
    cache.fittedTo = {boxSize, start};
    for (cache.size = start;; cache.size = std::max(cache.size * kShrinkStep, least)) {
        const bool wordsAreWhole = cache.Break(boxSize.x);
        const Vec2 excess = cache.Extent() - boxSize;
        cache.overflows = !wordsAreWhole || std::max(excess.x, excess.y) > kTolerance;
        if (!cache.overflows || cache.size <= least) break;
    }
    if (style.wrap && !cache.overflows && (style.align == TextAlign::Center || EndsInAWidow(cache.layout)))
        cache.layout.Balance();
    return cache;
}

Vec2 TextBlock::PreferredSize(float maxWidth) const {
    Cache& cache = Shaped();
    cache.fittedTo.reset();
    cache.size = style.size;
    cache.Break(maxWidth);
    return cache.Extent();
}

float TextBlock::FittedSize(Vec2 boxSize) const {
    Cache& cache = Shaped();
    if (!cache.ownFit || cache.ownFit->first != boxSize) cache.ownFit = {boxSize, Fitted(boxSize, kNoCeiling).size};
    return cache.ownFit->second;
}

bool TextBlock::Overflows(Vec2 boxSize, float ceiling) const { return Fitted(boxSize, ceiling).overflows; }

int TextBlock::MissingGlyphs() const {
    const auto isMissing = [](const TextLayout::Letter& letter) { return !letter.isBlank && letter.glyph.index == 0; };
    return static_cast<int>(std::ranges::count_if(Shaped().layout.Letters(), isMissing));
}

std::vector<std::string> TextBlock::Lines(Vec2 boxSize, float ceiling) const {
    const std::vector<RichCharacter> characters = ParseRichText(text_);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : Fitted(boxSize, ceiling).layout.Lines()) {
        std::string& words = lines.emplace_back();
        for (size_t i = line.begin; i < line.end; ++i) AppendUtf8(words, characters[i].codePoint);
    }
    return lines;
}

void TextBlock::Draw(DrawList& list, const Box& box, const Affine& toCanvas, Color color, float ceiling) const {
    if (text_.empty() || color.a <= 0) return;
    const Cache& fitted = Fitted(box.Size(), ceiling);
    const float size = fitted.size;
    const Vec2 spare = box.Size() - fitted.Extent();
    const Vec2 corner =
        Vec2(box.min.x, box.max.y) + spare * Vec2(ShareBefore(style.align), -ShareBefore(style.verticalAlign));
    const Vec2 reach = fitted.Extent() * Vec2(0.5f, -0.5f);
    if (!list.CanShow(toCanvas * Box::Around(corner + reach, fitted.Extent() + size))) return;

    const Affine emsToCanvas = toCanvas * Affine{{size, 0}, {0, size}, corner};
    const int rasterSize =
        TextureCache::RasterSize(std::max(Length(emsToCanvas.x), Length(emsToCanvas.y)) * list.PixelScale());
    const float widest = fitted.Extent().x / size;
    const auto& lines = fitted.layout.Lines();
    const auto paint = [&](float outline, auto colorOf) {
        for (size_t row = 0; row < lines.size(); ++row) {
            Vec2 pen{(widest - lines[row].width) * ShareBefore(style.align),
                     -TextLayout::Baseline(row, style.lineSpacing)};
            for (size_t i = lines[row].begin; i < lines[row].end; ++i) {
                const TextLayout::Letter& letter = fitted.layout.Letters()[i];
                if (const auto glyph =
                        letter.isBlank ? std::nullopt : list.Texture().Place(letter.glyph, rasterSize, outline))
                    list.DrawQuad({pen + glyph->box.min, pen + glyph->box.max}, glyph->uv, emsToCanvas,
                                  colorOf(letter));
                pen.x += letter.advance;
            }
        }
    };

    // The outline shows through fading letters, so it fades faster than they do.
    const Color outlineColor = style.outlineColor * Color{1, 1, 1, color.a * color.a};
    if (style.outline > 0) paint(style.outline / style.size, [&](const auto&) { return outlineColor; });
    paint(0, [&](const auto& letter) { return letter.color ? *letter.color * Color{1, 1, 1, color.a} : color; });
}

}  // namespace engine
