#pragma once

#include "shell/badges/RedDotSystem.h"

namespace Varnik {

/// A badge that says "you can do something here": a dot for something new, an arrow for an upgrade.
/// Attributes: RedDotType, IsMainIcon.
class RedDotNode : public engine::Component {
public:
    void ShowRedDot(bool update = false, bool showNumber = false);
    /// With `update`, a list entry keeps a dim arrow.
    void HideRedDot(bool update = false);
    void SetShown(bool shown, bool update = false) { shown ? ShowRedDot(update) : HideRedDot(update); }

    RedDotSystem::RedDot RedDotType = RedDotSystem::RedDot::Hair;
    int Group = 0;
    /// On a HUD icon, and not on a list entry.
    bool IsMainIcon = false;
    bool isShow = false;

private:
    friend class ::RedDotSystem;

    void Describe(engine::Fields& fields) override;
    void OnDestroy() override;
    /// Shows that one of the four children, or none.
    void Display(const engine::Node* shown);

    engine::Ref<engine::Node> mainIcon, subIcon, update, noUpdate;
    /// The one of the four last shown, or null for none.
    const engine::Node* displayed_ = nullptr;
    bool hasDisplayed_ = false;
    /// The registry that knows the badge already, so that a list of thousands is not searched for each of them.
    engine::Ref<const RedDotSystem> listedIn_;
    /// Let go of, and still in the registry's lists until it next looks at them.
    bool isForgotten_ = false;
};

}  // namespace Varnik
