/*
 * Expands scene and template files into plain element trees. Both public calls end in Expand,
 * which has FillIn fetch a template and put in its parameters, expands that in turn, and has Merge
 * lay the user's own attributes and children on top. Parsed files are kept in files_ as written,
 * and finished default templates in templates_. The depth counter is shared by the whole recursion
 * and starts again at each public call.
 */
#include "engine/scene/Blueprints.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/core/Files.h"

namespace engine {
namespace {

// Counts nested Expand calls, so plain child nodes use it up too, and a template takes two levels:
// one for its use and one for its root.
constexpr int kMaxDepth = 64;

using Parameters = StringMap<XmlAttribute>;

/// Replaces each "$name" or "${name}" in the attribute.
void Substitute(XmlAttribute& attribute, const Parameters& parameters) {
    std::string& text = attribute.value;
    for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
        const size_t braces = text[at + 1] == '{' ? 1 : 0;
        // Braces let a name run up against other letters: "${side}Arm" with side "left" gives
        // "leftArm", while "$sideArm" asks for a parameter "sideArm".
        size_t end = at + 1 + braces;
        while (std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string name = text.substr(at + 1 + braces, end - at - 1 - braces);

        const auto parameter = parameters.find(name);
        if (parameter == parameters.end()) attribute.source.Fail(fmt::format("there is no parameter '{}'", name));
        text.replace(at, end + braces - at, parameter->second.value);
        // Skips the inserted text, so a '$' inside a value is not replaced in this pass.
        at += parameter->second.value.size();
        attribute.source = parameter->second.source;  // A bad value is the fault of whoever gave it.
    }
}

void Substitute(XmlElement& element, const Parameters& parameters) {
    for (XmlAttribute& attribute : element.attributes) Substitute(attribute, parameters);
    for (XmlElement& child : element.children) Substitute(child, parameters);
}

void SetAttributes(XmlElement& element, const XmlElement& from) {
    for (const XmlAttribute& attribute : from.attributes) {
        std::erase_if(element.attributes, [&](const XmlAttribute& old) { return old.name == attribute.name; });
        element.attributes.push_back(attribute);
    }
}

/// Whether `written` overrides `inherited`: a component of the same type, or a node of the same name.
bool Overrides(const XmlElement& written, const XmlElement& inherited) {
    // Nodes without a name never match, so they are added beside the inherited ones.
    if (written.name != inherited.name) return false;
    if (written.name != "Node") return true;
    const XmlAttribute* name = written.Find("name");
    const XmlAttribute* inheritedName = inherited.Find("name");
    return name && inheritedName && name->value == inheritedName->value;
}

}  // namespace

XmlElement Blueprints::LoadScene(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name);
    // A load that failed part way leaves the count above zero.
    depth_ = 0;
    return Expand(File(path, "Scene", {path + ".xml", 1}));
}

const XmlElement* Blueprints::FindTemplate(std::string_view path) {
    if (const auto known = templates_.find(path); known != templates_.end()) return &known->second;
    const Source source{std::string(path) + ".xml", 1};
    // Only a missing file for the requested template gives null. One missing further down is a
    // load error from File.
    if (!Assets::Read(source.file)) return nullptr;
    // Expands a made-up use of the template that passes no parameters, so each one must have a
    // default.
    const XmlElement use{"Node", {{"template", std::string(path), source}}, {}, source};
    depth_ = 0;
    return &templates_.emplace(path, Expand(use)).first->second;
}

const XmlElement& Blueprints::File(const std::string& path, std::string_view rootName, const Source& wantedAt) {
    auto known = files_.find(path);
    if (known == files_.end()) {
        std::optional<XmlElement> root = ReadXml(path);
        if (!root) wantedAt.Fail(fmt::format("there is no file '{}.xml'", path));
        known = files_.emplace(path, std::move(*root)).first;
    }
    const XmlElement& root = known->second;
    // Checked on cached files too, since one path may be asked for under either root name.
    if (root.name != rootName) root.source.Fail(fmt::format("expected <{}>, not <{}>", rootName, root.name));
    return root;
}

XmlElement Blueprints::Expand(const XmlElement& written) {
    if (++depth_ > kMaxDepth) written.source.Fail("nested too deeply; does a file include itself?");
    XmlElement node{written.name, {}, {}, written.source};
    if (written.Find("template")) {
        // FillIn strips the template and parameter attributes from this copy. Left in, they would
        // end up on the finished node.
        XmlElement overrides = written;
        // The filled-in root may itself name a template, so it is expanded before anything is laid
        // over it.
        node = Expand(FillIn(written, overrides));
        Merge(node, overrides, node.children.size());
    } else {
        Merge(node, written, 0);
    }
    --depth_;
    return node;
}

/// The template that `use` names, with its parameters filled in. These are taken out of `overrides`.
XmlElement Blueprints::FillIn(const XmlElement& use, XmlElement& overrides) {
    const std::string& path = use.Require("template");
    // A copy, because the cached file has to keep its parameters for the next use.
    XmlElement root = File(path, "Node", use.source);
    // "UI/Button" gives the name "Button". A name written at the use still wins, as Merge comes
    // later.
    if (!root.Find("name")) root.attributes.push_back({"name", path.substr(path.rfind('/') + 1), root.source});

    Parameters parameters;
    for (const XmlElement& child : root.children) {
        if (child.name != "Param") continue;
        const std::string& name = child.Require("name");
        const XmlAttribute* value = use.Find(name) ? use.Find(name) : child.Find("default");
        if (!value) use.source.Fail(fmt::format("'{}' needs the parameter '{}'", path, name));
        parameters.emplace(name, *value);
    }
    // Removed before Substitute runs, so defaults are taken literally and cannot refer to other
    // parameters.
    std::erase_if(root.children, [](const XmlElement& child) { return child.name == "Param"; });
    std::erase_if(overrides.attributes, [&](const XmlAttribute& attribute) {
        return attribute.name == "template" || parameters.contains(attribute.name);
    });
    // Runs before expansion, so a parameter can also choose a nested template or be passed on to
    // one.
    Substitute(root, parameters);
    return root;
}

/// Lays `overrides` over a node whose first `inheritedCount` children came from a template.
void Blueprints::Merge(XmlElement& node, const XmlElement& overrides, size_t inheritedCount) {
    SetAttributes(node, overrides);
    for (const XmlElement& child : overrides.children) {
        // Only inherited children can be overridden, so two components of one type written side by
        // side both stay. The span is made anew each time because the additions below may move the
        // children.
        const auto inherited = std::span(node.children).first(inheritedCount);
        const auto match =
            std::ranges::find_if(inherited, [&](const XmlElement& old) { return Overrides(child, old); });
        if (child.name == "Include") {
            // The included scene's root is dropped and its children are added at the end, without
            // being matched against inherited ones.
            XmlElement included = Expand(File(child.Require("file"), "Scene", child.source));
            std::ranges::move(included.children, std::back_inserter(node.children));
        } else if (match == inherited.end()) {
            node.children.push_back(Expand(child));
        } else if (child.Find("template")) {
            *match = Expand(child);
        } else {
            // The inherited child is already expanded, so all its children can be overridden in
            // the same way. An override that names a template replaces the child whole instead.
            Merge(*match, child, match->children.size());
        }
    }
}

}  // namespace engine
