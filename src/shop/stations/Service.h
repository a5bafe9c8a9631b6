#pragma once

#include <string>
#include <vector>

#include "engine/floor/Sprite.h"
#include "engine/scene/Prefab.h"
#include "shop/stations/ServiceType.h"

namespace engine {
class Rig;
}
class DummyService;
class Tourist;

/// A seat: one decoration of the shop, shown at its level, that can serve one customer at a time and be paid for it.
class Service : public engine::Component {
public:
    /// Shows the level's pictures, or at level 0 the placeholder.
    virtual void SetLevel(int level);
    static std::string IdleClip(int level) { return "daiji" + std::to_string(level); }
    static const engine::Picture* GetSprite(std::string_view name, int level);
    const std::vector<engine::Ref<engine::Sprite>>& GetSpriteRenderers() const { return spriteRenderers; }
    /// What the unlock and upgrade effects play over.
    virtual const engine::FloorGraphic& MainGraphic() const { return *spriteRenderers.at(0); }
    /// `serviceId` as a number: the seat's decoration group.
    int Group() const;

    /// Books the seat. `work` runs when the work begins, `Finish` after `duration`, and `sessionEnd`, if there is one,
    /// two seconds later. Then the seat is free, and the customer is sent on and drops `price`.
    void RegisterWork(Tourist& guest, float duration, engine::Action work, engine::Action Finish, int64_t price,
                      engine::Action sessionEnd = {});
    void WaitGuest(Tourist* guest);
    void StartWork();

    bool isMoneyJumpToRight = true;
    std::string serviceId;
    int currentLevel = 0;
    engine::Ref<engine::Node> workerPosition, guestPsotion;
    ServiceType serviceType = ServiceType::NoContent;
    engine::Ref<Tourist> currentGuest;
    std::vector<engine::Ref<engine::Sprite>> spriteRenderers;
    ::ServiceState ServiceState = ::ServiceState::Locked;

protected:
    void Describe(engine::Fields& fields) override;

private:
    engine::Routine FinishWork();
    DummyService& CreateDummy(const engine::Node& place);

    engine::Ref<engine::Node> dummyPosition, dummyPosition2;
    engine::Prefab dummyService;
    engine::Ref<DummyService> dummy, dummy2;
    /// For each sprite, the folder of its pictures by level; empty for one that never changes.
    std::vector<std::string> spriteNames;
    /// Optional: what moves over the pictures, with an idle clip for each level.
    engine::Ref<engine::Rig> movingParts;
    /// Optional: a node that is on only while the seat is bought, such as floor kept for those who come to it.
    engine::Ref<engine::Node> whileBought;

    float currentWorkPeriod = 8;
    int64_t currentOutcome = 0;
    engine::Action workCallFunc, finishCallFunc, finishSessionFunc;
};
