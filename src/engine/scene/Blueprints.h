#pragma once

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

namespace engine {

/// Reads scenes and templates and works out their includes, parameters and overrides, leaving plain trees of
/// `<Node>` and component elements. docs/architecture.md describes the format.
class Blueprints {
public:
    /// The `<Scene>` in "Scenes/" + `name`.
    XmlElement LoadScene(std::string_view name);

    /// The template's root `<Node>` with its default parameters, or null when there is no such file.
    const XmlElement* FindTemplate(std::string_view path);

private:
    const XmlElement& File(const std::string& path, std::string_view rootName, const Source& wantedAt);
    XmlElement Expand(const XmlElement& written);
    XmlElement FillIn(const XmlElement& use, XmlElement& overrides);
    void Merge(XmlElement& node, const XmlElement& overrides, size_t inheritedCount);

    StringMap<XmlElement> files_;
    StringMap<XmlElement> templates_;
    int depth_ = 0;
};

}  // namespace engine
