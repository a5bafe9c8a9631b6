#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"
#include "engine/ui/Rect.h"
#include "shell/windows/BagItemContext.h"

/// The picker that rises from the bottom of the screen when something in the yard takes a product. It is no window:
/// the floor above it can still be moved and tapped. A window that opens over it puts it away, unless the window
/// answers a pick, as a refusal does.
class BagMiniPanel : public engine::Component {
public:
    /// See `UIManagers::ShowMiniBig`.
    void ShowMiniBig(BagPick pick, const engine::Node* over = nullptr);
    void Refresh(BagPick pick);
    void Park();

private:
    void Start() override;
    /// Nothing can be picked on the way, least of all for the previous caller.
    void SlideTo(engine::Vec2 place, engine::Action arrived);
    BagPick Answering(BagPick pick);
    void OnWindowShown(bool isShow, const std::string& name);

    engine::Ref<engine::Rect> rectTransform;
    engine::Vec2 parked_{}, raised_{};
    engine::Tween slide_;
    bool isRaised_ = false;
    /// A pick is being handled.
    bool isAnswering_ = false;
};
