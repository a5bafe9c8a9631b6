/*
 * Finds pictures for table rows, by name for products, employee heads and mail, by position for
 * hair. `Describe` ties the lists to named fields, and `Awake` publishes the instance and has the
 * tables checked against it.
 */
#include "data/Res.h"

#include "data/DataManager.h"
#include "data/config/EconomyRecords.h"
#include "data/config/TableChecks.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/Fields.h"

namespace {

// Skips null entries; the first picture of that name wins.
const engine::Picture* Named(const std::vector<const engine::Picture*>& pictures, std::string_view name) {
    for (const engine::Picture* picture : pictures) {
        if (picture && picture->Name() == name) return picture;
    }
    return nullptr;
}

}  // namespace

void Res::Describe(engine::Fields& fields) {
    fields("AudioClips", AudioClips);
    fields("Hairs", Hairs);
    fields("Products", Products);
    fields("EmployeeHeads", EmployeeHeads);
    fields("Mail", Mail);
}

// Group 300 takes position 3. A negative group or one past the end takes position 0, and `at`
// throws `std::out_of_range` if there are no pictures.
const engine::Picture* Res::GetHairSprite(int group) const {
    const auto index = static_cast<size_t>(group / 100);
    return group >= 0 && index < Hairs.size() ? Hairs[index] : Hairs.at(0);
}

const engine::Picture* Res::GetSpriteByName(std::string_view name, RESTYPE type) const {
    switch (type) {
        case RESTYPE::AudioClips:
        case RESTYPE::Hairs:
            return nullptr;
        case RESTYPE::Products:
            return Named(Products, name);
        case RESTYPE::EmployeeHeads:
            return Named(EmployeeHeads, name);
        case RESTYPE::Mail:
            return Named(Mail, name);
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("_type");
}

void Res::Awake() {
    Instance = this;
    // Without tables loaded by now, this check is skipped.
    if (Varnik::DataManager::Instance) Varnik::CheckMedia(*Varnik::DataManager::Instance, *this);
}

std::string Res::ProductSpriteName(const Product& product) {
    return product.Level > 0 ? product.Icon + "_" + std::to_string(product.Level) : product.Icon;
}

const engine::Picture* Res::GetProductSprite(const Product& product) const {
    return Named(Products, ProductSpriteName(product));
}
