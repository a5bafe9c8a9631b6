#pragma once

#include <cstdint>
#include <string>

#include "shop/visitors/Visitor.h"

/// The investor. He waits at his stand until the player has answered his offer: silver for a reward video.
class CharacterEntrepreneur : public Visitor {
public:
    void Init(engine::Node& pos) { posTran = pos; }
    /// His offer is over; he sets off a moment later.
    void Leave();

    /// The silver that he would pay now.
    static int64_t Investment();
    /// Pays it, with the coins flying from `place`.
    static void Reward(const engine::Node& place);

private:
    void Start() override { GotoPosition(); }
    void OnPointerUp() override;
    void ScheduleSuccessor() override;

    void GotoPosition();
    void OnFingerClick();

    engine::Ref<engine::Node> posTran;
};

/// The argument of `ZorbelADPanel`.
struct ZorbelADContext {
    engine::Ref<CharacterEntrepreneur> zorbel;
    std::string info;
    int64_t reward = 0;
};
