#pragma once

#include <string>

#include "engine/rig/Rig.h"

/// A person's figure. Left to itself it faces the way it walks and switches between standing and walking.
class SpineCharacter : public engine::Component {
public:
    // The clips that every person has. The "new" ones are for after a haircut.
    static constexpr std::string_view stand = "daiji", move = "zoulu";
    static constexpr std::string_view sitDown = "zuoxia", sit = "zuozhe", standUp = "qili";
    static constexpr std::string_view lifa = "lifa", lifazhong = "lifazhong";
    static constexpr std::string_view newStand = "daiji_xin", newMove = "zoulu_xin";
    static constexpr std::string_view newSitDown = "zuoxia_xin", newSit = "zuozhe_xin", newStandUp = "qili_xin";

    engine::Vec2 CurDirection() const { return curDirection; }
    void SetCurDirection(engine::Vec2 direction);

    void PlayLoopAnimIfNotPlaying(std::string_view name);
    /// 1 faces right, as drawn, and -1 left.
    void ForceFlipX(int flip) { skAnim->flipX = flip < 0; }
    void SetAnimPlaySpeed(float timeScale) { skAnim->timeScale = timeScale; }
    void SetMaskEnable(bool b) { skAnim->masked = b; }
    void SetNoHair();

    /// Takes the figure over for one play of `clip`, hands it back at the end, and then calls `onEnd`.
    void Gesture(std::string_view clip, engine::Action onEnd = {});
    /// Takes the figure over, facing `flip`, to play `first` and then loop `then` until it is handed back.
    void Pose(int flip, std::string_view first, std::string_view then);

    /// False while other code has taken the figure over.
    bool autoSwitchIdleWalk = true;
    std::string idle{stand}, walk{move};
    engine::Ref<engine::Rig> skAnim;

private:
    void Describe(engine::Fields& fields) override;

    engine::Vec2 curDirection{};
    int flipx = 1;
    int flipBuffer = 0;
};
