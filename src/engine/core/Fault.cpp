/*
 * Throws faults in data files as fatal errors, and logs others with the node they concern.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace engine {

void Source::Fail(const std::string& message) const { throw FatalError(fmt::format("{}:{}: {}", file, line, message)); }

void ReportFault(const Owner* where, const std::exception& fault) {
    // A null `where` fails both casts and gets the bare message. `typeid` of the dereferenced
    // component names its actual class, not `Component`.
    if (const auto* component = dynamic_cast<const Component*>(where)) {
        log::Error("{} ({}): {}", component->node().Path(), TypeName(typeid(*component)), fault.what());
    } else if (const auto* node = dynamic_cast<const Node*>(where)) {
        log::Error("{}: {}", node->Path(), fault.what());
    } else {
        log::Error("{}", fault.what());
    }
}

}  // namespace engine
