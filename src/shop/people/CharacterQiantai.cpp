/*
 * Keeps her strolling in a loop without a per-frame update: each arrival picks the next way point
 * and, after a pause, sets off the next walk.
 */
#include "shop/people/CharacterQiantai.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

using engine::Random;

namespace {

constexpr int kGesturesInNine = 5;
constexpr float kShortestPause = 8, kLongestPause = 14;

}  // namespace

void CharacterQiantai::Describe(engine::Fields& fields) {
    fields.Require("character", character);
    fields.Require("WayPoints", patrol.WayPoints);
    fields("kouhong", kouhong);
}

void CharacterQiantai::Wander() { character->SetDestination(patrol.Current(), {this, &CharacterQiantai::OnArrived}); }

void CharacterQiantai::OnArrived() {
    // Done before the pause, since `Wander` reads the current point only when it runs.
    patrol.Advance();
    if (Random::Int(0, 8) < kGesturesInNine) character->avatar->Gesture(kouhong);
    Invoke("Wander", Random::Float(kShortestPause, kLongestPause), {this, &CharacterQiantai::Wander});
}
