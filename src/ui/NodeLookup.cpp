#include "ui/NodeLookup.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {

engine::Node* NodeLookup::NodeAt(const engine::Node& root, std::string_view path, std::string_view owner) {
    engine::Node* node = root.Find(path);
    if (!node) engine::Log::Error(owner, ": the asset has no ", path);
    return node;
}

engine::Text* NodeLookup::TextAt(const engine::Node& root, std::string_view path, std::string_view owner) {
    engine::Node* node = root.Find(path);
    engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) engine::Log::Error(owner, ": no text at ", path);
    return text;
}

}  // namespace game
