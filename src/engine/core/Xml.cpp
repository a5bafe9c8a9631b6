#include "engine/core/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Files.h"

namespace engine {
namespace {

/// Far deeper than any scene or template, and shallow enough for the stack: the elements are read by recursion.
constexpr int kMaxDepth = 1000;

class LineFinder {
public:
    LineFinder(std::string file, std::string_view text) : file_(std::move(file)) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            breaks_.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    Source At(ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(breaks_, offset) - breaks_.begin()) + 1};
    }

private:
    std::string file_;
    std::vector<ptrdiff_t> breaks_;
};

XmlElement Convert(pugi::xml_node node, const LineFinder& lines, int depth = 1) {
    XmlElement element{node.name(), {}, {}, lines.At(node.offset_debug())};
    if (depth > kMaxDepth) element.source.Fail(fmt::format("elements nested more than {} deep", kMaxDepth));
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (element.Find(attribute.name())) element.source.Fail(fmt::format("'{}' is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), element.source});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) lines.At(child.offset_debug()).Fail("stray text");
        element.children.push_back(Convert(child, lines, depth + 1));
    }
    return element;
}

}  // namespace

const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const std::string& XmlElement::Require(std::string_view attribute) const {
    const XmlAttribute* found = Find(attribute);
    if (!found) source.Fail(fmt::format("<{}> needs the attribute '{}'", name, attribute));
    return found->value;
}

std::optional<XmlElement> ReadXml(std::string_view name) {
    const std::string file = std::string(name) + ".xml";
    const auto text = Assets::Read(file);
    if (!text) return std::nullopt;

    const LineFinder lines(file, *text);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
    if (!result) lines.At(result.offset).Fail(result.description());
    return Convert(document.document_element(), lines);
}

}  // namespace engine
