/*
 * Turns node-tree JSON into a detached tree of nodes. FromText parses the text for FromJson, which
 * makes the top node and lets ReadNode fill it; ReadNode and ReadChildren then call each other
 * down the tree. A malformed field throws through Fail, and FromJson logs that and returns null,
 * so one bad field rejects the whole tree. Unknown fields, unknown component types and errors
 * thrown by a component reader are only logged, and reading goes on.
 */
#include "engine/NodeTreeReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
using nlohmann::json;

// Deeper trees are corrupt or hostile data; real panels are a dozen levels deep.
constexpr int kMaxDepth = 128;

[[noreturn]] void Fail(const Node& node, std::string_view field, std::string_view expected) {
    throw std::runtime_error("node '" + node.Path() + "': '" + std::string(field) + "' must be " +
                             std::string(expected));
}

float ReadFloat(const Node& node, std::string_view field, const json& v) {
    if (!v.is_number()) Fail(node, field, "a number");
    // Read as a double first so that a value too large for a float is seen: 1e39 is a fine double
    // but lies above the float limit of about 3.4e38.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(node, field, "a float");
    return static_cast<float>(d);
}

Vec2 ReadVec2(const Node& node, std::string_view field, const json& v) {
    if (!v.is_array() || v.size() != 2) Fail(node, field, "[x, y]");
    return {ReadFloat(node, field, v[0]), ReadFloat(node, field, v[1])};
}

// A missing z keeps `z`, so [x, y] works for scales and rotations alike.
Vec3 ReadVec3(const Node& node, std::string_view field, const json& v, float z) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(node, field, "[x, y, z]");
    return {ReadFloat(node, field, v[0]), ReadFloat(node, field, v[1]),
            v.size() == 3 ? ReadFloat(node, field, v[2]) : z};
}

std::string ReadString(const Node& node, std::string_view field, const json& v) {
    if (!v.is_string()) Fail(node, field, "a string");
    return v.get<std::string>();
}

int ReadInt(const Node& node, std::string_view field, const json& v) {
    // A number written as 3.0 is a float to the parser and is refused here; 3000000000 passes,
    // fits the 64-bit read and is then refused by the range check instead of being cut down.
    if (!v.is_number_integer()) Fail(node, field, "an integer");
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) Fail(node, field, "an int");
    return static_cast<int>(i);
}

void ReadRect(Node& node, const json& r) {
    if (!r.is_object()) Fail(node, "rect", "an object");
    // pos and z are only recognised here and applied after the loop, once anchors, pivot and size
    // are in place.
    for (const auto& [key, v] : r.items()) {
        if (key == "anchorMin") node.SetAnchorMin(ReadVec2(node, key, v));
        else if (key == "anchorMax") node.SetAnchorMax(ReadVec2(node, key, v));
        else if (key == "pivot") node.SetPivot(ReadVec2(node, key, v));
        else if (key == "size") node.SetSizeDelta(ReadVec2(node, key, v));
        else if (key != "pos" && key != "z") Log::Warning("node '", node.Path(), "': unknown rect field '", key, "'");
    }
    // The depth goes in through the local position, which also resets the anchored
    // position; the anchored position is set afterwards so that it stays exact.
    if (r.contains("z")) node.SetLocalPosition({0, 0, ReadFloat(node, "z", r["z"])});
    if (r.contains("pos")) node.SetAnchoredPosition(ReadVec2(node, "pos", r["pos"]));
}

void ReadComponent(Node& node, const json& c) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) Fail(node, "components", "objects with a type");
    const std::string type = c["type"].get<std::string>();
    const ComponentReader* reader = ComponentRegistry::Find(type);
    if (!reader) {
        Log::Warning("node '", node.Path(), "': unknown component type '", type, "' skipped");
        return;
    }
    // Only the reader runs inside this try, so its exception ends this component alone: the node's
    // other components and its children are still read.
    try {
        (*reader)(node, c);
    } catch (const std::exception& e) {
        Log::Error("node '", node.Path(), "': component '", type, "' not read: ", e.what());
    }
}

void ReadNode(Node& node, const json& j, int depth);

void ReadChildren(Node& node, const json& children, int depth) {
    if (!children.is_array()) Fail(node, "children", "an array");
    // The top is depth 0, so a node at depth 127 may have children, but one at 128 fails on a
    // children field, even an empty array. This bounds the recursion and with it the stack.
    if (depth >= kMaxDepth) Fail(node, "children", "fewer than " + std::to_string(kMaxDepth) + " levels deep");
    for (const auto& c : children) {
        if (!c.is_object()) Fail(node, "children", "objects");
        const auto it = c.find("name");
        // The child doesn't exist until its name is known, so a name that isn't a string is
        // reported under the parent's path.
        Node* child = node.AddChild(it != c.end() ? ReadString(node, "name", *it) : std::string("Node"));
        ReadNode(*child, c, depth + 1);
    }
}

// Null means the key is absent. A key holding a JSON null still gives a pointer, so an active
// field set to null fails the type check instead of counting as left out. The pointer leads into
// `j`.
const json* Field(const json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

void WarnUnknownFields(const Node& node, const json& j) {
    // name is listed though ReadNode doesn't read it: FromJson and ReadChildren do. A field added
    // to ReadNode needs an entry here, or it is warned about while being used.
    static constexpr std::string_view kKnown[] = {"name",  "active",   "layer",      "tag",     "rect",
                                                  "scale", "rotation", "components", "children"};
    for (const auto& [key, v] : j.items())
        if (std::find(std::begin(kKnown), std::end(kKnown), key) == std::end(kKnown))
            Log::Warning("node '", node.Path(), "': unknown field '", key, "'");
}

// Own fields first, then components, then children, so a component reader sees its node
// complete and children are made under a finished parent.
void ReadNode(Node& node, const json& j, int depth) {
    WarnUnknownFields(node, j);
    if (const json* v = Field(j, "active")) {
        if (!v->is_boolean()) Fail(node, "active", "true or false");
        node.SetActive(v->get<bool>());
    }
    if (const json* v = Field(j, "layer")) node.SetLayer(ReadInt(node, "layer", *v));
    if (const json* v = Field(j, "tag")) node.SetTag(ReadString(node, "tag", *v));
    if (const json* v = Field(j, "rect")) ReadRect(node, *v);
    if (const json* v = Field(j, "scale")) node.SetLocalScale(ReadVec3(node, "scale", *v, 1));
    if (const json* v = Field(j, "rotation")) node.SetLocalEulerAngles(ReadVec3(node, "rotation", *v, 0));
    if (const json* v = Field(j, "components")) {
        if (!v->is_array()) Fail(node, "components", "an array");
        for (const auto& c : *v) ReadComponent(node, c);
    }
    if (const json* v = Field(j, "children")) ReadChildren(node, *v, depth);
}
}  // namespace

std::shared_ptr<Node> NodeTreeReader::FromText(std::string_view text, const std::string& source,
                                               const std::string& defaultName) {
    json tree = json::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        Log::Error("Node tree '", source, "': not valid JSON");
        return nullptr;
    }
    return FromJson(tree, source, defaultName);
}

std::shared_ptr<Node> NodeTreeReader::FromJson(const json& tree, const std::string& source,
                                               const std::string& defaultName) {
    if (!tree.is_object()) {
        Log::Error("Node tree '", source, "': the top must be a node object");
        return nullptr;
    }
    try {
        const auto it = tree.find("name");
        // Made with the default name first, so that Fail has a node to name if the name field
        // itself is bad.
        auto top = Node::CreateDetached(defaultName);
        if (it != tree.end()) top->SetName(ReadString(*top, "name", *it));
        ReadNode(*top, tree, 0);
        return top;
    } catch (const std::exception& e) {
        // Unwinding has already released `top`, so a half-filled tree is never handed out.
        Log::Error("Node tree '", source, "': ", e.what());
        return nullptr;
    }
}

}  // namespace engine
