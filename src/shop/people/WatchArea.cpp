#include "shop/people/WatchArea.h"

#include "engine/core/Random.h"
#include "engine/floor/Collider.h"

using engine::Random;

void WatchArea::Awake() {
    auto& areaCollider2d = node().Require<engine::Collider>();
    worldBox = areaCollider2d.Bounds();
    areaCollider2d.SetEnabled(false);
}

engine::Vec2 WatchArea::RandomPos() const {
    return {Random::Float(worldBox.min.x, worldBox.max.x), Random::Float(worldBox.min.y, worldBox.max.y)};
}

engine::Vec2 WatchArea::RandomPosIn(std::span<const engine::Ref<WatchArea>> areas) {
    return areas[Random::Index(areas.size())]->RandomPos();
}
