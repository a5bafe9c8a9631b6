#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

/// The game's one source of chance. The same seed gives the same draws.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed);
    ~Random();

    /// From `low` to `high`, both included.
    static int Int(int low, int high);
    /// From `low` to `high`, both included.
    static float Float(float low, float high);
    /// A position in a collection of `count` things, which must not be empty.
    static size_t Index(size_t count);
    static Vec2 InUnitCircle();
    /// A point inside the unit sphere as seen from the front, and so denser towards the middle.
    static Vec2 InUnitSphere();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
