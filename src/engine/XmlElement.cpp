/*
 * Answers questions about one pugixml node by wrapping the raw pointer anew for each call. Null
 * pugixml handles give empty names, texts and ranges, so an empty element needs no check here.
 */
#include "engine/XmlElement.h"

#include <charconv>

#include <pugixml.hpp>

namespace engine {

namespace {
pugi::xml_node Wrap(pugi::xml_node_struct* n) { return pugi::xml_node(n); }
}  // namespace

std::string XmlElement::name() const { return Wrap(node_).name(); }

std::string XmlElement::text() const { return Wrap(node_).text().get(); }

// pugixml wants a null-terminated name, which a string_view does not promise; the temporary string
// lives until the lookup is done.
XmlElement XmlElement::Child(std::string_view name) const {
    return XmlElement(Wrap(node_).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> out;
    for (pugi::xml_node c : Wrap(node_).children())
        if (c.type() == pugi::node_element) out.emplace_back(c.internal_object());
    return out;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    const std::string key(name);  // the range keeps the pointer, so the text must outlive the loop
    for (pugi::xml_node c : Wrap(node_).children(key.c_str())) out.emplace_back(c.internal_object());
    return out;
}

bool XmlElement::HasAttributes() const { return static_cast<bool>(Wrap(node_).first_attribute()); }

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    const pugi::xml_attribute a = Wrap(node_).attribute(std::string(name).c_str());
    // An attribute that is present but empty gives an empty string, not nullopt.
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::optional<int> XmlElement::IntAttribute(std::string_view name) const {
    const auto value = Attribute(name);
    if (!value || value->empty()) return std::nullopt;
    int result = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), end, result);
    // from_chars stops at the first character it cannot use, so the whole text must be consumed:
    // "12" gives 12, while "12px", " 12" and "+12" give none.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return result;
}

}  // namespace engine
