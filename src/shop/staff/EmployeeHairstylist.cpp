/*
 * Turns the haircut station's calls into clips on the stylist's avatar; both methods go through
 * `character`, which Describe requires, so neither tests it for null.
 */
#include "shop/staff/EmployeeHairstylist.h"

#include "engine/scene/Fields.h"
#include "shell/SoundManager.h"

namespace {

constexpr std::string_view kDance = "tiaowu";

}  // namespace

void EmployeeHairstylist::Describe(engine::Fields& fields) { fields.Require("character", character); }

void EmployeeHairstylist::PlayCutHair() {
    Varnik::SoundManager::Instance->PlaySound("Cut");
    character->avatar->Pose(1, SpineCharacter::lifa, SpineCharacter::lifazhong);
}

void EmployeeHairstylist::Dance() { character->avatar->Gesture(kDance); }
