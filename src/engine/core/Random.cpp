/*
 * Floats, indices and points all come down to `Int` on one 64-bit Mersenne Twister, so a seed
 * repeats its results only while the calls keep their order.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(uint64_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}
Random::~Random() = default;

int Random::Int(int low, int high) {
    if (low > high) throw std::out_of_range("a draw from an empty range");
    return std::uniform_int_distribution(low, high)(Get().generator_->bits);
}

float Random::Float(float low, float high) {
    // A float holds each whole number up to 2^24 exactly, so no step is rounded on conversion.
    constexpr int kSteps = 1 << 24;
    return std::lerp(low, high, static_cast<float>(Int(0, kSteps)) / kSteps);
}

// A count of 0 asks for 0 to -1, which `Int` refuses by throwing.
size_t Random::Index(size_t count) { return static_cast<size_t>(Int(0, static_cast<int>(count) - 1)); }

Vec2 Random::InUnitCircle() {
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (Length(point) <= 1) return point;
    }
}

Vec2 Random::InUnitSphere() {
    while (true) {
        const Vec2 point = InUnitCircle();
        if (Length({Length(point), Float(-1, 1)}) <= 1) return point;
    }
}

}  // namespace engine
