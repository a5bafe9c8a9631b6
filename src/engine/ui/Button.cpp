/*
 * Reads a button's fields and, if a message is given, subscribes it to clicks.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    Action message;
    fields("onClick", message);
    if (message) onClick += message;
}

}  // namespace engine
