#pragma once

#include <string>
#include <vector>

#include "core/ExcelItemBase.h"

namespace game {

// One merge item. ItemCate and MergeType hold the numbers of the item's kind and chain.
struct MergeItemInfoExcelItem : ExcelItemBase {
    int ItemCate = 0;
    std::string ItemName_Cn;  // read by nothing; the shown name is the language row NameRow()
    int Level = 0;
    int MergeType = 0;
    std::string Icon;
    int Double = 0;
    std::vector<int> Input;
    std::vector<int> GenerateIds;
    std::vector<int> GenerateProb;
    std::vector<int> CDGems;
    int TaskCoin = 0;
    int ShopGems = 0;
    int ShopCoin = 0;
    std::vector<int> SpawnNum;
    std::vector<int> CD;  // minutes
    int MaxLevel = 0;
    float BubbleRandom = 0;
    float CoinRandom = 0;
    float ItemRandom = 0;
    float ItemBat = 0;
    int Rounds = 0;
    std::vector<int> ChangeId;
    int LevelupId = 0;
    std::vector<int> Shop;
    // The language row of the name when the item's own id is a row of some other text; 0: the id.
    int NameId = 0;

    int NameRow() const { return NameId > 0 ? NameId : Id; }

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("ItemCate", ItemCate);
        v("ItemName_Cn", ItemName_Cn);
        v("Level", Level);
        v("MergeType", MergeType);
        v("Icon", Icon);
        v("Double", Double);
        v("Input", Input);
        v("GenerateIds", GenerateIds);
        v("GenerateProb", GenerateProb);
        v("CDGems", CDGems);
        v("TaskCoin", TaskCoin);
        v("ShopGems", ShopGems);
        v("ShopCoin", ShopCoin);
        v("SpawnNum", SpawnNum);
        v("CD", CD);
        v("MaxLevel", MaxLevel);
        v("BubbleRandom", BubbleRandom);
        v("CoinRandom", CoinRandom);
        v("ItemRandom", ItemRandom);
        v("ItemBat", ItemBat);
        v("Rounds", Rounds);
        v("ChangeId", ChangeId);
        v("LevelupId", LevelupId);
        v("Shop", Shop);
        v("NameId", NameId);
    }
};

}  // namespace game
