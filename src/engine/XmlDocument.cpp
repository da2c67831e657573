/*
 * Keeps a pugixml tree behind a pointer, so the special members are defaulted here, where the type
 * is complete, as unique_ptr needs in order to delete it.
 */
#include "engine/XmlDocument.h"

#include <pugixml.hpp>

#include "engine/Log.h"

namespace engine {

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::Parse(std::string_view text, std::string_view source) {
    // A moved-from document holds null; parsing into it makes a new tree.
    if (!doc_) doc_ = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = doc_->load_buffer(text.data(), text.size());
    if (!result) {
        Log::Error("XML '", source, "': ", result.description(), " at byte ", result.offset);
        // pugixml keeps the nodes it read before the error; dropping them leaves Root empty.
        doc_->reset();
        return false;
    }
    return true;
}

XmlElement XmlDocument::Root() const {
    return doc_ ? XmlElement(doc_->document_element().internal_object()) : XmlElement();
}

}  // namespace engine
