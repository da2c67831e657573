#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BitmapFont.h"
#include "engine/Component.h"

namespace game {

// Rebuilds a bitmap font's character table from the XML descriptor a bitmap-font tool
// exports with the texture, each time the component becomes active.
class FontCreator : public engine::Behaviour {
public:
    std::shared_ptr<BitmapFont> font;
    std::optional<std::string> textAsset;  // the descriptor's text

    void OnEnable() override;

    // False, with an error line, when the descriptor cannot be read; the font then keeps
    // its previous table.
    bool Build();
    // The glyphs of a descriptor; empty when it cannot be read.
    static std::optional<std::vector<CharacterInfo>> ReadDescriptor(std::string_view xml);
};

}  // namespace game
