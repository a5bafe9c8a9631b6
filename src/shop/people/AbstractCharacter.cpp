#include "shop/people/AbstractCharacter.h"

#include "engine/scene/Fields.h"

void AbstractCharacter::Describe(engine::Fields& fields) {
    fields.Require("navAgent", navAgent);
    fields.Require("avatar", avatar);
}

void AbstractCharacter::SetDestination(engine::Vec2 pos, engine::Action OnArrived) {
    navAgent->StartNewPath(pos);
    navAgent->onReachedCallback = std::move(OnArrived);
}

void AbstractCharacter::SetWalkSpeedMultiple(float mul) {
    navAgent->speed = mul;
    avatar->SetAnimPlaySpeed(mul);
}
