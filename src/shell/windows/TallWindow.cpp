#include "shell/windows/TallWindow.h"

#include <algorithm>

#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

namespace Varnik {

void TallWindow::Describe(engine::Fields& fields) {
    fields("top", top);
    fields("bottom", bottom);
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
    float height = drawnHeight_;
    engine::Vec2 place = drawnPlace_;
    isFitted_ = true;
    if (room > drawnHeight_) {
        // The list's entries may have been made in this frame.
        engine::Layout::Settle();
        // The list in front, found without making a list of them, for a window whose list is empty looks again in
        // every frame.
        engine::ScrollView* list = nullptr;
        node().ForEachActive([&list](const engine::Node& each) {
            if (!list) list = each.Get<engine::ScrollView>();
        });
        hadList_ = list != nullptr;
        fittedList_ = list;
        if (list) {
            const float around = rect_->Size().y - list->node().Require<engine::Rect>().Size().y;
            const auto wholeRows = list->Content().Require<engine::Grid>().WholeRowsHeight(around, room);
            // No taller than it takes to show the whole list.
            const float wholeList = around + list->Content().Require<engine::Rect>().Size().y;
            if (wholeRows) height = std::max(drawnHeight_, std::min(*wholeRows, wholeList));
            isFitted_ = wholeRows.has_value();
        }
        place.y = topEdge - height / 2;
    }
    fittedTo_ = safe;
    if (rect_->Size().y != height) rect_->SetSize({rect_->Size().x, height});
    if (node().LocalPosition() != place) node().SetLocalPosition(place);
}

}  // namespace Varnik
