#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/rig/Puppet.h"

namespace engine {

/// Reads each rig file once, and keeps time for the puppets that are switched on.
class Rigs : public Service<Rigs> {
public:
    /// Null when there is no such file. A malformed one is a load error.
    const RigData* Find(std::string_view path);

    /// The frame loop's step.
    void Advance();

    Roster<Puppet> playing;

private:
    /// A rig that is being read has an empty entry.
    StringMap<std::unique_ptr<RigData>> files_;
};

}  // namespace engine
