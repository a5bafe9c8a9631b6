#include "engine/floor/Navigation.h"

#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"

namespace engine {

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
        areas_.ForEach([&](const NavArea& area) { (area.Blocks() ? obstacles : walkable).push_back(area.Bounds()); });
        grid_.emplace(walkable, obstacles);
    }
    return *grid_;
}

void Navigation::RequestPath(Vec2 start, Vec2 goal, const Callback<const Path&>& answer) {
    if (!answer) return;
    Scheduler::Get().Post({answer.GetOwner(), [=, this] { answer(Grid().FindPath(start, goal)); }});
}

}  // namespace engine
