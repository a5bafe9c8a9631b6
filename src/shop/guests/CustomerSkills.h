#pragma once

#include <cstdint>
#include <utility>

struct Customer;

/// The rules of a customer type's skill, whose `SkillVal` is a chance and an amount joined by a comma. A value that
/// cannot be read is logged, and the skill has no effect.
namespace CustomerSkills {

int64_t Multiple(const Customer& type, int64_t baseReward);
/// Needs no draw; the chance is only passed on.
std::pair<int, float> RepeatAndSpeedUp(const Customer& type, float baseDuration);
int ExtraPrestige(const Customer& type);
int ExtraRareCurrency(const Customer& type);

/// One of the researched styles that the type likes, or 0.
int ChooseHairstyle(const Customer& type);

}  // namespace CustomerSkills
