// How often people stand on each other's feet, or in the furniture, in a busy shop.

#include <benchmark/benchmark.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/FinishedShop.h"
#include "engine/floor/Camera.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/floor/Navigation.h"
#include "engine/rig/Rig.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "playtest/Crowds.h"
#include "playtest/Targets.h"
#include "shell/IconFlyControl.h"
#include "shop/guests/Tourist.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/stations/Service.h"

namespace bench {
namespace {

using playtest::Floor;
using playtest::LookAtFloor;
using playtest::Pair;
using playtest::Sighting;

constexpr int kSamples = 40;
constexpr double kSecondsApart = 5;
/// Two who are still together this much later walk as one, rather than cross.
constexpr double kTogetherFor = 0.5;
/// Two who are close at three looks this far apart stand on one another: walkers who cross are soon apart.
constexpr double kHeldFor = 1;
/// The bot stops this long before a sample, since a tap or a wait for a window may take it past the time it is given;
/// the driver waits out the rest exactly.
constexpr double kBotOverrun = 1;
/// The looks take a tenth of a second each.
constexpr double kStillFor = 0.1;

void Show(const char* what, const Sighting& a, const Sighting& b) {
    std::printf("  %s: %s (%.2f %.2f) and %s (%.2f %.2f)\n", what, a.Name().c_str(), a.feet.x, a.feet.y,
                b.Name().c_str(), b.feet.x, b.feet.y);
}

/// The pairs of people who both stand still on one spot.
int StandingPairs(const Floor& floor, bool show) {
    int count = 0;
    for (const auto& [a, b] : playtest::ClosePairs(floor)) {
        if (!a->standing || !b->standing) continue;
        ++count;
        if (show) Show("standing", *a, *b);
    }
    return count;
}

/// The pairs close in both looks, `kTogetherFor` apart, of whom someone walked: they walk as one, not past each other.
int WalkingTogether(const Floor& first, const Floor& second, bool show) {
    const std::vector<Pair> then = playtest::ClosePairs(first);
    int count = 0;
    for (const Pair& now : playtest::ClosePairs(second)) {
        for (const Pair& earlier : then) {
            if (now != earlier) continue;
            if (now.a->standing && now.b->standing && earlier.a->standing && earlier.b->standing) continue;
            ++count;
            if (show) Show("walking together", *now.a, *now.b);
        }
    }
    return count;
}

/// The pairs close in each of the looks, and of them the pairs of two workers.
struct Held {
    int pairs = 0, workers = 0;
};

Held HeldPairs(const std::vector<Floor>& looks, bool show) {
    Held held;
    for (const Pair& pair : playtest::HeldPairs(looks)) {
        ++held.pairs;
        if (pair.a->IsWorker() && pair.b->IsWorker()) ++held.workers;
        if (show) Show("held", *pair.a, *pair.b);
    }
    return held;
}

/// The pairs bunched in each of the looks, standing or walking, and of them those between the queue's rug and the
/// pavement, where those who leave and those who come pass through the front door.
struct Bunched {
    int pairs = 0, atTheDoor = 0;
};

/// The front door and the floor on either side of it, from the foot of the queue's rug to the pavement below the door.
const engine::Box kByTheDoor{{-1.6f, -3}, {1.6f, 1.2f}};

Bunched BunchedPairs(const std::vector<Floor>& looks, bool show) {
    Bunched bunched;
    for (const Pair& pair : playtest::HeldPairs(looks, playtest::kBunched)) {
        ++bunched.pairs;
        const bool atTheDoor = kByTheDoor.Contains(pair.a->feet) || kByTheDoor.Contains(pair.b->feet);
        if (atTheDoor) ++bunched.atTheDoor;
        if (show) Show(atTheDoor ? "bunched at the door" : "bunched", *pair.a, *pair.b);
    }
    return bunched;
}

/// The arches to the treatment room and the back gate, where two cannot pass each other.
const engine::Box kNarrowDoors[] = {
    {{-6.25f, 11.75f}, {-5.5f, 15.5f}}, {{5.5f, 11.75f}, {6.25f, 15.5f}}, {{-0.4f, 23.25f}, {0.4f, 27.25f}}};

/// Runs the game for `seconds`, looking every tenth of a second for two who walk into each other head-on in an arch or
/// the back gate, and answers how many pairs did.
int HeadOnInDoors(playtest::Driver& game, double seconds, bool show) {
    struct Walking {
        const engine::Node* who;
        engine::Vec2 at, velocity;
    };
    std::vector<std::pair<const engine::Node*, const engine::Node*>> met;
    constexpr int64_t kLookEvery = 6;
    for (int64_t frames = engine::FramesIn(seconds); frames > 0; frames -= kLookEvery) {
        game.Frames(std::min(frames, kLookEvery));
        std::vector<Walking> inDoors;
        for (const auto* legs : engine::World::Get().Root().GetAll<AbstractCharacter>()) {
            const engine::Vec2 at = legs->node().Position(), velocity = legs->navAgent->Velocity();
            if (velocity == engine::Vec2{} || !legs->node().IsActive()) continue;
            if (std::ranges::any_of(kNarrowDoors, [&](const engine::Box& door) { return door.Contains(at); }))
                inDoors.push_back({&legs->node(), at, velocity});
        }
        for (size_t i = 0; i < inDoors.size(); ++i) {
            for (size_t j = i + 1; j < inDoors.size(); ++j) {
                const Walking &a = inDoors[i], &b = inDoors[j];
                if (glm::dot(a.velocity, b.velocity) >= 0 || !playtest::Close(a.at, b.at)) continue;
                if (std::ranges::count(met, std::pair{a.who, b.who}) > 0) continue;
                met.emplace_back(a.who, b.who);
                if (show) {
                    std::printf("  head-on in a door: %s (%.2f %.2f) and %s (%.2f %.2f)\n", a.who->Path().c_str(),
                                a.at.x, a.at.y, b.who->Path().c_str(), b.at.x, b.at.y);
                }
            }
        }
    }
    return static_cast<int>(met.size());
}

int HidingSeated(const Floor& floor, bool show) {
    const auto hiding = playtest::HidingSeated(floor);
    if (show) {
        for (const auto& [who, chair] : hiding) {
            std::printf("  hiding %s: %s (%.2f %.2f)\n", chair->Path().c_str(), who->Name().c_str(), who->feet.x,
                        who->feet.y);
        }
    }
    return static_cast<int>(hiding.size());
}

/// The customers having their hair cut now.
int InTheChairs() {
    int seated = 0;
    for (const Service* seat : engine::World::Get().Root().GetAll<Service>()) {
        seated += seat->serviceType == ServiceType::Barber && seat->ServiceState == ServiceState::Work;
    }
    return seated;
}

/// Whether a knot stands in a strip of the floor in the first look, and whether one stands there in every look.
struct Knots {
    int seen = 0, held = 0;

    Knots& operator+=(const Knots& other) {
        seen += other.seen;
        held += other.held;
        return *this;
    }
};

Knots KnotsIn(const std::vector<Floor>& looks, const engine::Box& strip, const char* where, bool show) {
    const auto knot = playtest::KnotAtChairs(looks.front(), strip);
    if (knot.empty()) return {};
    const bool held = std::ranges::all_of(
        looks, [&strip](const Floor& look) { return !playtest::KnotAtChairs(look, strip).empty(); });
    if (show) {
        std::printf("  knot %s%s:", where, held ? ", held" : "");
        for (const Sighting* who : knot) {
            std::printf(" %s (%.2f %.2f)", who->Name().c_str(), who->feet.x, who->feet.y);
            // Where they are bound tells passers-by from those who come to the chairs or leave them. Whoever has
            // since faded out on the pavement is gone.
            if (const auto* legs = who->who ? who->who->Get<AbstractCharacter>() : nullptr; legs && !who->standing) {
                std::printf(" bound for (%.1f %.1f)", legs->navAgent->destination.x, legs->navAgent->destination.y);
            }
        }
        std::printf("\n");
    }
    return {1, held ? 1 : 0};
}

/// The people standing in a footprint of furniture, other than where a seat places them.
int InFurniture(const Floor& floor, bool show) {
    int count = 0;
    for (const engine::Obstacle* furniture : engine::World::Get().Root().GetAll<engine::Obstacle>()) {
        const engine::Box box = furniture->Bounds();
        for (const Sighting& person : floor) {
            if (!person.standing || !box.Contains(person.feet) || person.atSeat) continue;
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

/// The first view's way from the floor to the canvas. The camera is put back as it was.
engine::Affine FirstViewToCanvas(const FinishedShop& shop) {
    engine::Camera& camera = *engine::Camera::Main;
    const engine::Vec2 view = camera.node().Position();
    const float size = camera.viewSize;
    camera.node().SetPosition(shop.firstView);
    camera.viewSize = shop.firstViewSize;
    const engine::Affine floorToCanvas = camera.FloorToCanvas();
    camera.node().SetPosition(view);
    camera.viewSize = size;
    return floorToCanvas;
}

/// What someone shows on the canvas in the pose that it has now.
engine::Box FigureOf(const Sighting& person, const engine::Affine& floorToCanvas) {
    const engine::Rig& rig = person.who->Require<engine::Rig>();
    const engine::Box pose = rig.PosedBounds();
    const engine::Box faced = rig.flipX ? engine::Box{{-pose.max.x, pose.min.y}, {-pose.min.x, pose.max.y}} : pose;
    return engine::FloorGraphic::ToCanvas(floorToCanvas, person.who->ToWorld()) * faced;
}

/// The people standing still whose figure, in the first view, lies partly under a picture of the HUD: a button, a
/// counter or a bar.
int UnderHud(const Floor& floor, const FinishedShop& shop, bool show) {
    std::vector<engine::Box> hud;
    for (const auto* image : engine::World::Get().Scene().Require("Canvas/MenuPanel").GetAll<engine::Image>()) {
        if (image->picture && image->Alpha() > 0 && !image->node().Get<Varnik::IconFlyControl>())
            hud.push_back(playtest::BoxOf(image->node()));
    }
    const engine::Affine floorToCanvas = FirstViewToCanvas(shop);
    int count = 0;
    for (const Sighting& person : floor) {
        if (!person.standing || !person.who) continue;
        const engine::Box box = FigureOf(person, floorToCanvas);
        if (std::ranges::none_of(hud, [&](const engine::Box& picture) { return box.Overlaps(picture); })) continue;
        ++count;
        if (show) std::printf("  under the HUD: %s (%.2f %.2f)\n", person.Name().c_str(), person.feet.x, person.feet.y);
    }
    return count;
}

/// Whether anyone walking, and anyone standing, shows behind the tip counter's pill over the desk in the first view,
/// shown or not, so that it would seem stuck on that one.
struct Behind {
    int walking = 0, standing = 0;
};

Behind BehindTips(const Floor& floor, const FinishedShop& shop, bool show) {
    const engine::Node& panel = engine::World::Get().Scene().Require("SceneUI/XiaoFeiPanel");
    const engine::Affine floorToCanvas = FirstViewToCanvas(shop);
    // The pill keeps its size whatever the zoom, hung from the point of the floor that the panel follows.
    const engine::Vec2 hung = floorToCanvas * panel.Position() - engine::Canvas::PlaceOf(panel);
    const engine::Box pill = playtest::BoxOf(panel.Require("Collect/Pill"));
    const engine::Box box{pill.min + hung, pill.max + hung};
    Behind behind;
    for (const Sighting& person : floor) {
        if (!person.who || !FigureOf(person, floorToCanvas).Overlaps(box)) continue;
        (person.standing ? behind.standing : behind.walking) = 1;
        if (show) {
            std::printf("  behind the tips%s: %s (%.2f %.2f)\n", person.standing ? ", standing" : "",
                        person.Name().c_str(), person.feet.x, person.feet.y);
        }
    }
    return behind;
}

/// In a sample every 5 s of play:
/// - `heldPairs`: pairs of people whose feet are within 0.6 units sideways and 0.25 in depth of each other at the
///   sample's start, half a second later and a second later, standing or walking; `heldWorkers`: those of two workers;
/// - `bunchedPairs`: pairs within 0.6 sideways and 0.4 in depth at the same three looks, where the one behind has its
///   face hidden by the other; `bunchedAtDoor`: those of them by the front door, between the queue's rug and the
///   pavement;
/// - `hidingSeated`: people in front of a customer in a haircut chair, within 0.5 sideways and 0.1 to 1 deep, where
///   they hide the customer's body;
/// - `knotAtChairs`: samples with four or more people, standing or walking, within 200 pixels of one another (at
///   720x1280) in the aisle between the queue's rug and the front row of chairs or on the ways round its ends, where
///   they hide the seated, those at the chairs not counted;
///   `knotHeld`: those with such a knot at all three looks;
/// - `knotByDesk`, `knotByDeskHeld`: the same in the strip by the reception, below the aisle, from the desk to the
///   head of the queue;
/// - `knotAtDoor`, `knotAtDoorHeld`: the same at the front door and on the pavement before it, where those who come in
///   pass those who leave;
/// - `inTheChairs`: customers having their hair cut, which tells how busy the shop is;
/// - `pairsPerSample`: pairs of people standing within 0.6 units sideways and 0.25 in depth of each other; at most 0.3
///   with the back yard open, and 0.1 with it shut;
/// - `inFurniture`: people standing in a footprint of furniture, other than on their seat;
/// - `underHud`: people standing still whose figure lies partly under a picture of the HUD in the first view;
/// - `walkingBehindTips`, `standingBehindTips`: samples in which someone walking, or someone standing, shows partly
///   behind the tip counter's pill in the first view;
/// - `walkingTogether`: pairs that close who are still that close 0.5 s later, one of them walking;
/// - `headOnInDoors`: pairs who walk into each other from opposite ways in an arch or the back gate, where neither
///   can step aside, looked for every tenth of a second of the second between the first look and the last;
/// - `lateSamples`: samples that the bot's last act pushed past their time, which should be none.
/// Set CROWDS=1 to see who stands where, and CROWDS_SAMPLES to take more samples for a steadier figure.
/// Each runs in a window of one of the three shapes.
void Crowding(benchmark::State& state) {
    const auto yard = state.range(0) ? FinishedShop::Yard::Open : FinishedShop::Yard::Shut;
    static const char* const kShapes[] = {"720x1280", "720x1680", "960x1280"};
    const bool show = std::getenv("CROWDS") != nullptr;
    const char* asked = std::getenv("CROWDS_SAMPLES");
    const int samples = asked ? std::atoi(asked) : kSamples;
    FinishedShop shop(yard, kShapes[state.range(1)]);
    for (auto _ : state) {
        int pairs = 0, inFurniture = 0, together = 0, late = 0, hiding = 0, underHud = 0, headOn = 0, seated = 0;
        Held held;
        Bunched bunched;
        Knots knots, byTheDesk, atTheDoor;
        Behind behindTips;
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
            underHud += UnderHud(first, shop, show);
            const Behind behind = BehindTips(first, shop, show);
            behindTips.walking += behind.walking;
            behindTips.standing += behind.standing;
            // Exactly, without the bot, whose taps may overrun.
            headOn += HeadOnInDoors(shop.game, kTogetherFor - kStillFor, show);
            const Floor second = LookAtFloor(shop.game);
            together += WalkingTogether(first, second, show);
            headOn += HeadOnInDoors(shop.game, kHeldFor - kTogetherFor - kStillFor, show);
            const std::vector<Floor> looks{first, second, LookAtFloor(shop.game)};
            const Held now = HeldPairs(looks, show);
            const Bunched near = BunchedPairs(looks, show);
            bunched.pairs += near.pairs;
            bunched.atTheDoor += near.atTheDoor;
            hiding += HidingSeated(first, show);
            seated += InTheChairs();
            knots += KnotsIn(looks, playtest::BeforeTheChairs(), "at the chairs", show);
            byTheDesk += KnotsIn(looks, playtest::ByTheDesk(), "by the desk", show);
            atTheDoor += KnotsIn(looks, playtest::AtTheDoor(), "at the door", show);
            held.pairs += now.pairs;
            held.workers += now.workers;
        }
        state.counters["heldPairs"] = static_cast<double>(held.pairs) / samples;
        state.counters["heldWorkers"] = static_cast<double>(held.workers) / samples;
        state.counters["bunchedPairs"] = static_cast<double>(bunched.pairs) / samples;
        state.counters["bunchedAtDoor"] = static_cast<double>(bunched.atTheDoor) / samples;
        state.counters["hidingSeated"] = static_cast<double>(hiding) / samples;
        state.counters["knotAtChairs"] = static_cast<double>(knots.seen) / samples;
        state.counters["knotHeld"] = static_cast<double>(knots.held) / samples;
        state.counters["knotByDesk"] = static_cast<double>(byTheDesk.seen) / samples;
        state.counters["knotByDeskHeld"] = static_cast<double>(byTheDesk.held) / samples;
        state.counters["knotAtDoor"] = static_cast<double>(atTheDoor.seen) / samples;
        state.counters["knotAtDoorHeld"] = static_cast<double>(atTheDoor.held) / samples;
        state.counters["inTheChairs"] = static_cast<double>(seated) / samples;
        state.counters["pairsPerSample"] = static_cast<double>(pairs) / samples;
        state.counters["inFurniture"] = static_cast<double>(inFurniture) / samples;
        state.counters["underHud"] = static_cast<double>(underHud) / samples;
        state.counters["walkingBehindTips"] = static_cast<double>(behindTips.walking) / samples;
        state.counters["standingBehindTips"] = static_cast<double>(behindTips.standing) / samples;
        state.counters["walkingTogether"] = static_cast<double>(together) / samples;
        state.counters["headOnInDoors"] = static_cast<double>(headOn) / samples;
        state.counters["lateSamples"] = late;
    }
}
BENCHMARK(Crowding)
    ->ArgNames({"yard", "shape"})
    ->ArgsProduct({{1, 0}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
