#pragma once

#include <string_view>
#include <vector>

#include "town/CharacterItemConfigs.h"

namespace game {

// The shipped character configuration ("configs/CharacterConfigs").
struct CharacterConfigs {
    std::vector<CharacterItemConfigs> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }

    // Read once from the asset; a missing or malformed asset gives no rows and a log line.
    static const CharacterConfigs& Shipped();
    static CharacterConfigs Parse(std::string_view text);
    // The first row of that type, or null.
    const CharacterItemConfigs* Find(CharacterType type) const;
};

}  // namespace game
