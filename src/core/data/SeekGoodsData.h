/*
 * Keeps the progress of one event run and offers each field with its key to a visitor through
 * Fields.
 */
#pragma once

#include <string>
#include <vector>
#include "core/data/SeekGoodsItemInfo.h"

namespace game {

// The find-the-goods event.
struct SeekGoodsData {
    int Life = 3;
    int LifeRecoveryTime = 0;
    int PropCount = 3;  // magnifiers
    int Level = 0;
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    int VideoCount = 0;
    std::vector<SeekGoodsItemInfo> Items;  // one entry per level
    std::vector<int> GetList;  // levels whose reward was claimed

    // The visitor needs to accept int, bool, string, a vector of int and a vector of
    // SeekGoodsItemInfo, whose own Fields exposes its list.
    template <class V>
    void Fields(V& v) {
        v("Life", Life);
        v("LifeRecoveryTime", LifeRecoveryTime);
        v("PropCount", PropCount);
        v("Level", Level);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("VideoCount", VideoCount);
        v("Items", Items);
        v("GetList", GetList);
    }
};

}  // namespace game
