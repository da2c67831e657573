/*
 * Picks the name of an inline sprite's picture: the tag's own name first, else an entry by index
 * from the node's sheet or, when that is missing or empty, the shared one.
 */
#include "engine/TextSprites.h"

#include "engine/Node.h"

namespace engine {

std::string TextSprites::NameOf(const Node& node, const RichText::Run& run, const std::vector<std::string>& shared) {
    if (!run.spriteName.empty()) return run.spriteName;
    const auto* own = node.GetComponent<TextSprites>();
    const std::vector<std::string>& sheet = own && !own->names().empty() ? own->names() : shared;
    const auto index = static_cast<size_t>(run.spriteIndex);
    return run.spriteIndex >= 0 && index < sheet.size() ? sheet[index] : "sprite " + std::to_string(run.spriteIndex);
}

}  // namespace engine
