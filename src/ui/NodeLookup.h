#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Finds the parts of a panel asset that its code needs, with one error line naming the panel
// for each part that is missing.
class NodeLookup {
public:
    static engine::Node* NodeAt(const engine::Node& root, std::string_view path, std::string_view owner);
    static engine::Text* TextAt(const engine::Node& root, std::string_view path, std::string_view owner);

    // The component T on the node at `path`; null, with a line, when either is missing.
    template <class T>
    static T* At(const engine::Node& root, std::string_view path, std::string_view owner) {
        engine::Node* node = NodeAt(root, path, owner);
        T* component = node ? node->template GetComponent<T>() : nullptr;
        if (node && !component) engine::Log::Error(owner, ": ", path, " lacks its component");
        return component;
    }

    // Null-safe writes for parts that may be missing from an asset.
    static void Show(engine::Node* node, bool shown);
    static bool IsShown(const engine::Node* node);
    static void Write(engine::Text* text, std::string_view value);
    static void Write(engine::Text* text, int value);
    // The text, or the sprite at its native size, of a node found at run time; nothing when the
    // node or its component is missing.
    static void WriteText(engine::Node* node, std::string_view value);
    static void SetIcon(engine::Node* node, const std::string& sprite);
    static void Fill(engine::Image* image, float amount);
};

// What a bound part must carry, so the asset test can check it without running the panel.
enum class PartKind { Node, Text, Image, Button };

// One (path, member) entry of a panel's part table.
template <class Owner>
struct Part {
    std::string path;
    PartKind kind = PartKind::Node;
    // Stores what was found (or null) into the owner's member; false when something is missing.
    std::function<bool(Owner&, engine::Node*)> bind;
};

// A panel's parts, bound in one pass from its asset's root. Every part that is missing, or lacks
// the component its member needs, gets one error line naming the panel and the path.
template <class Owner>
class PartTable {
public:
    PartTable(std::string_view owner, std::vector<Part<Owner>> parts) : owner_(owner), parts_(std::move(parts)) {}

    void Bind(Owner& owner, const engine::Node& root) const {
        for (const Part<Owner>& part : parts_) {
            engine::Node* node = root.Find(part.path);
            if (!part.bind(owner, node)) engine::Log::Error(owner_, ": the asset has no ", KindName(part.kind), " at ", part.path);
        }
    }

    const std::vector<Part<Owner>>& parts() const { return parts_; }
    std::string_view owner() const { return owner_; }

private:
    static const char* KindName(PartKind kind) {
        switch (kind) {
            case PartKind::Text: return "text";
            case PartKind::Image: return "image";
            case PartKind::Button: return "button";
            case PartKind::Node: break;
        }
        return "node";
    }

    std::string owner_;
    std::vector<Part<Owner>> parts_;
};

// A node member.
template <class Owner>
Part<Owner> NodePart(std::string path, engine::Node* Owner::*member) {
    return {std::move(path), PartKind::Node, [member](Owner& o, engine::Node* n) {
                o.*member = n;
                return n != nullptr;
            }};
}

// A node member that may outlive its node.
template <class Owner>
Part<Owner> NodePart(std::string path, engine::NodeHandle Owner::*member) {
    return {std::move(path), PartKind::Node, [member](Owner& o, engine::Node* n) {
                o.*member = n ? n->handle() : engine::NodeHandle();
                return n != nullptr;
            }};
}

// A member holding the component C of the node at `path`.
template <class C, class Owner>
Part<Owner> ComponentPart(std::string path, C* Owner::*member, PartKind kind) {
    return {std::move(path), kind, [member](Owner& o, engine::Node* n) {
                o.*member = n ? n->template GetComponent<C>() : nullptr;
                return o.*member != nullptr;
            }};
}

// A member holding a handle to the component C of the node at `path`, for a part that may be
// destroyed while the owner lives on.
template <class C, class Owner>
Part<Owner> HandlePart(std::string path, engine::Handle<C> Owner::*member, PartKind kind) {
    return {std::move(path), kind, [member](Owner& o, engine::Node* n) {
                C* component = n ? n->template GetComponent<C>() : nullptr;
                o.*member = component ? component->template handle<C>() : engine::Handle<C>();
                return component != nullptr;
            }};
}

// A click on the node at `path` calls the owner's handler. Declared in NodeLookup.cpp so this
// header does not pull the button in.
void ListenTo(engine::Node& node, std::function<void()> call);

template <class Owner>
Part<Owner> ButtonPart(std::string path, void (Owner::*handler)()) {
    return {std::move(path), PartKind::Button, [handler](Owner& o, engine::Node* n) {
                if (!n) return false;
                ListenTo(*n, [&o, handler] { (o.*handler)(); });
                return true;
            }};
}

template <class Owner>
Part<Owner> ButtonPart(std::string path, void (Owner::*handler)() const) {
    return {std::move(path), PartKind::Button, [handler](Owner& o, engine::Node* n) {
                if (!n) return false;
                ListenTo(*n, [&o, handler] { (o.*handler)(); });
                return true;
            }};
}

// Entry `index` of a list of slots, kept in its place of the list; a tap calls handler(index).
template <class Owner>
Part<Owner> SlotPart(std::string path, std::vector<engine::Node*> Owner::*list, int index,
                     void (Owner::*handler)(int)) {
    return {std::move(path), PartKind::Button, [list, index, handler](Owner& o, engine::Node* n) {
                if (!n) return false;
                (o.*list)[static_cast<size_t>(index)] = n;
                ListenTo(*n, [&o, index, handler] { (o.*handler)(index); });
                return true;
            }};
}

// A path the code finds itself (at a later time, or through a component the table cannot name);
// listed so the asset test checks it too.
template <class Owner>
Part<Owner> PathPart(std::string path, PartKind kind = PartKind::Node) {
    return {std::move(path), kind, [](Owner&, engine::Node* n) { return n != nullptr; }};
}

}  // namespace game
