/*
 * Moves and zooms the camera over the floor, by finger, by mouse or by an animated glide. Each
 * frame LateUpdate either follows the player's input or, during a focus or over the UI, only keeps
 * the last position current. Drags go through MoveCamera, and pinches and the wheel through
 * ZoomBy. The focus methods set currentFocusTarget, which shuts out that input, and call StopFocus
 * on arrival. IsCameraMoved marks a drag, and is cleared only when the fingers and the mouse
 * button are up.
 */
#include "shop/camera/ZoomInZoomOut.h"

#include <algorithm>

#include "data/Tools.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "shell/guide/GuideManager.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

/// A finger that has strayed further than this, in window pixels, is dragging.
constexpr float kDragThreshold = 0.5f;
// Turns wheel steps into pinch pixels, so that both kinds of zoom share scaleFactor and the limits
// in ZoomBy.
constexpr float kPinchPixelsPerWheelStep = 20;

float PixelsBetween(Vec2 a, Vec2 b) { return engine::Distance(a, b) * engine::Screen::Scale(); }

}  // namespace

void ZoomInZoomOut::Describe(engine::Fields& fields) {
    fields.Require("VirtualCamera", VirtualCamera);
    fields.Require("smallBound", smallBound);
    fields.Require("bigBound", bigBound);
    fields("moveFactor", moveFactor);
    fields("scaleFactor", scaleFactor);
    fields("maxViewSize", maxViewSize);
    fields("minViewSize", minViewSize);
    fields("defaultScale", defaultScale);
    fields("resetDuration", resetDuration);
    fields("focusDuration", focusDuration);
    fields("focusViewSize", focusViewSize);
    fields("FocusTarget", FocusTarget);
}

void ZoomInZoomOut::Awake() {
    Instance = this;
    IsCameraMoved = false;
    SetSmallFOV();
}

void ZoomInZoomOut::LateUpdate() {
    if (currentFocusTarget || Tools::IsPointerOverUI()) {
        // Without this, a drag that goes on after a focus or off the UI would start from an old
        // position and make the camera jump.
        lastSingleTouchPosition = Input::MousePosition();
    } else if (Tools::IsMobile()) {
        FollowTouches();
    } else {
        FollowMouse();
    }

    // Also true when there are no touches at all, which is why the mouse button is asked about
    // separately.
    if (std::ranges::all_of(Input::Touches(), &engine::Touch::IsLifted)) {
        // Taps are handed out earlier in the frame, so the release of a drag has seen the flag by now.
        if (!Input::IsMouseHeld()) IsCameraMoved = false;
        isEver2Finger = false;
        isPinching = false;
    }
}

void ZoomInZoomOut::FollowTouches() {
    const auto touches = Input::Touches();
    if (touches.size() >= 2) {
        // Stays set until all fingers are up, so that the finger left over from a pinch does not
        // drag the view.
        isEver2Finger = true;
        ScaleCamera();
    } else if (touches.size() == 1 && !isEver2Finger) {
        const engine::Touch& touch = touches.front();
        if (touch.phase == TouchPhase::Began) {
            firstSingleTouchPosition = lastSingleTouchPosition = touch.position;
        } else if (touch.phase == TouchPhase::Moved) {
            MoveCamera(touch.position);
            // Measured from where the finger came down, not from the last step, so a slow drag
            // adds up. At a scale of 2, a stray of 0.3 makes 0.6 pixels and counts as a drag.
            if (PixelsBetween(touch.position, firstSingleTouchPosition) > kDragThreshold) IsCameraMoved = true;
        }
    } else {
        isPinching = false;
    }
}

void ZoomInZoomOut::FollowMouse() {
    const Vec2 mouse = Input::MousePosition();
    // Makes the positions equal in the frame of the press, so a click without movement is not
    // taken for a drag.
    if (Input::WasMousePressed()) lastSingleTouchPosition = mouse;
    if (Input::IsMouseHeld() && mouse != lastSingleTouchPosition) {
        IsCameraMoved = true;
        MoveCamera(mouse);
    }
    if (Input::Wheel() != 0) ScaleCameraByMouseScrollDelta(Input::Wheel());
}

void ZoomInZoomOut::MoveCamera(Vec2 scenePos) {
    if (GuideManager::Instance->RunGuide || GuideManager::Instance->RunWeakGuide) return;
    engine::Camera& camera = *VirtualCamera;
    // Both points are converted before the camera moves, so their difference is the drag on the
    // floor at the present zoom. It is subtracted below: with a moveFactor of 1, a drag of 3 to
    // the right moves the camera 3 to the left.
    const Vec2 dragged = camera.ToFloor(scenePos) - camera.ToFloor(lastSingleTouchPosition);
    // From the confined view, so that dragging against a bound piles up nothing beyond it.
    camera.node().SetPosition(camera.Center() - dragged * moveFactor);
    lastSingleTouchPosition = scenePos;
}

void ZoomInZoomOut::ScaleCamera() {
    const Vec2 first = Input::Touches()[0].position, second = Input::Touches()[1].position;
    // The first frame of a pinch only records the fingers, as the old positions belong to an
    // earlier one. After that, a gap growing from 100 to 140 pixels zooms by 40.
    if (isPinching && (first != oldPosition1 || second != oldPosition2)) {
        ZoomBy(PixelsBetween(first, second) - PixelsBetween(oldPosition1, oldPosition2));
    }
    isPinching = true;
    oldPosition1 = first;
    oldPosition2 = second;
}

void ZoomInZoomOut::ScaleCameraByMouseScrollDelta(float scale) { ZoomBy(scale * kPinchPixelsPerWheelStep); }

void ZoomInZoomOut::ZoomBy(float pixels) {
    // Spreading the fingers shrinks the view and so brings the floor closer: a size of 10 with 40
    // pixels and a factor of 0.05 becomes 8. The clamp needs minViewSize to be no greater than
    // maxViewSize.
    VirtualCamera->viewSize = std::clamp(VirtualCamera->viewSize - pixels * scaleFactor, minViewSize, maxViewSize);
}

engine::Tween ZoomInZoomOut::Pan(Vec2 to, float seconds) {
    VirtualCamera->node().SetPosition(VirtualCamera->Center());
    return engine::tween::Move(VirtualCamera->node(), to, seconds);
}

engine::Tween ZoomInZoomOut::Zoom(float to, float seconds) {
    engine::Camera& camera = *VirtualCamera;
    // Sets the size without the clamp of ZoomBy, so the target sizes in the scene's fields have to
    // be sensible themselves.
    return engine::tween::Value(camera, camera.viewSize, to, seconds,
                                [&camera](float size) { camera.viewSize = size; });
}

void ZoomInZoomOut::GlideTo(const engine::Node& platform, Vec2 pos, engine::Action action) {
    currentFocusTarget = platform;
    const auto arrive = [this, action = std::move(action)] {
        // Comes before the action, so that an action that starts another focus does not have it
        // stopped here.
        StopFocus();
        action();
    };
    Pan(pos, 2 * focusDuration).OnComplete({this, arrive});
}

void ZoomInZoomOut::FocuseTransform(const engine::Node& platform, engine::Action action) {
    GlideTo(platform, platform.Position(), std::move(action));
}

void ZoomInZoomOut::FocusIfInLowerHalf(const engine::Node& platform) {
    if (platform.Position().y < VirtualCamera->Center().y) FocuseTransform(platform);
}

void ZoomInZoomOut::FocusePostion(const engine::Node& platform, Vec2 pos, engine::Action action) {
    // Has to come before GlideTo, since its StopFocus would otherwise act on the glide just begun.
    ResetCam();
    GlideTo(platform, pos, std::move(action));
}

void ZoomInZoomOut::FocusPlatform(const engine::Node& platform, engine::Action action) {
    currentFocusTarget = platform;
    const auto arrive = [this, action = std::move(action)] {
        // Unlike in GlideTo, the action runs while the focus still holds, with the player's input
        // shut out.
        action();
        StopFocus();
    };
    Pan(platform.Position(), focusDuration);
    // The pan and the zoom last equally long, so the arrival hangs on the zoom alone.
    Zoom(focusViewSize, focusDuration).OnComplete({this, arrive});
}

void ZoomInZoomOut::ResetCam() {
    StopFocus();
    Zoom(defaultScale, resetDuration);
    Pan({}, resetDuration);
}
