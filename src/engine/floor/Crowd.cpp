#include "engine/floor/Crowd.h"

#include "engine/floor/Navigation.h"
#include "engine/time/Clock.h"

namespace engine {

void Walker::OnEnable() {
    Crowd& crowd = Navigation::Get().crowd;
    crowd.walkers_.Add(*this);
    crowd.changed_ = true;
}

void Walker::OnDisable() {
    Crowd& crowd = Navigation::Get().crowd;
    crowd.walkers_.Remove(*this);
    crowd.changed_ = true;
}

void Crowd::Sort() {
    const int64_t frame = Clock::Exists() ? Clock::Frame() : 0;
    if (!changed_ && sortedIn_ == frame) return;
    cells_.clear();
    walkers_.ForEach([this](const Walker& walker) {
        if (!walker.InTheWay()) return;
        const Vec2 at = walker.node().Position();
        cells_.push_back(
            {Key(CellOf(at.y), CellOf(at.x)), static_cast<int>(cells_.size()), {&walker, at, walker.Velocity()}});
    });
    std::ranges::sort(cells_, {}, [](const Entry& entry) { return std::pair(entry.cell, entry.arrival); });
    sortedIn_ = frame;
    changed_ = false;
}

}  // namespace engine
