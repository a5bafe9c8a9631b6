#include "engine/ui/Text.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == GetText()) return;
    block_.SetText(text);
    FitRect();
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    TextStyle& style = Style();
    std::string text;
    fields("text", text);
    fields("size", style.size);
    fields("minSize", style.minSize);
    fields("wrap", style.wrap);
    fields("bold", style.bold);
    fields("lineSpacing", style.lineSpacing);
    fields("align", style.align);
    fields("verticalAlign", style.verticalAlign);
    fields("outline", style.outline);
    fields("outlineColor", style.outlineColor);
    fields("fit", fit_);
    fields("maxWidth", maxWidth_);
    if (!node().Get<Rect>() && fit_ == Layout::Fit::None) rect().Fill();
    SetText(text);
}

void Text::Draw(DrawList& list, const Affine& toCanvas, Color tint) const {
    const Color shade = color * tint;
    if (shade.a > 0) block_.Draw(list, rect().LocalBox(), toCanvas, shade);
}

void Text::FitRect() {
    if (fit_ == Layout::Fit::None) return;
    const Vec2 size = rect().Size();
    const float room = fit_ == Layout::Fit::Height ? size.x : maxWidth_;
    const Vec2 words = block_.PreferredSize(room);
    rect().SetSize(Layout::Fitted(fit_, size, {std::min(std::ceil(words.x), room), std::ceil(words.y)}));
}

}  // namespace engine
