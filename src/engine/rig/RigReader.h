#pragma once

#include "engine/rig/RigData.h"

namespace engine {

struct XmlElement;

/// Reads a rig file's root element on top of its base, if it has one. Anything amiss is a load error.
RigData ReadRig(const XmlElement& root, const RigData* base);

}  // namespace engine
