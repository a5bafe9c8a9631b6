/*
 * Lists a mask with the floor, by plain pointer, while it is enabled, and requires its box.
 */
#include "engine/floor/SpriteMask.h"

#include "engine/floor/Floor.h"
#include "engine/scene/Fields.h"

namespace engine {

void SpriteMask::Describe(Fields& fields) { fields.Require("box", box); }

void SpriteMask::OnEnable() { Floor::Get().masks.push_back(this); }

void SpriteMask::OnDisable() { std::erase(Floor::Get().masks, this); }

}  // namespace engine
