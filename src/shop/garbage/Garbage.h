#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

class GarbageManager;

namespace engine {
struct Picture;
class Sprite;
}  // namespace engine

/// A piece of litter. It drives queued customers away until it is tapped or swept up.
class Garbage : public engine::Component {
public:
    void InitGrabage(GarbageManager& manager);

    const engine::Picture* currentSprite = nullptr;
    bool isCollected = false;
    /// Where it comes to lie: the end of its hops while it hops, and otherwise where it is.
    engine::Vec2 LyingPlace() const { return hop.IsRunning() ? landing : node().Position(); }

    engine::Tween hop;
    engine::Vec2 landing{};

private:
    void Describe(engine::Fields& fields) override;
    void Start() override { StartRoutine(Complain()); }
    void OnPointerUp() override;
    engine::Routine Complain();

    std::vector<const engine::Picture*> sprites;
    engine::Ref<engine::Sprite> render;
    engine::Ref<GarbageManager> garbageMgr;
};
