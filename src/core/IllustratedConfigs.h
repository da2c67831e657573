#pragma once

#include <string>
#include <vector>

namespace game {

// One card of an album theme.
struct IllustratedItemChildConfigs {
    int Star = 1;  // rarity 1 to 3
    int LanguageId = 0;

    template <class V>
    void Fields(V& v) {
        v("Star", Star);
        v("LanguageId", LanguageId);
    }
};

// One album theme; card n of the theme is Items[n - 1] and its key is "<Index>_<n>".
struct IllustratedItemConfigs {
    int Index = 0;
    bool IsSeason = false;
    std::string Code;  // a season theme's season number as decimal text
    std::vector<IllustratedItemChildConfigs> Items;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("IsSeason", IsSeason);
        v("Code", Code);
        v("Items", Items);
    }
};

// The card album's themes ("configs/IllustratedConfigs"). A theme's position in List is its
// claim number in the saved reward list, so the order is part of the save format.
struct IllustratedConfigs {
    static constexpr const char* kAsset = "configs/IllustratedConfigs";

    std::vector<IllustratedItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    static const IllustratedConfigs& Shipped();
};

}  // namespace game
