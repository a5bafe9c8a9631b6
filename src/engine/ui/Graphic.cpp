/*
 * Reads a graphic's fields, `alpha` after `color` so that it overrides the colour's own.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("alpha", color.a);
    fields("takesPresses", takesPresses);
}

}  // namespace engine
