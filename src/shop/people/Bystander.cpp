/*
 * Tells whether something stands in the way, judged by whether its figure can be seen.
 */
#include "shop/people/Bystander.h"

#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

void Bystander::Describe(engine::Fields& fields) { fields("elbowRoom", elbowRoom); }

void Bystander::Awake() { figure = node().Get<engine::Rig>(); }

// Without a Rig it counts as in the way.
bool Bystander::InTheWay() const { return !figure || (figure->visible && figure->Alpha() > 0); }
