#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Varnik {
class RedDotNode;
}

/// One card of a `ListPanel`: it stands for a group of a table, wears a badge, and bounces when it is tapped.
class ListEntry : public engine::Component {
public:
    int Group() const;
    /// Fills the card again from the row that it shows.
    virtual void Refill() = 0;
    /// Applies the badge rule of the entry's kind.
    virtual void RefreshBadge() = 0;

    engine::Ref<engine::Button> ItemBtn;
    engine::Ref<Varnik::RedDotNode> redDotNode;

protected:
    /// Overrides call this.
    void Awake() override;
    /// Says which group the entry stands for, and makes its badge known to the HUD.
    void SetGroup(int group);

    /// A locked entry does not even bounce.
    virtual bool IsLocked() const { return false; }
    /// After the bounce of a tap, unless the list has closed meanwhile.
    virtual void OnChosen() = 0;

private:
    void OnClick();
};
