/*
 * Reads whether a control reacts to presses and which tints it uses.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"

namespace engine {

void Control::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("pressTint", pressTint_);
    fields("disabledTint", disabledTint_);
}

}  // namespace engine
