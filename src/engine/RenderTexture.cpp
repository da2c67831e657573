/*
 * Creates render textures under counter-made names and finds them again through a map of weak
 * pointers; only Make fills the map, and the destructor removes the entry.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

std::map<std::string, std::weak_ptr<RenderTexture>>& Live() {
    static std::map<std::string, std::weak_ptr<RenderTexture>> live;
    return live;
}

int next = 0;

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, Format format)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth), format_(format),
      name_("RenderTexture#" + std::to_string(++next)) {}

// Erasing a name that was never registered, as for a texture built directly, does nothing.
RenderTexture::~RenderTexture() { Live().erase(name_); }

std::shared_ptr<RenderTexture> RenderTexture::Make(int width, int height, int depth, Format format) {
    auto made = std::make_shared<RenderTexture>(width, height, depth, format);
    Live()[made->name()] = made;
    return made;
}

std::shared_ptr<RenderTexture> RenderTexture::Find(const std::string& name) {
    const auto found = Live().find(name);
    return found == Live().end() ? nullptr : found->second.lock();
}

}  // namespace engine
