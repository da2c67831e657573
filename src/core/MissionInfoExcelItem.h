#pragma once

#include <string>
#include <vector>

#include "core/ExcelItemBase.h"

namespace game {

// One story mission; the id is also the build item's id. TaskAvatar holds a character number.
struct MissionInfoExcelItem : ExcelItemBase {
    std::string TargetDesc_CN;  // read by nothing
    int TaskAvatar = 0;
    int Exp = 0;
    std::vector<int> RewardId;
    std::vector<int> RewardShow;  // parallel to RewardId
    int CostStar = 0;             // gold price
    int Day = 0;
    std::vector<int> Skin;
    std::vector<int> SkinGet;  // parallel to Skin; 1 = free
    std::vector<int> SkinSpend;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("TargetDesc_CN", TargetDesc_CN);
        v("TaskAvatar", TaskAvatar);
        v("Exp", Exp);
        v("RewardId", RewardId);
        v("RewardShow", RewardShow);
        v("CostStar", CostStar);
        v("Day", Day);
        v("Skin", Skin);
        v("SkinGet", SkinGet);
        v("SkinSpend", SkinSpend);
    }
};

}  // namespace game
