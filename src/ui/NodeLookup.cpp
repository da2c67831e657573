/*
 * Resolves paths under a panel's root to nodes or components, and writes to parts that may be
 * null. The finders log a missing part and still return null, which the write helpers skip, so a
 * result can be passed on unchecked.
 */
#include "ui/NodeLookup.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "core/ExtendTools.h"

namespace game {

engine::Node* NodeLookup::NodeAt(const engine::Node& root, std::string_view path, std::string_view owner) {
    engine::Node* node = root.Find(path);
    if (!node) engine::Log::Error(owner, ": the asset has no ", path);
    return node;
}

// A missing node and a node without a Text end in the same null and the same log line.
engine::Text* NodeLookup::TextAt(const engine::Node& root, std::string_view path, std::string_view owner) {
    engine::Node* node = root.Find(path);
    engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) engine::Log::Error(owner, ": no text at ", path);
    return text;
}

void NodeLookup::Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

bool NodeLookup::IsShown(const engine::Node* node) { return node && node->activeSelf(); }

void NodeLookup::Write(engine::Text* text, std::string_view value) {
    if (text) text->SetText(std::string(value));
}

// The temporary string lives until the call returns, so the view taken of it stays valid.
void NodeLookup::Write(engine::Text* text, int value) { Write(text, std::to_string(value)); }

void NodeLookup::WriteText(engine::Node* node, std::string_view value) {
    Write(node ? node->GetComponent<engine::Text>() : nullptr, value);
}

// The sprite goes in before the resize, because the native size is that of the sprite the image
// currently holds.
void NodeLookup::SetIcon(engine::Node* node, const std::string& sprite) {
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void NodeLookup::Fill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

void ListenTo(engine::Node& node, std::function<void()> call) { ExtendTools::AddListener(&node, std::move(call)); }

}  // namespace game
