/*
 * Reads a packaged file into a tree of plain `XmlElement` values. `ReadXml` indexes the line
 * breaks, lets pugixml parse the text, checks that exactly one element stands at the top, and has
 * `Convert` copy it recursively, so nothing returned refers to the parsed document. What pugixml
 * would let pass, such as stray text or a repeated attribute, is refused here with its file and
 * line. The code relies on `Fail` not returning.
 */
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
    // Notes the line breaks once, in ascending order, so that `At` can find a line by binary
    // search instead of rescanning the text for each element.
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

/// Text where no text belongs, named at its first letter rather than at the line breaks before it.
[[noreturn]] void FailOnText(pugi::xml_node node, const LineFinder& lines) {
    const std::string_view text = node.value();
    // A value of blanks alone, as CDATA may hold, has no first letter; the search then gives
    // `npos`, which `min` cuts to the length.
    lines.At(node.offset_debug() + static_cast<ptrdiff_t>(std::min(text.find_first_not_of(" \t\r\n"), text.size())))
        .Fail("stray text");
}

XmlElement Convert(pugi::xml_node node, const LineFinder& lines, int depth = 1) {
    XmlElement element{node.name(), {}, {}, lines.At(node.offset_debug())};
    // Tested before the children are visited, so the recursion stops here rather than running out
    // of stack.
    if (depth > kMaxDepth) element.source.Fail(fmt::format("elements nested more than {} deep", kMaxDepth));
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (element.Find(attribute.name())) element.source.Fail(fmt::format("'{}' is given twice", attribute.name()));
        // An attribute carries its element's source, so a complaint about its value names the line
        // of the element.
        element.attributes.push_back({attribute.name(), attribute.value(), element.source});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) FailOnText(child, lines);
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
    // As a fragment, so that whatever stands beside the root is kept, to be refused, rather than dropped unseen.
    const pugi::xml_parse_result result =
        document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) lines.At(result.offset).Fail(result.description());
    pugi::xml_node root;
    for (const pugi::xml_node top : document.children()) {
        if (top.type() != pugi::node_element) FailOnText(top, lines);
        if (root) {
            lines.At(top.offset_debug())
                .Fail(fmt::format("<{}> follows the root element <{}>", top.name(), root.name()));
        }
        root = top;
    }
    // A file with nothing but comments parses without error as a fragment, and is caught here.
    if (!root) lines.At(0).Fail("there is no element");
    return Convert(root, lines);
}

}  // namespace engine
