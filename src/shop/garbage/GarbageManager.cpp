/*
 * Drops litter on the floor at intervals, once the player has enough prestige and while there is
 * room for more. `garbages` holds the pieces that still lie there, and its size sets that room. A
 * piece leaves the list when it is recycled, which also plays an effect and notifies the game.
 */
#include "shop/garbage/GarbageManager.h"

#include "data/BeanManager.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"
#include "shop/Nearest.h"
#include "shop/effects/SpineEffect.h"
#include "shop/garbage/Garbage.h"
#include "shop/people/WatchArea.h"

using namespace Varnik;

namespace {

constexpr int64_t kPrestigeForGarbage = 100;
/// After longer than this without a new piece, the floor fills up at once.
constexpr std::chrono::hours kLongAbsence{1};
/// In front of the drops when it comes to taps.
constexpr float kLyingZ = -5;
constexpr float kHopHeight = 0.5f, kHopDuration = 0.7f;
constexpr int kHops = 2;

}  // namespace

void GarbageManager::Describe(engine::Fields& fields) {
    fields.Require("garbagePrefab", garbagePrefab);
    fields.Require("garbageAreas", garbageAreas);
    fields.Require("garbageEffect", garbageEffect);
    fields("spawnGrabageInterval", spawnGrabageInterval);
    fields("maxGarbageAmount", maxGarbageAmount);
}

engine::Routine GarbageManager::Spawn() {
    while (true) {
        co_await engine::Seconds{spawnGrabageInterval};
        const int room = maxGarbageAmount - static_cast<int>(garbages.size());
        if (room <= 0 || BeanManager::Instance->GetPlayerPrestige() < kPrestigeForGarbage) continue;
        // Must be read before `CreateGarbages`, which sets that time anew. With a maximum of 10
        // and 4 pieces lying, a long absence brings 6 at once, and otherwise 1 comes.
        const bool wasAway = engine::Clock::Now() - BeanManager::LastGarbageSpawnTime() > kLongAbsence;
        CreateGarbages(wasAway ? room : 1);
    }
}

void GarbageManager::CreateGarbages(int amount) {
    for (int made = 0; made < amount; ++made) CreateGarbage();
}

Garbage& GarbageManager::CreateGarbage() {
    auto& piece = garbagePrefab.Instantiate<Garbage>();
    const engine::Vec2 place = WatchArea::RandomPosIn(garbageAreas);
    // The place has to be set before `InitGrabage`, which reads it back from the node.
    piece.node().SetPosition(place);
    piece.node().SetZ(kLyingZ);
    garbages.emplace_back(piece);
    piece.InitGrabage(*this);
    // Set before the hop starts, because `LyingPlace` answers with it as long as the hop runs.
    piece.landing = place + kHop;
    piece.hop = engine::tween::Jump(piece.node(), piece.landing, kHopHeight, kHops, kHopDuration);

    BeanManager::SetLastGarbageSpawnTime(engine::Clock::Now());
    GameManager::OnNotify(Notify::MuchJunk, {"Grabage", &piece});
    return piece;
}

Garbage* GarbageManager::FindNearbyGarbage(const engine::Node& origin,
                                           const std::function<bool(const Garbage&)>& accept) const {
    return NearestTo(origin, garbages, accept);
}

void GarbageManager::RecycleGarbage(Garbage& piece) {
    // A piece that is no longer in the list has been recycled already, and must not bring a second
    // effect and notice.
    if (std::erase(garbages, engine::Ref(piece)) == 0) return;
    piece.isCollected = true;

    // The effect belongs to the manager's node, not to the piece, which is destroyed below while
    // the effect still plays.
    auto& effect = garbageEffect.Instantiate<SpineEffect>(node());
    effect.node().SetPosition(piece.node().Position());
    effect.PlayOnceThenDelete();

    // The guide lets go of the node before it is destroyed.
    GuideManager::Instance->ForgetSubject(piece.node());
    piece.node().Destroy();
    GameManager::OnNotify(Notify::Junk, {"Junk", {}});
}
