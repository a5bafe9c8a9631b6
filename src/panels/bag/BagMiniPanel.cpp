/*
 * Slides the picker between a raised and a parked place, and lets products be picked only once it
 * has risen. ShowMiniBig raises it and fills in the caller's pick on arrival; Park lowers it and
 * deactivates the node on arrival. Start has to run first, because it measures both places.
 */
#include "panels/bag/BagMiniPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "panels/bag/BagList.h"
#include "shell/widgets/ButtonClick.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"

namespace {

constexpr float kSlideSeconds = 0.15f;
constexpr std::string_view kList = "MiniBigBg/Scroll View";

}  // namespace

void BagMiniPanel::Start() {
    rectTransform = node().Require<engine::Rect>();
    // The fit comes before the places are measured, as parked_ uses the final height: a panel 600
    // high parks at y -600.
    node().Require<BagList>(kList).FitWholeRows(*rectTransform, rectTransform->Size().y);
    raised_ = node().LocalPosition();
    parked_ = {raised_.x, -rectTransform->Size().y};
    Varnik::Utils::OnBouncingClick(node().Require("btn"), {this, &BagMiniPanel::Park});
    node().SetLocalPosition(parked_);
    node().SetActive(false);
    Varnik::UIManagers::Instance->HideAllHandel += {this, [this] {
                                                        if (node().IsActive()) Park();
                                                    }};
    Varnik::UIManagers::Instance->IsShowWindowHandel += {this, &BagMiniPanel::OnWindowShown};
}

void BagMiniPanel::ShowMiniBig(BagPick pick, const engine::Node* over) {
    // The picker covers the lower half of the screen.
    if (over) ZoomInZoomOut::Instance->FocusIfInLowerHalf(*over);
    node().SetAsLastSibling();
    node().SetActive(true);
    node().Require<engine::ScrollView>(kList).ScrollToStart();
    isRaised_ = true;
    SlideTo(raised_, {this, [this, pick = Answering(std::move(pick))] { Refresh(pick); }});
}

void BagMiniPanel::Refresh(BagPick pick) { node().Require<BagList>(kList).Refresh(std::move(pick)); }

void BagMiniPanel::Park() {
    isRaised_ = false;
    SlideTo(parked_, {this, [this] { node().SetActive(false); }});
}

/// The pick, told apart while it runs, since a window that it opens answers it.
BagPick BagMiniPanel::Answering(BagPick pick) {
    // An empty pick must stay empty. Wrapped, it would count as a callback, and the entries would
    // respond to taps.
    if (!pick) return nullptr;
    return {this, [this, pick = std::move(pick)](const BagItemContext& context) {
                isAnswering_ = true;
                // The flag is cleared on a throw too; left set, it would keep later windows from
                // putting the picker away.
                try {
                    pick(context);
                } catch (...) {
                    isAnswering_ = false;
                    throw;
                }
                isAnswering_ = false;
            }};
}

void BagMiniPanel::OnWindowShown(bool isShow, const std::string&) {
    // isRaised_ is already false on the way down, so a window shown then does not start the slide
    // again.
    if (isShow && isRaised_ && !isAnswering_) Park();
}

void BagMiniPanel::SlideTo(engine::Vec2 place, engine::Action arrived) {
    Refresh(nullptr);
    // Two slides must not overlap: the arrival of an unfinished Park would deactivate the panel
    // that has just been raised.
    slide_.Kill();
    slide_ = engine::tween::MoveLocal(node(), place, kSlideSeconds).OnComplete(std::move(arrived));
}
