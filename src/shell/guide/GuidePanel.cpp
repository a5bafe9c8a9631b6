#include "shell/guide/GuidePanel.h"

#include <algorithm>

#include "engine/floor/Camera.h"
#include "engine/floor/Collider.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/CanvasM.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/widgets/SmallWidgets.h"
#include "shell/windows/Windows.h"

using engine::Vec2;
using Varnik::Multilingual;

namespace {

constexpr float kDialogGap = 12;
/// How far a dialog that covers a button reaches past it.
constexpr float kHudCover = 6;
constexpr float kDialogPopSeconds = 0.2f;

/// What can be tapped of something on the floor, around it in floor units.
engine::Box ReachOf(const engine::Node& subject) {
    const auto& reach = subject.Require<engine::Collider>();
    return engine::Box::Around(reach.offset, reach.size);
}

engine::Box OnCanvas(const engine::Node& subject, const engine::Box& around) {
    return engine::Camera::Main->FloorToCanvas() * engine::Affine::From(subject.Position()) * around;
}

}  // namespace

void GuidePanel::Initialize() {
    markPanel = node().Require<EventPenetrate>("MaskPanel");
    dim_ = node().Require("MaskPanel/Dim");
    mark = node().Require<engine::Image>("Mask");
    header = node().Require<engine::Image>("Dialog/Head");
    dialogGo = node().Require("Dialog");
    dialogSize_ = engine::Rect::Of(*dialogGo).Size();
    finger = node().Require("Finger");
    finger2 = node().Require("FingerDown");
    dialogBtn = node().Require<engine::Button>("Dialog/DialogBg");
    dialogTxt = node().Require<Multilingual>("Dialog/Txt");
    dialogClick = node().Require<engine::Image>("Dialog/Image");
    adClick = node().Require<Multilingual>("Num");
    HideNumTxt();
    dialogBtn->onClick += {this, [this] { clickDialog(); }};
}

void GuidePanel::ShowDialog(const GuidePrompt& prompt) {
    markPanel->target = prompt.target;
    hasTarget_ = prompt.target != nullptr;
    about_ = hasTarget_ ? nullptr : prompt.about;
    if (about_) aboutBox_ = ReachOf(*about_);
    hasDialog_ = prompt.showDialog;
    fingerStyle_ = prompt.finger;
    node().SetAsLastSibling();
    mark->node().SetActive(hasTarget_);
    PlaceDialog(prompt.position);
    FollowTarget();

    clickDialog = prompt.action;
    dialogClick->node().SetActive(static_cast<bool>(clickDialog));
    dialogTxt->SetKey(prompt.text);
    // A dialog with nothing to do must not stand between the player and the target.
    using Presses = engine::WidgetGroup::Presses;
    engine::WidgetGroup::Of(*dialogGo).presses = clickDialog ? Presses::Act : Presses::Ignore;

    if (!prompt.showDialog) return;
    engine::tween::Kill(*dialogGo);
    dialogGo->SetScale(0);
    engine::tween::Scale(*dialogGo, 1, kDialogPopSeconds);
}

void GuidePanel::PlaceDialog(DialogPos position) {
    const float height = engine::Screen::Canvas().Size().y;
    const float y = position == DialogPos::Upper ? height / 5 : position == DialogPos::Lower ? -height / 3 : 0;
    dialogGo->SetLocalPosition({0, y});
    // A finger that points down at the middle of the screen needs the room in which an upper dialog would hang.
    const bool makesRoom = position == DialogPos::Upper && fingerStyle_ == GuideFinger::Down;
    dialogPivotY_ = makesRoom ? 0 : 0.5f;
    FitDialogToHud();
}

void GuidePanel::FitDialogToHud() {
    if (!Varnik::CanvasM::Instance) return;
    // Its box at full size, though it may still pop up, with the pivot that its place gives it.
    const Vec2 at = dialogGo->Position();
    const engine::Box screen = engine::Screen::Canvas(), box{at - dialogSize_ * Vec2{0.5f, dialogPivotY_},
                                                             at + dialogSize_ * Vec2{0.5f, 1 - dialogPivotY_}};
    float halfWidth = dialogSize_.x / 2, rise = 0;
    for (const engine::Box& button : Varnik::CanvasM::Instance->HudBoxes()) {
        if (!button.Overlaps(box)) continue;
        if (button.Center().y < box.min.y) {
            rise = std::max(rise, button.max.y + kDialogGap - box.min.y);
        } else if (button.min.x < box.min.x || button.max.x > box.max.x) {
            const float reach = std::max(at.x - button.min.x, button.max.x - at.x) + kHudCover;
            halfWidth = std::max(halfWidth, std::min(reach, std::min(at.x - screen.min.x, screen.max.x - at.x)));
        }
    }
    const Vec2 size{halfWidth * 2, dialogSize_.y}, pivot{0.5f, dialogPivotY_ - rise / dialogSize_.y};
    engine::Rect& rect = engine::Rect::Of(*dialogGo);
    // Mostly it fits as it did in the last frame, and the rectangle is not laid out again for nothing.
    const bool isLaidOut = rect.HasOwnSize() && !rect.IsStretched(0) && !rect.IsStretched(1);
    if (isLaidOut && rect.LocalBox() == engine::Box{-pivot * size, (1.0f - pivot) * size}) return;
    rect.SetSize(size);
    rect.SetPivot(pivot);
}

engine::Graphic* GuidePanel::MarkOn(engine::Node& subject) {
    const engine::Box reach = ReachOf(subject);
    return MarkOn(subject, reach.Size() * engine::kPixelsPerUnit, reach.Center());
}

engine::Graphic* GuidePanel::MarkOn(engine::Node& subject, Vec2 size, Vec2 offset) {
    return MarkOn(subject, engine::Box::Around(offset, size / engine::kPixelsPerUnit));
}

engine::Graphic* GuidePanel::MarkOn(engine::Node& subject, const engine::Box& around) {
    floorSubject_ = subject;
    floorBox_ = around;
    return mark.Get();
}

bool GuidePanel::MarksTheFloor() const { return markPanel->target.Get() == mark.Get(); }

engine::Node* GuidePanel::Subject() const {
    if (MarksTheFloor()) return floorSubject_.Get();
    return markPanel->target ? &markPanel->target->node() : nullptr;
}

bool GuidePanel::HasLostSight() const {
    if (!MarksTheFloor() || !floorSubject_ || !mark->node().IsActive()) return false;
    return !node().Require<engine::Rect>("Stage").CanvasBox().Contains(mark->node().Position());
}

bool GuidePanel::IsPointing() const {
    const engine::Node* subject = Subject();
    return node().IsActive() && subject && subject->IsActive();
}

void GuidePanel::OnDestroy() {
    // The guide outlives the scene, and would go on waiting for a dialog that nobody can close.
    if (GuideManager::Instance) GuideManager::Instance->RunWeakGuide = false;
}

void GuidePanel::LateUpdate() {
    if (MarksTheFloor() && !floorSubject_) return GuideManager::Instance->HideDialog();
    FollowTarget();
}

void GuidePanel::FollowTarget() {
    const engine::Node* subject = Subject();
    const bool isPointing = subject && subject->IsActive();
    mark->node().SetActive(isPointing);
    finger->SetActive(isPointing && fingerStyle_ == GuideFinger::Tap);
    finger2->SetActive(isPointing && fingerStyle_ == GuideFinger::Down);
    // Between a target's going and the next prompt the overlay still blocks, but has nothing to say.
    dim_->SetActive(!hasTarget_);
    dialogGo->SetActive(hasDialog_ && (isPointing || !hasTarget_));
    // The buttons slide in at the start, and a window may hide them.
    if (dialogGo->IsActive()) FitDialogToHud();
    if (about_) KeepDialogOff(*about_, aboutBox_);
    if (!isPointing) return;

    const engine::Box spot = MarksTheFloor() ? OnCanvas(*subject, floorBox_) : markPanel->target->rect().CanvasBox();
    mark->rect().SetSize(spot.Size());
    mark->node().SetPosition(spot.Center());
    finger->SetPosition(spot.Center());
    finger2->SetPosition({spot.Center().x, spot.max.y});
    if (MarksTheFloor()) {
        KeepDialogOff(*subject, floorBox_);
    } else if (subject->GetInParents<Varnik::Windows>()) {
        KeepDialogUnder(spot);
    }
}

// At the edge of the floor the view cannot centre on its subject, which may then end up under the dialog.
void GuidePanel::KeepDialogOff(const engine::Node& subject, const engine::Box& around) {
    const engine::Box spot = OnCanvas(subject, around);
    // Its box about its pivot, which an upper dialog has at its bottom edge; at full size, though it may still pop up.
    const engine::Box upright = engine::Rect::Of(*dialogGo).LocalBox();
    const engine::Box box{upright.min + dialogGo->Position(), upright.max + dialogGo->Position()};
    if (box.min.y >= spot.max.y + kDialogGap || box.max.y <= spot.min.y - kDialogGap) return;
    const bool isSpotHigh = spot.Center().y > engine::Screen::Canvas().Center().y;
    const float shift = isSpotHigh ? spot.min.y - kDialogGap - box.max.y : spot.max.y + kDialogGap - box.min.y;
    dialogGo->SetPosition(dialogGo->Position() + Vec2{0, shift});
}

// What a window tells about the control that the guide points at lies above it: a name, a level, a picture.
void GuidePanel::KeepDialogUnder(const engine::Box& spot) {
    const engine::Box box = engine::Rect::Of(*dialogGo).CanvasBox();
    const float drop = box.max.y - (spot.min.y - kDialogGap);
    const bool hasRoom = box.min.y - drop >= engine::Screen::Canvas().min.y;
    if (drop > 0 && hasRoom) dialogGo->SetPosition(dialogGo->Position() - Vec2{0, drop});
}

void GuidePanel::SetClickNum(int number) {
    adClick->node().SetActive(true);
    adClick->SetKey(number);
}

void GuidePanel::HideNumTxt() { adClick->node().SetActive(false); }
