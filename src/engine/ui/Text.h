#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Words in a rectangle, which wrap and shrink to fit it. With no `Rect` of its own it fills its parent's.
/// Beside those of `Graphic`:
///
///   text  may hold `<color>` and `<b>` tags      size  28      minSize  14      wrap  true      bold      lineSpacing
///   align  Left, Center (default), Right      verticalAlign  Top, Middle (default), Bottom
///   outline  its width      outlineColor
///   padding  "left top right bottom" or one number: keeps the words off the edge of a picture on the same node
///   fit  Width, Height or Both: the rectangle takes the size of the words, up to maxWidth
class Text final : public Graphic {
public:
    const std::string& GetText() const { return block_.Text(); }
    void SetText(std::string_view text);
    TextStyle& Style() { return block_.style; }

    bool Overflows() const { return block_.Overflows(InnerBox().Size()); }
    int MissingGlyphs() const { return block_.MissingGlyphs(); }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toCanvas, Color tint) const override;
    void OnResized() override { FitRect(); }

private:
    Box InnerBox() const;
    void FitRect();

    TextBlock block_;
    Layout::Fit fit_ = Layout::Fit::None;
    float maxWidth_ = 1e9f;
    Vec4 padding_{};
};

}  // namespace engine
