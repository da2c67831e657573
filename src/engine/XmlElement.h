#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

// One element of an XmlDocument; valid while its document lives. An empty element (a child
// that was not there) answers every query with nothing, so lookups can be chained.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }
    std::string name() const;
    std::string text() const;  // the text inside the element, as written

    // The first child element of that name; empty when there is none.
    XmlElement Child(std::string_view name) const;
    // Child elements in document order; text and comments are not elements.
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;

    bool HasAttributes() const;
    std::optional<std::string> Attribute(std::string_view name) const;
    // None when missing or not a plain decimal integer that fits an int.
    std::optional<int> IntAttribute(std::string_view name) const;

private:
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace engine
