#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

class Garbage;
class WatchArea;

/// Litters the floor of a shop that has made a name for itself, and knows the pieces that lie about.
class GarbageManager : public engine::Component {
public:
    static inline engine::Ref<GarbageManager> Instance;

    /// Null when the floor is clean. Of equally near pieces, the oldest.
    Garbage* FindNearbyGarbage(const engine::Node& origin,
                               const std::function<bool(const Garbage&)>& accept = {}) const;
    /// Takes the piece off the floor, unless that has happened already.
    void RecycleGarbage(Garbage& piece);

    /// Oldest first.
    std::vector<engine::Ref<Garbage>> garbages;
    /// Customers also stroll here before they leave.
    std::vector<engine::Ref<WatchArea>> garbageAreas;
    /// A new piece appears at a point of one of the areas and hops this far from it.
    static constexpr engine::Vec2 kHop{-0.3f, 0};

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override { StartRoutine(Spawn()); }
    engine::Routine Spawn();
    Garbage& CreateGarbage();
    void CreateGarbages(int amount);

    engine::Prefab garbagePrefab, garbageEffect;
    float spawnGrabageInterval = 5;
    int maxGarbageAmount = 10;
};
