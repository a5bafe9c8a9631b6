/*
 * Builds the walkable grid from the enabled areas and answers requests for paths across it. An
 * area that comes or goes only throws the grid away, and the next call of `Grid` builds it again,
 * so a burst of changes costs one rebuild. A request waits with the scheduler; when it runs, it
 * gathers the boxes to keep out of in the shared `keepOff_`, first the caller's, then the aisles,
 * then the people standing still, and hands them to the search.
 */
#include "engine/floor/Navigation.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

/// How far aside of the straight way a way round those who stand may lead.
constexpr float kDetour = 2;

}  // namespace

void NavArea::Describe(Fields& fields) {
    Vec2 size{}, offset{};
    fields("size", size);
    fields("offset", offset);
    box_ = Box::Around(offset, size);
    fields("box", box_);
    if (box_.Size().x <= 0 || box_.Size().y <= 0) fields.Fail("the area needs a 'box' or a 'size' that is not empty");
}

void NavArea::OnEnable() {
    Navigation::Get().areas_.Add(*this);
    Navigation::Get().grid_.reset();
}

void NavArea::OnDisable() {
    Navigation::Get().areas_.Remove(*this);
    Navigation::Get().grid_.reset();
}

NavGrid& Navigation::Grid() {
    if (!grid_) {
        std::vector<Box> walkable, obstacles;
        areas_.ForEach([&](const NavArea& area) {
            // An aisle goes in neither list, as it leaves the floor as it is and counts only in
            // single searches.
            if (!area.KeptClear()) (area.Blocks() ? obstacles : walkable).push_back(area.Bounds());
        });
        grid_.emplace(walkable, obstacles);
    }
    return *grid_;
}

void Navigation::AddAislesKeptOff(Vec2 start, Vec2 goal, std::vector<Box>& keepOff) {
    ends_.clear();
    areas_.ForEach([&](const NavArea& area) {
        if (area.KeptClear() && (area.Bounds().Contains(start) || area.Bounds().Contains(goal)))
            ends_.push_back(area.Bounds());
    });
    areas_.ForEach([&](const NavArea& area) {
        const Box aisle = area.Bounds();
        // An aisle overlaps itself, so those that an end lies in are left out too. Overlap is
        // followed one step only: where a first aisle overlaps a second and that a third, a way
        // from the first still keeps off the third.
        if (area.KeptClear() && std::ranges::none_of(ends_, [&](const Box& end) { return end.Overlaps(aisle); }))
            keepOff.push_back(aisle);
    });
}

void Navigation::RequestPath(Vec2 start, Vec2 goal, const Callback<const Path&>& answer, std::vector<Box> alsoKeepOff) {
    if (!answer) return;
    Scheduler::Get().Post({answer.GetOwner(), [=, this, also = std::move(alsoKeepOff)] {
                               keepOff_.assign(also.begin(), also.end());
                               AddAislesKeptOff(start, goal, keepOff_);
                               if (const auto* walker = dynamic_cast<const Walker*>(answer.GetOwner())) {
                                   // Those who stand about the way, not the whole floor.
                                   const Box about{glm::min(start, goal) - kDetour, glm::max(start, goal) + kDetour};
                                   crowd.ForEachIn(about, *walker, [&](const Passer& other) {
                                       if (other.velocity != Vec2{}) return;
                                       // `Around` takes a whole size, so twice the elbow room
                                       // leaves that much on either side.
                                       keepOff_.push_back(Box::Around(other.at, walker->ElbowRoom() * 2.0f));
                                   });
                               }
                               answer(Grid().FindPath(start, goal, keepOff_));
                           }});
}

}  // namespace engine
