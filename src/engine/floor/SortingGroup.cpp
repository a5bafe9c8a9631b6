/*
 * Enters a group in the floor's map under its node while enabled; a second on that node replaces
 * it.
 */
#include "engine/floor/SortingGroup.h"

#include "engine/floor/Floor.h"
#include "engine/scene/Fields.h"

namespace engine {

void SortingGroup::Describe(Fields& fields) { fields("order", order); }

void SortingGroup::OnEnable() { Floor::Get().groups[&node()] = this; }

void SortingGroup::OnDisable() { Floor::Get().groups.erase(&node()); }

}  // namespace engine
