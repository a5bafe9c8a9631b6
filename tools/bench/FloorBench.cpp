// How often people stand on each other's feet in a busy shop.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/FinishedShop.h"
#include "engine/scene/World.h"
#include "shop/people/AbstractCharacter.h"

namespace bench {
namespace {

/// Feet this close stand inside one another.
constexpr float kSideways = 0.6f, kDeep = 0.25f;
constexpr int kSamples = 40;
constexpr double kSecondsApart = 5;

/// Still and to be seen: someone away on an errand waits unseen.
bool IsStanding(const AbstractCharacter& person) {
    const engine::Vec2 velocity = person.navAgent->desiredVelocity;
    const auto& figure = *person.avatar->skAnim;
    return velocity.x == 0 && velocity.y == 0 && figure.visible && figure.Alpha() > 0;
}

/// The pairs of people standing on one spot now. With `show`, names each pair.
int CrowdedPairs(bool show) {
    std::vector<const AbstractCharacter*> standing;
    for (const AbstractCharacter* person : engine::World::Get().Root().GetAll<AbstractCharacter>()) {
        if (IsStanding(*person)) standing.push_back(person);
    }
    int pairs = 0;
    for (size_t i = 0; i < standing.size(); ++i) {
        for (size_t j = i + 1; j < standing.size(); ++j) {
            const engine::Vec2 a = standing[i]->node().Position(), b = standing[j]->node().Position();
            if (std::abs(a.x - b.x) >= kSideways || std::abs(a.y - b.y) >= kDeep) continue;
            ++pairs;
            if (show) {
                std::printf("  %s (%.2f %.2f) and %s (%.2f %.2f)\n", standing[i]->node().Path().c_str(), a.x, a.y,
                            standing[j]->node().Path().c_str(), b.x, b.y);
            }
        }
    }
    return pairs;
}

/// Pairs of people standing within 0.6 units sideways and 0.25 in depth of each other, in a sample every 5 s of play.
/// At most 0.3 a sample with the back yard open, and 0.1 with it shut. Set CROWDS=1 to see who stands where.
void Crowding(benchmark::State& state) {
    const auto yard = state.range() ? FinishedShop::Yard::Open : FinishedShop::Yard::Shut;
    const bool show = std::getenv("CROWDS") != nullptr;
    FinishedShop shop(yard);
    for (auto _ : state) {
        int pairs = 0;
        for (int sample = 0; sample < kSamples; ++sample) {
            shop.PlaySeconds(kSecondsApart);
            pairs += CrowdedPairs(show);
        }
        state.counters["pairsPerSample"] = static_cast<double>(pairs) / kSamples;
    }
}
BENCHMARK(Crowding)->ArgName("yard")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
