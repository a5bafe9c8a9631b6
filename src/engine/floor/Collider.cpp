/*
 * Keeps switched-on colliders in two rosters, and lets each trigger remember what it touches.
 * `ReportOverlaps` forgets the contacts that have ended, gathers the new ones and only then calls
 * the handlers, so a lasting contact is reported once.
 */
#include "engine/floor/Collider.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/scene/Fields.h"

namespace engine {

void Collider::Describe(Fields& fields) {
    fields("size", size);
    fields("offset", offset);
    fields("trigger", isTrigger_);
    fields("enabled", isSwitchedOn_);
}

void Collider::SetEnabled(bool enabled) {
    isSwitchedOn_ = enabled;
    // On an inactive node only the switch is stored; `OnEnable` reads it later.
    Enlist(enabled && IsAlive() && node().IsActive());
}

void Collider::Enlist(bool enlisted) {
    // Repeated calls stop here, as when `OnDisable` follows `SetEnabled(false)`; otherwise a
    // collider could join its roster twice.
    if (std::exchange(isEnlisted_, enlisted) == enlisted) return;
    Roster<Collider>& roster = isTrigger_ ? Colliders::Get().triggers_ : Colliders::Get().plain_;
    enlisted ? roster.Add(*this) : roster.Remove(*this);
    // Forgetting the contacts makes a trigger that is switched on again report what already
    // overlaps it.
    touching_.clear();
}

Collider* Colliders::TappedAt(Vec2 point) {
    Collider* best = nullptr;
    std::pair<float, float> bestRank;
    plain_.ForEach([&](Collider& collider) {
        if (!collider.Bounds().Contains(point)) return;
        const std::pair rank{collider.node().Z(), collider.node().Position().y};
        // Lower z wins, then lower y, which is nearer the front: at equal z, y 1 beats y 2. On a
        // full tie the later one wins.
        if (best && bestRank < rank) return;
        best = &collider;
        bestRank = rank;
    });
    return best;
}

void Colliders::ReportOverlaps() {
    triggers_.ForEach([this](Collider& trigger) {
        const Box reach = trigger.Bounds();
        std::erase_if(trigger.touching_, [&](const Ref<Collider>& other) {
            return !other || !other->isEnlisted_ || !other->Bounds().Overlaps(reach);
        });

        entered_.clear();
        plain_.ForEach([&](Collider& other) {
            if (&other.node() == &trigger.node() || !other.Bounds().Overlaps(reach)) return;
            if (std::ranges::find(trigger.touching_, Ref(other)) == trigger.touching_.end())
                entered_.emplace_back(other);
        });

        // Any handler may switch the trigger off or destroy what comes after.
        for (const Ref<Collider>& other : entered_) {
            if (!trigger.isEnlisted_) break;
            if (!other) continue;
            // Recorded before the handlers run: one that switches the trigger off clears this
            // list, and an entry added afterwards would hide the contact next time.
            trigger.touching_.push_back(other);
            const auto& components = trigger.node().Components();
            // The size and both lives are looked at again on each step, since a handler may change
            // any of them.
            for (size_t i = 0; i < components.size() && other && trigger.IsAlive(); ++i) {
                Guard(&trigger, [&] { components[i]->OnTriggerEnter(*other); });
            }
        }
    });
}

}  // namespace engine
