/*
 * Connects a block of words to a rectangle in both directions. The rectangle less its padding
 * bounds the drawn words, and with a fit the words set the rectangle's size, again after each
 * change of text or size. While it is on, a text with a size group is a member of the nearest
 * TextSizes above, which caps its drawn size at the smallest fitted size in the group.
 */
#include "engine/ui/Text.h"

#include <algorithm>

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
    fields("listBreaks", style.listBreaks);
    fields("bold", style.bold);
    fields("lineSpacing", style.lineSpacing);
    fields("align", style.align);
    fields("verticalAlign", style.verticalAlign);
    fields("outline", style.outline);
    fields("outlineColor", style.outlineColor);
    fields("padding", padding_);
    fields("fit", fit_);
    fields("maxWidth", maxWidth_);
    fields("sizeGroup", sizeGroup_);
    // Asks the node directly, since rect() would add the very rectangle it looks for.
    if (!node().Get<Rect>() && fit_ == Layout::Fit::None) rect().Fill();
    SetText(text);
}

void Text::Draw(DrawList& list, const Affine& toCanvas, Color tint) const {
    const Color shade = color * tint;
    if (shade.a > 0) block_.Draw(list, InnerBox(), toCanvas, shade, Ceiling());
}

float Text::DrawnSize() const { return std::min(FittedSize(), Ceiling()); }

float Text::Ceiling() const { return sizes_ ? sizes_->SizeOf(*this) : TextBlock::kNoCeiling; }

void Text::OnAncestorsChanged() {
    // Leaves first, or the text would stay a member of its former TextSizes after a move.
    LeaveSizes();
    if (node().IsActive()) JoinSizes();
}

void Text::JoinSizes() {
    if (sizeGroup_.empty()) return;
    TextSizes* sizes = node().GetInParents<TextSizes>();
    if (!sizes) return;
    sizes_ = sizes;
    placeInSizes_ = sizes->members_.size();
    sizes->members_.emplace_back(this);
}

void Text::LeaveSizes() {
    if (!sizes_) return;
    // The last takes this one's place, as the order of the members does not count, so that a list of thousands of
    // names can close in time that grows only with its length.
    std::vector<Ref<Text>>& members = sizes_->members_;
    // The stored place is only a hint: if another member or none is found there, a search finds
    // the right one.
    if (placeInSizes_ >= members.size() || members[placeInSizes_].Get() != this) {
        placeInSizes_ = static_cast<size_t>(std::ranges::find(members, this, &Ref<Text>::Get) - members.begin());
    }
    if (placeInSizes_ < members.size()) {
        // When B leaves A, B, C, D, the list becomes A, D, C and D's place becomes 1.
        members[placeInSizes_] = std::move(members.back());
        members.pop_back();
        if (placeInSizes_ < members.size() && members[placeInSizes_])
            members[placeInSizes_]->placeInSizes_ = placeInSizes_;
    }
    while (!members.empty() && !members.back()) members.pop_back();
    sizes_ = nullptr;
}

// Compares fitted sizes, not drawn ones, as DrawnSize asks for this ceiling and would call back
// without end. Members that fit at 28, 20 and 26 are all held to 20.
float TextSizes::SizeOf(const Text& text) const {
    float size = TextBlock::kNoCeiling;
    for (const Ref<Text>& member : members_) {
        if (member && member->SizeGroup() == text.SizeGroup()) size = std::min(size, member->FittedSize());
    }
    return size;
}

Box Text::InnerBox() const {
    const Box box = rect().LocalBox();
    return {box.min + Vec2{padding_.x, padding_.w}, box.max - Vec2{padding_.z, padding_.y}};
}

void Text::FitRect() {
    if (fit_ == Layout::Fit::None) return;
    const Vec2 size = rect().Size();
    const Vec2 padding{padding_.x + padding_.z, padding_.y + padding_.w};
    const float room = fit_ == Layout::Fit::Height ? size.x - padding.x : maxWidth_;
    const Vec2 words = block_.PreferredSize(room);
    // Rounding up may pass the room, hence the minimum. SetSize can lead back here through
    // OnResized; the second pass finds the same size and Resolve ends it.
    rect().SetSize(Layout::Fitted(fit_, size, padding + Vec2{std::min(std::ceil(words.x), room), std::ceil(words.y)}));
}

}  // namespace engine
