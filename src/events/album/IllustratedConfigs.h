#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

// Reward themes stay out of the draw, the seek and the wish.
enum class CardType : int { Normal = 0, Reward = 1 };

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
    int LanguageId = 0;  // the theme's name
    int Level = 0;       // the player level that opens a permanent theme
    CardType IsReward = CardType::Normal;
    std::vector<CommodityItem> Reward;  // paid whole on the claim

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("LanguageId", LanguageId);
        v("Level", Level);
        v("IsSeason", IsSeason);
        v("IsReward", IsReward);
        v("Code", Code);
        v("Reward", Reward);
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

// One season's title and pictures.
struct IllustratedPanelItemConfigs {
    int Id = 0;    // season number
    int Desc = 0;  // language row of the season's title
    std::string Icon;
    std::string Photo;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Desc", Desc);
        v("Icon", Icon);
        v("Photo", Photo);
    }
};

// The seasons' titles ("configs/IllustratedPanelConfig").
struct IllustratedPanelConfig {
    static constexpr const char* kAsset = "configs/IllustratedPanelConfig";

    std::vector<IllustratedPanelItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    static const IllustratedPanelConfig& Shipped();
};

}  // namespace game
