#pragma once

#include <vector>
#include "core/data/AdditionalType.h"
#include "core/data/PieceState.h"

namespace game {

// One item on a board or in the backpack.
struct PieceData {
    int Index = -1;  // cell: column + 7 x row
    int ItemId = 0;
    int BoxIndex = 1;  // cover sprite number of a boxed item
    int Count = 0;  // charges of a producer or contents of a box
    int Code = 0;  // kept in the save; nothing reads it
    int Time = -1;  // game second at which the running timer ends; 0 or below means none
    int TargetTime = -1;  // full length of the running timer
    int OutputIndex = 0;  // items produced so far
    int BurialCount = 0;  // event boards: cool-downs finished
    int OutputTime = 0;  // second from which a producer's recharge is counted
    int AutoOutputTime = 0;  // event boards: start of an automatic producer's cycle
    bool IsAliceEnergy = false;  // pays one event energy when merged or handed in
    std::vector<int> DTool;  // event boards: item ids a demand tool still wants
    std::vector<int> DToolInput;  // event boards: the demand list as made
    std::vector<int> SavaTool;  // event boards: outputs waiting for a free cell
    AdditionalType Additional = AdditionalType::None;
    PieceState Status = PieceState::Normal;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("ItemId", ItemId);
        v("BoxIndex", BoxIndex);
        v("Count", Count);
        v("Code", Code);
        v("Time", Time);
        v("TargetTime", TargetTime);
        v("OutputIndex", OutputIndex);
        v("BurialCount", BurialCount);
        v("OutputTime", OutputTime);
        v("AutoOutputTime", AutoOutputTime);
        v("IsAliceEnergy", IsAliceEnergy);
        v("DTool", DTool);
        v("DToolInput", DToolInput);
        v("SavaTool", SavaTool);
        v("Additional", Additional);
        v("Status", Status);
    }
};

}  // namespace game
