#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/WidgetGroup.h"

/// A piece of interface that hangs over something on the floor and goes where it goes. One that asks for a tap and
/// has a `furthestDrop` keeps clear of the HUD as the view moves: it sinks as far as that many floor units below its
/// place to stay clear of the HUD and the screen's top, or else hides and takes no presses until it can show clear
/// again. Attributes: offset, followTran, furthestDrop.
class FloorMarker : public engine::Component {
public:
    /// Floor units from what is followed.
    engine::Vec2 offset{};

protected:
    void Describe(engine::Fields& fields) override;
    /// Moves to the top of the scene's interface layer and takes its place at once, shown.
    void Follow(engine::Node& target);
    /// How it takes presses while it shows; hidden under the HUD it takes none.
    void SetPresses(engine::WidgetGroup::Presses presses);
    void LateUpdate() override;
    const engine::Node* Followed() const { return followTran.Get(); }

    /// Whether it keeps clear of the HUD now.
    virtual bool KeepsClear() const { return furthestDrop >= 0; }
    bool IsHiddenUnderHud() const { return isHidden_; }
    /// What must stay clear, in canvas pixels: its own rectangle unless it says otherwise.
    virtual engine::Box ClearBox() const;
    /// Told when it hides under the HUD, or shows again.
    virtual void OnHiddenUnderHud(bool /*hidden*/) {}

    /// Below 0 for a marker that may lie under the HUD.
    float furthestDrop = -1;

private:
    void KeepClearOfHud();
    void SetHidden(bool hidden);

    engine::Ref<engine::Node> followTran;
    bool isHidden_ = false;
    /// How it takes presses while it shows.
    engine::WidgetGroup::Presses shownPresses_ = engine::WidgetGroup::Presses::Act;
};
