#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fault.h"

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
    Source source;
};

/// An element of a data file, as a plain value that remembers where it was written.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    Source source;

    const XmlAttribute* Find(std::string_view attribute) const;

    /// The attribute's value; its absence is a load error.
    const std::string& Require(std::string_view attribute) const;
};

/// The root element of the packaged file `name` + ".xml", or nothing when there is no such file.
/// A malformed file is a load error.
std::optional<XmlElement> ReadXml(std::string_view name);

}  // namespace engine
