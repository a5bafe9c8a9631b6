#include "shell/windows/TallWindow.h"

#include <algorithm>

#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

namespace Varnik {
namespace {

/// The list in front: the first active one in tree order, found without going into its entries, which may be
/// thousands.
engine::ScrollView* FrontList(const engine::Node& node) {
    if (!node.IsActive()) return nullptr;
    if (auto* list = node.Get<engine::ScrollView>()) return list;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (auto* list = FrontList(node.Child(i))) return list;
    }
    return nullptr;
}

}  // namespace

void TallWindow::Describe(engine::Fields& fields) {
    fields("top", top);
    fields("bottom", bottom);
    fields("least", least);
}

void TallWindow::Awake() {
    rect_ = node().Require<engine::Rect>();
    drawnHeight_ = rect_->Size().y;
    drawnPlace_ = node().LocalPosition();
}

void TallWindow::LateUpdate() {
    const engine::Box safe = engine::Screen::SafeArea();
    // A tab that hides the list in front asks for the next one to be fitted.
    const bool sameList = !hadList_ || (fittedList_ && fittedList_->node().IsActive());
    if (isFitted_ && sameList && safe.min == fittedTo_.min && safe.max == fittedTo_.max) return;
    const float topEdge = safe.max.y - top, room = topEdge - (safe.min.y + bottom);
    const bool isTall = room > drawnHeight_;
    float height = drawnHeight_;
    isFitted_ = true;
    // The list's entries may have been made in this frame.
    engine::Layout::Settle();
    // A window whose list is empty looks again in every frame, for entries that come later.
    engine::ScrollView* list = FrontList(node());
    hadList_ = list != nullptr;
    fittedList_ = list;
    if (list) {
        const float around = rect_->Size().y - list->node().Require<engine::Rect>().Size().y;
        const engine::Node& content = list->Content();
        const auto wholeRows = content.Require<engine::Grid>().WholeRowsHeight(around, room);
        // As tall as whole rows allow on a tall screen, and no taller than it takes to show the whole list, nor
        // shorter than its note on an empty list needs.
        const float most = isTall && wholeRows ? std::max(drawnHeight_, *wholeRows) : drawnHeight_;
        bool isEmpty = true;
        for (size_t i = 0; isEmpty && content.IsActive() && i < content.ChildCount(); ++i)
            isEmpty = !content.Child(i).IsActiveSelf();
        const float wholeList = around + (isEmpty ? 0 : content.Require<engine::Rect>().Size().y);
        height = std::min(most, std::max(least, wholeList));
        isFitted_ = wholeRows.has_value() && !isEmpty;
    }
    // Its top stays where it hangs, and its foot follows the list.
    const engine::Vec2 place{drawnPlace_.x, (isTall ? topEdge : drawnPlace_.y + drawnHeight_ / 2) - height / 2};
    fittedTo_ = safe;
    if (rect_->Size().y != height) rect_->SetSize({rect_->Size().x, height});
    if (node().LocalPosition() != place) node().SetLocalPosition(place);
}

}  // namespace Varnik
