// How often people stand on each other's feet, or in the furniture, in a busy shop.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/FinishedShop.h"
#include "engine/floor/Navigation.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "shop/guests/Tourist.h"
#include "shop/stations/Service.h"

namespace bench {
namespace {

/// Feet this close stand inside one another.
constexpr float kSideways = 0.6f, kDeep = 0.25f;
/// Whoever moves less than this in a tenth of a second stands still.
constexpr float kStill = 1e-4f;
constexpr double kStillFor = 0.1;
/// Whoever stands this close to a place stands on it.
constexpr float kOnPlace = 0.05f;
constexpr int kSamples = 40;
constexpr double kSecondsApart = 5;
/// Two who are still together this much later walk as one, rather than cross.
constexpr double kTogetherFor = 0.5;
/// The bot stops this long before a sample, since a tap or a wait for a window may take it past the time it is given;
/// the driver waits out the rest exactly.
constexpr double kBotOverrun = 1;

/// Someone seen on the floor: anyone drawn by a rig of Rigs/People, walking or fixed in place.
struct Sighting {
    engine::Ref<const engine::Node> who;
    engine::Vec2 feet;
    bool standing = false;

    std::string Name() const { return who ? who->Path() : "(gone)"; }
};

using Floor = std::vector<Sighting>;

bool Close(engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < kSideways && std::abs(a.y - b.y) < kDeep; }

/// The people to be seen now. Someone away on an errand waits unseen.
Floor VisiblePeople() {
    Floor seen;
    for (const engine::Rig* figure : engine::World::Get().Root().GetAll<engine::Rig>()) {
        if (!figure->visible || figure->Alpha() <= 0 || !figure->Data().path.starts_with("Rigs/People/")) continue;
        seen.push_back({figure->node(), figure->node().Position()});
    }
    return seen;
}

/// Who is on the floor, and who of them stood still for a tenth of a second: queued, seated, at work, posing, paused
/// mid-walk or waiting for a way, whatever the reason.
Floor LookAtFloor(playtest::Driver& game) {
    const Floor before = VisiblePeople();
    game.Wait(kStillFor);
    Floor now = VisiblePeople();
    for (Sighting& person : now) {
        for (const Sighting& earlier : before) {
            if (earlier.who == person.who) person.standing = engine::Distance(earlier.feet, person.feet) < kStill;
        }
    }
    return now;
}

struct Pair {
    const Sighting *a, *b;
};

std::vector<Pair> ClosePairs(const Floor& floor) {
    std::vector<Pair> pairs;
    for (size_t i = 0; i < floor.size(); ++i) {
        for (size_t j = i + 1; j < floor.size(); ++j) {
            if (Close(floor[i].feet, floor[j].feet)) pairs.push_back({&floor[i], &floor[j]});
        }
    }
    return pairs;
}

void Show(const char* what, const Sighting& a, const Sighting& b) {
    std::printf("  %s: %s (%.2f %.2f) and %s (%.2f %.2f)\n", what, a.Name().c_str(), a.feet.x, a.feet.y,
                b.Name().c_str(), b.feet.x, b.feet.y);
}

/// The pairs of people who both stand still on one spot.
int StandingPairs(const Floor& floor, bool show) {
    int count = 0;
    for (const auto& [a, b] : ClosePairs(floor)) {
        if (!a->standing || !b->standing) continue;
        ++count;
        if (show) Show("standing", *a, *b);
    }
    return count;
}

/// The pairs close in both looks, `kTogetherFor` apart, of whom someone walked: they walk as one, not past each other.
int WalkingTogether(const Floor& first, const Floor& second, bool show) {
    const std::vector<Pair> then = ClosePairs(first);
    int count = 0;
    for (const auto& [a, b] : ClosePairs(second)) {
        for (const auto& [c, d] : then) {
            const bool same = (a->who == c->who && b->who == d->who) || (a->who == d->who && b->who == c->who);
            if (!same || (a->standing && b->standing && c->standing && d->standing)) continue;
            ++count;
            if (show) Show("walking together", *a, *b);
        }
    }
    return count;
}

/// Whom the seats place inside their footprints: the customers they hold, sitting or lying, wherever they are, and
/// whoever stands on a seat's worker's place.
struct Placed {
    std::vector<const engine::Node*> guests;
    std::vector<engine::Vec2> workerPlaces;

    Placed() {
        for (const Service* seat : engine::World::Get().Root().GetAll<Service>()) {
            if (seat->currentGuest) guests.push_back(&seat->currentGuest->node());
            if (seat->workerPosition) workerPlaces.push_back(seat->workerPosition->Position());
        }
    }

    bool Holds(const Sighting& person) const {
        return std::ranges::count(guests, person.who.Get()) > 0 ||
               std::ranges::any_of(workerPlaces,
                                   [&](engine::Vec2 at) { return engine::Distance(at, person.feet) < kOnPlace; });
    }
};

/// The people standing in a footprint of furniture, other than where a seat places them.
int InFurniture(const Floor& floor, bool show) {
    const Placed placed;
    int count = 0;
    for (const engine::Obstacle* furniture : engine::World::Get().Root().GetAll<engine::Obstacle>()) {
        const engine::Box box = furniture->Bounds();
        for (const Sighting& person : floor) {
            if (!person.standing || !box.Contains(person.feet) || placed.Holds(person)) continue;
            ++count;
            if (show) {
                std::printf("  in furniture: %s (%.2f %.2f) in %s (%.2f %.2f to %.2f %.2f)\n", person.Name().c_str(),
                            person.feet.x, person.feet.y, furniture->node().Path().c_str(), box.min.x, box.min.y,
                            box.max.x, box.max.y);
            }
        }
    }
    return count;
}

/// In a sample every 5 s of play:
/// - `pairsPerSample`: pairs of people standing within 0.6 units sideways and 0.25 in depth of each other; at most 0.3
///   with the back yard open, and 0.1 with it shut;
/// - `inFurniture`: people standing in a footprint of furniture, other than on their seat;
/// - `walkingTogether`: pairs that close who are still that close 0.5 s later, one of them walking;
/// - `lateSamples`: samples that the bot's last act pushed past their time, which should be none.
/// Set CROWDS=1 to see who stands where, and CROWDS_SAMPLES to take more samples for a steadier figure.
void Crowding(benchmark::State& state) {
    const auto yard = state.range() ? FinishedShop::Yard::Open : FinishedShop::Yard::Shut;
    const bool show = std::getenv("CROWDS") != nullptr;
    const char* asked = std::getenv("CROWDS_SAMPLES");
    const int samples = asked ? std::atoi(asked) : kSamples;
    FinishedShop shop(yard);
    for (auto _ : state) {
        int pairs = 0, inFurniture = 0, together = 0, late = 0;
        const double start = engine::Clock::Time();
        for (int sample = 0; sample < samples; ++sample) {
            const double due = start + (sample + 1) * kSecondsApart;
            shop.PlaySeconds(due - kBotOverrun - engine::Clock::Time());
            if (engine::Clock::Time() > due) ++late;
            shop.game.Wait(std::max(0.0, due - engine::Clock::Time()));
            if (show) std::printf(" sample %d\n", sample);
            const Floor first = LookAtFloor(shop.game);
            pairs += StandingPairs(first, show);
            inFurniture += InFurniture(first, show);
            shop.game.Wait(kTogetherFor - kStillFor);  // Exactly, without the bot, whose taps may overrun.
            together += WalkingTogether(first, LookAtFloor(shop.game), show);
        }
        state.counters["pairsPerSample"] = static_cast<double>(pairs) / samples;
        state.counters["inFurniture"] = static_cast<double>(inFurniture) / samples;
        state.counters["walkingTogether"] = static_cast<double>(together) / samples;
        state.counters["lateSamples"] = late;
    }
}
BENCHMARK(Crowding)->ArgName("yard")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
