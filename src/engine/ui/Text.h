#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Words in a rectangle, which wrap and shrink to fit it. With no `Rect` of its own it fills its parent's.
/// Beside those of `Graphic`:
///
///   text  may hold `<color>` and `<b>` tags      size  28      minSize  14      wrap  true      bold      lineSpacing
///   listBreaks  a list, whose lines break only after its commas
///   align  Left, Center (default), Right      verticalAlign  Top, Middle (default), Bottom
///   outline  its width      outlineColor
///   padding  "left top right bottom" or one number: keeps the words off the edge of a picture on the same node
///   fit  Width, Height or Both: the rectangle takes the size of the words, up to maxWidth
///   sizeGroup  a name shared with neighbours below the same `TextSizes`, which then all take one size
class Text final : public Graphic {
public:
    const std::string& GetText() const { return block_.Text(); }
    void SetText(std::string_view text);
    TextStyle& Style() { return block_.style; }

    bool Overflows() const { return block_.Overflows(InnerBox().Size(), Ceiling()); }
    int MissingGlyphs() const { return block_.MissingGlyphs(); }
    std::vector<std::string> Lines() const { return block_.Lines(InnerBox().Size(), Ceiling()); }
    /// The size at which it is drawn, after shrinking to fit.
    float DrawnSize() const;
    /// The size to which it would shrink alone.
    float FittedSize() const { return block_.FittedSize(InnerBox().Size()); }
    const std::string& SizeGroup() const { return sizeGroup_; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toCanvas, Color tint) const override;
    void OnResized() override { FitRect(); }
    void OnEnable() override { JoinSizes(); }
    void OnDisable() override { LeaveSizes(); }
    void OnAncestorsChanged() override;

private:
    Box InnerBox() const;
    void FitRect();
    float Ceiling() const;
    void JoinSizes();
    void LeaveSizes();

    TextBlock block_;
    std::string sizeGroup_;
    Ref<class TextSizes> sizes_;
    size_t placeInSizes_ = 0;
    Layout::Fit fit_ = Layout::Fit::None;
    float maxWidth_ = 1e9f;
    Vec4 padding_{};
};

/// Gives the texts below it that name the same `sizeGroup` one size: that of the one that shrinks most. So the labels
/// of a row of buttons, or the names in a list, stay alike when one of them is long. Texts count while they are on.
class TextSizes final : public Component {
public:
    /// The size that the group of `text` allows it.
    float SizeOf(const Text& text) const;

private:
    friend class Text;

    std::vector<Ref<Text>> members_;
};

}  // namespace engine
