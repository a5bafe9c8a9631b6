#pragma once

#include <vector>

#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box on the floor. A plain one can be tapped and is noticed by triggers. A trigger takes no taps; its node gets
/// `OnTriggerEnter` for each plain collider that begins to overlap it, or that already does when it is switched on.
///
///   <Collider size="0.9 0.7" offset="0 0.3" trigger="false" enabled="true"/>
class Collider : public Component {
public:
    /// In the node's own space.
    Vec2 size{1, 1};
    Vec2 offset{};

    bool IsTrigger() const { return isTrigger_; }
    bool IsEnabled() const { return isSwitchedOn_; }
    void SetEnabled(bool enabled);
    /// The box in floor units.
    Box Bounds() const { return node().ToWorld() * Box::Around(offset, size); }

private:
    friend class Colliders;

    void Describe(Fields& fields) override;
    void OnEnable() override { Enlist(isSwitchedOn_); }
    void OnDisable() override { Enlist(false); }
    void Enlist(bool enlisted);

    bool isTrigger_ = false;
    bool isSwitchedOn_ = true;
    bool isEnlisted_ = false;
    std::vector<Ref<Collider>> touching_;
};

/// Every collider that is switched on.
class Colliders : public Service<Colliders> {
public:
    /// What a press at this floor point reaches: the lowest z, then the front-most. Null when nothing is there.
    Collider* TappedAt(Vec2 point);

    template <class F>
    void ForEachTappable(F&& visit) {
        plain_.ForEach(visit);
    }

    /// The frame loop's step. It costs nothing while no trigger is on.
    void ReportOverlaps();

private:
    friend class Collider;

    Roster<Collider> plain_, triggers_;
    std::vector<Ref<Collider>> entered_;
};

}  // namespace engine
