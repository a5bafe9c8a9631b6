#pragma once

#include "engine/floor/Camera.h"
#include "engine/time/Tween.h"

/// Lets the player drag and zoom the view, and the game glide it to something.
class ZoomInZoomOut : public engine::Component {
public:
    static inline engine::Ref<ZoomInZoomOut> Instance;
    /// The press that is under way, or is being released, was a drag: things on the floor must not take it for a tap.
    static inline bool IsCameraMoved = false;

    // Glides. Input is ignored while one lasts, and its action runs when it is over.
    void FocuseTransform(const engine::Node& platform, engine::Action action = {});
    /// Quicker, and zooms to `focusViewSize`.
    void FocusPlatform(const engine::Node& platform, engine::Action action = {});
    void FocusePostion(const engine::Node& platform, engine::Vec2 pos, engine::Action action = {});
    /// Glides to the platform only if it is in the lower half of the view.
    void FocusIfInLowerHalf(const engine::Node& platform);
    void TestFocus() { FocusPlatform(*FocusTarget); }
    void ResetCam();
    void StopFocus() { currentFocusTarget = nullptr; }
    bool IsFocusing() const { return static_cast<bool>(currentFocusTarget); }

    /// Keeps the view to the shop, or lets it into the back yard as well.
    void SetSmallFOV() { VirtualCamera->confiner = smallBound; }
    void SetBigFOV() { VirtualCamera->confiner = bigBound; }

    engine::Ref<engine::Camera> VirtualCamera;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override { VirtualCamera->viewSize = defaultScale; }
    void LateUpdate() override;

    void FollowTouches();
    void FollowMouse();
    void MoveCamera(engine::Vec2 scenePos);
    void ScaleCamera();
    void ScaleCameraByMouseScrollDelta(float scale);
    /// As if two fingers had spread by that much.
    void ZoomBy(float pixels);
    void GlideTo(const engine::Node& platform, engine::Vec2 pos, engine::Action action);
    engine::Tween Pan(engine::Vec2 to, float seconds);
    engine::Tween Zoom(float to, float seconds);

    float moveFactor = 1;
    /// View size for each pixel of a pinch.
    float scaleFactor = 0.03f;
    float maxViewSize = 14.5f, minViewSize = 8, defaultScale = 18, focusViewSize = 12;
    float resetDuration = 0.5f, focusDuration = 0.5f;
    engine::Box smallBound, bigBound;
    engine::Ref<engine::Node> FocusTarget;

    engine::Ref<const engine::Node> currentFocusTarget;
    engine::Vec2 firstSingleTouchPosition{}, lastSingleTouchPosition{};
    /// Where the two fingers were at the last step, while `isPinching`.
    engine::Vec2 oldPosition1{}, oldPosition2{};
    bool isPinching = false;
    bool isEver2Finger = false;
};
