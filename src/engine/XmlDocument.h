#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/XmlElement.h"

namespace pugi {
class xml_document;
}

namespace engine {

// A parsed XML text. Elements handed out stay valid while the document lives.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // False and an error line naming `source` when the text is not well-formed; the
    // document is then empty.
    bool Parse(std::string_view text, std::string_view source = "xml");
    // The top element; empty before a successful parse.
    XmlElement Root() const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace engine
