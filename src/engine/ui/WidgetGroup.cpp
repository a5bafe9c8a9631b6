/*
 * Gets a node's group, adding one when there is none, and names its two fields for Describe.
 */
#include "engine/ui/WidgetGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

WidgetGroup& WidgetGroup::Of(Node& node) {
    auto* group = node.Get<WidgetGroup>();
    return group ? *group : node.Add<WidgetGroup>();
}

void WidgetGroup::Describe(Fields& fields) {
    fields("alpha", alpha_);
    fields("presses", presses);
}

}  // namespace engine
