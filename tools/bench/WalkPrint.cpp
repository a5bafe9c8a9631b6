/*
 * When WALKS is set, hooks into the driver's frames, folds the walkers' places into a running hash
 * after each tick, and prints it on destruction.
 */
#include "bench/WalkPrint.h"

#include <fmt/core.h>
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "engine/App.h"
#include "engine/scene/World.h"
#include "shop/people/PathAgent.h"

namespace bench {
namespace {

// Fowler-Noll-Vo, 64 bits.
constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

}  // namespace

WalkPrint::WalkPrint(playtest::Driver& game, std::string name)
    : game_(game), name_(std::move(name)), on_(std::getenv("WALKS") != nullptr), print_(kOffsetBasis) {
    if (!on_) return;
    game_.playFrame = [this](engine::App& app) {
        app.Tick();
        Fold();
    };
}

WalkPrint::~WalkPrint() {
    if (!on_) return;
    // The hook holds `this`, so it must go before the object does. Plain ticking takes its place,
    // not whatever hook was set earlier.
    game_.playFrame = &engine::App::Tick;
    fmt::print(stderr, "{}: {:016x} after {} frames\n", name_, print_, frames_);
}

void WalkPrint::Fold() {
    ++frames_;
    feet_.clear();
    for (const PathAgent* walker : engine::World::Get().Root().GetAll<PathAgent>()) {
        const engine::Vec2 at = walker->node().PlaceInWorld().position;
        // The raw bits of x fill the upper half and those of y the lower, so a difference in a
        // float's last bit counts.
        feet_.push_back(uint64_t{std::bit_cast<uint32_t>(at.x)} << 32 | std::bit_cast<uint32_t>(at.y));
    }
    std::ranges::sort(feet_);
    for (const uint64_t feet : feet_) print_ = (print_ ^ feet) * kPrime;
}

}  // namespace bench
