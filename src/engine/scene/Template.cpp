/*
 * Builds a tree of nodes and components from XML. Parse checks the document and hands its root to
 * ReadNode, which applies the attributes, attaches the components, joins the node to its parent
 * and then recurses into the child nodes. Unknown elements and attributes throw, and ReadNode adds
 * the path of the node to the message. The loader registered for ".prefab" goes the same way and
 * names a nameless root after its file.
 */
#include "engine/scene/Template.h"

#include <pugixml.hpp>

#include "engine/scene/Registry.h"

namespace Engine {
namespace {

constexpr std::string_view kComponentPrefix = "c.";

template <class T>
T Parsed(std::string_view text, T value = {}) {
    ParseField(text, value);
    return value;
}

// The four numbers are the minimum x and y, then the maximum x and y. "stretch-x" is {0, .5, 1,
// .5}: the full width at half height. Text that is not a known name is read as four numbers.
Vec4 ParseAnchors(std::string_view text) {
    static const std::map<std::string_view, Vec4> kNamed{
        {"center", {.5, .5, .5, .5}},    {"left", {0, .5, 0, .5}},         {"right", {1, .5, 1, .5}},
        {"top", {.5, 1, .5, 1}},         {"bottom", {.5, 0, .5, 0}},       {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},     {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},       {"stretch-x", {0, .5, 1, .5}},    {"stretch-y", {.5, 0, .5, 1}},
        {"stretch-top", {0, 1, 1, 1}},   {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
        {"stretch-right", {1, 0, 1, 1}},
    };
    const auto named = kNamed.find(text);
    return named != kNamed.end() ? named->second : Parsed<Vec4>(text);
}

// Moves the edges inwards by left, bottom, right and top. With both axes stretched and offsets of
// zero, an inset of 10, 20, 30, 40 gives a minimum of (10, 20) and a maximum of (-30, -40).
void ApplyInset(Node& node, Vec4 inset) {
    Vec2 min = node.OffsetMin(), max = node.OffsetMax();
    for (int axis = 0; axis < 2; ++axis) {
        // Equal anchors mean that this axis does not stretch, so its offsets stay as they are.
        if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
        min[axis] += inset[axis];
        max[axis] -= inset[axis + 2];
    }
    node.SetOffsets(min, max);
}

// Runs before the node has a parent, so its local position is its anchored position.
void ApplyAttribute(Node& node, std::string_view name, std::string_view text) {
    if (name == "active") {
        node.SetActive(Parsed<bool>(text));
    } else if (name == "anchor") {
        const Vec4 anchors = ParseAnchors(text);
        node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    } else if (name == "pivot") {
        node.SetPivot(Parsed<Vec2>(text));
    } else if (name == "pos") {
        node.SetLocalPosition(Parsed<Vec3>(text));
    } else if (name == "size") {
        node.SetSizeDelta(Parsed<Vec2>(text));
    } else if (name == "scale") {
        node.SetLocalScale(Parsed(text, Vec3(1)));
    } else if (name == "rotation") {
        const auto roll = ParseNumber<float>(text);
        // A lone number turns the node about z, so "90" becomes (0, 0, 90); other text is read as
        // three angles.
        node.SetLocalEulerAngles(roll ? Vec3(0, 0, *roll) : Parsed<Vec3>(text));
    } else if (name == "layer") {
        node.SetLayer(Parsed<int>(text));
    } else if (name != "name" && name != "inset") {
        throw std::runtime_error(fmt::format("a node has no attribute \"{}\"", name));
    }
}

Ref<Component> ReadComponent(const pugi::xml_node& element) {
    const std::string_view tag = element.name();
    const auto* type =
        tag.starts_with(kComponentPrefix) ? ComponentType::Named(tag.substr(kComponentPrefix.size())) : nullptr;
    if (!type) throw std::runtime_error(fmt::format("<{}> is neither a node nor a known component", tag));
    Ref<Component> component = type->make();
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // Tested before the type's own fields, so a field called "enabled" would never be reached
        // from a template.
        if (attribute.name() == std::string_view("enabled")) {
            component->SetEnabled(Parsed<bool>(attribute.value()));
        } else if (!type->setField(*component, attribute.name(), attribute.value())) {
            throw std::runtime_error(fmt::format("<{}> has no field \"{}\"", tag, attribute.name()));
        }
    }
    // Comes after the attributes, so the component's fields are already set when it reads its
    // child elements.
    component->LoadChildren(element);
    return component;
}

bool IsNode(const pugi::xml_node& element) {
    return element.name() == std::string_view("Node");
}

Ref<Node> ReadNode(const pugi::xml_node& element, const Ref<Node>& parent) {
    Ref<Node> node = Make<Node>(element.attribute("name").value());
    try {
        // The parent's layer comes first, so that a "layer" attribute on the node itself overrides
        // it.
        if (parent) node->SetLayer(parent->Layer());
        for (const auto& attribute : element.attributes()) ApplyAttribute(*node, attribute.name(), attribute.value());
        // Waits for the loop above because it reads the anchors and adds to the offsets; the place
        // of "inset" among the attributes therefore does not matter.
        if (const auto inset = element.attribute("inset")) ApplyInset(*node, Parsed<Vec4>(inset.value()));
        for (const auto& child : element.children()) {
            if (!IsNode(child)) node->Attach(ReadComponent(child));
        }
    } catch (const std::exception& failure) {
        // The node has not joined its parent yet, so its path is put together from the parent's.
        // Child nodes are read outside this `try`, which keeps an error from being wrapped again
        // at each level.
        throw std::runtime_error(
            fmt::format("at {}/{}: {}", parent ? parent->Path() : "", node->Name(), failure.what()));
    }
    // Must precede reading the children, whose error messages take their path from this node.
    if (parent) node->SetParent(parent);
    for (const auto& child : element.children("Node")) ReadNode(child, node);
    return node;
}

Ref<Asset> LoadTemplate(const std::string& path, std::string bytes) {
    Ref<Template> loaded = Template::Parse(bytes);
    // "ui/Shop.prefab" gives "Shop".
    if (loaded->Root()->Name().empty()) loaded->Root()->SetName(std::filesystem::path(path).stem());
    return loaded;
}

ASSET_LOADER(".prefab", LoadTemplate);

}  // namespace

Ref<Template> Template::Parse(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        const auto line = 1 + std::ranges::count(xml.substr(0, static_cast<size_t>(result.offset)), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    if (!IsNode(document.document_element())) throw std::runtime_error("a template begins with <Node>");
    return Make<Template>(ReadNode(document.document_element(), nullptr));
}

}  // namespace Engine
