/*
 * Loads rigs on demand, bases first, keeps them by path, and steps the enabled puppets by a fixed
 * frame time.
 */
#include "engine/rig/Rigs.h"

#include <fmt/core.h>

#include "engine/core/Xml.h"
#include "engine/rig/RigReader.h"
#include "engine/time/Clock.h"

namespace engine {

const RigData* Rigs::Find(std::string_view path) {
    if (const auto known = files_.find(path); known != files_.end()) return known->second.get();

    const std::optional<XmlElement> root = ReadXml(path);
    if (!root) return nullptr;
    // The empty entry is made before the base is read, so a rig that leads back to itself finds
    // null there and fails, where it would otherwise recurse for ever.
    std::unique_ptr<RigData>& entry = files_[std::string(path)];

    const RigData* base = nullptr;
    if (const XmlAttribute* name = root->Find("base")) {
        base = Find(name->value);
        if (!base) name->source.Fail(fmt::format("there is no rig '{}', or it is based on this one", name->value));
    }
    entry = std::make_unique<RigData>(ReadRig(*root, base));
    entry->path = path;
    return entry.get();
}

void Rigs::Advance() {
    playing.ForEach([](Puppet& puppet) { Guard(&puppet.Host(), [&] { puppet.Advance(kFrameTime); }); });
}

}  // namespace engine
