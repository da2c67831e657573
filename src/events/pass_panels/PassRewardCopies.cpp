#include "events/pass_panels/PassRewardCopies.h"

#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "events/pass_boards/cake/CakeConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "events/pass_panels/PassCopies.h"
#include "game/GameMgr.h"

namespace game {
namespace {

template <auto Member>
PassRecord RecordAt(PlayerData& player) {
    return PassRecord::Of(RecordOf(player.*Member));
}

template <auto Member>
bool* EndOf(PlayerData& player) {
    return &RecordOf(player.*Member).IsEnd;
}

// A price id of the event's schedule on the director; 0 without one.
template <auto Schedule, auto Field>
int PriceOf() {
    const GameMgr* director = GameMgr::getInstance();
    const auto& info = director ? director->*Schedule : nullptr;
    return info ? (*info).*Field : 0;
}

const std::vector<TreasuremapItemConfigs>* CakeRows() { return &CakeConfigs::Shipped().Pass; }
const std::vector<TreasuremapItemConfigs>* DinosaurRows() { return &DinosaurConfigs::Shipped().Pass; }
const std::vector<TreasuremapItemConfigs>* JigsawRows() { return &JigsawRules::Shipped().Pass; }
const std::vector<TreasuremapItemConfigs>* MazeRows() { return &MazeConfigs::Shipped().Pass; }
const std::vector<TreasuremapItemConfigs>* FishingRows() { return &FishingConfigs::Shipped().Pass; }
const std::vector<TreasuremapItemConfigs>* TreasuremapRows() { return &TreasuremapConfigs::Shipped().List; }

int None() { return 0; }

using PR = PieceRule;

const RewardCopy kCopies[] = {
    {"CakeRewardPanel", 1032, RecordAt<&PlayerData::CakeData>, EndOf<&PlayerData::CakeData>, CakeRows,
     PriceOf<&GameMgr::CakeData, &CakeInfo::Price1Id>, PriceOf<&GameMgr::CakeData, &CakeInfo::Price2Id>, "1032_3_",
     "1032_4_", 1000, PR::Currency, PR::Currency},
    {"DinosaurRewardPanel", 1046, RecordAt<&PlayerData::DinosaurData>, EndOf<&PlayerData::DinosaurData>, DinosaurRows,
     PriceOf<&GameMgr::DinosaurData, &CakeInfo::Price1Id>, PriceOf<&GameMgr::DinosaurData, &CakeInfo::Price2Id>,
     "1046_3_", "1046_4_", 1000, PR::Currency, PR::Currency},
    {"JigsawRewardPanel", 1038, RecordAt<&PlayerData::JigsawData>, EndOf<&PlayerData::JigsawData>, JigsawRows,
     PriceOf<&GameMgr::JigsawData, &CakeInfo::Price1Id>, PriceOf<&GameMgr::JigsawData, &CakeInfo::Price2Id>,
     "1038_3_", "1038_4_", 1000, PR::Currency, PR::Currency},
    {"MazeRewardPanel", 1031, RecordAt<&PlayerData::MazeData>, EndOf<&PlayerData::MazeData>, MazeRows,
     PriceOf<&GameMgr::MazeData, &GardenInfo::Price1Id>, PriceOf<&GameMgr::MazeData, &GardenInfo::Price2Id>,
     "1031_3_", "1031_3_", 10000, PR::Currency, PR::Currency},
    {"FishingRewardPanel", 1029, RecordAt<&PlayerData::FishingData>, EndOf<&PlayerData::FishingData>, FishingRows,
     PriceOf<&GameMgr::FishingData, &FishingInfo::Price5Id>, PriceOf<&GameMgr::FishingData, &FishingInfo::Price6Id>,
     "1029_3_", "1029_3_", 10000, PR::Currency, PR::Currency},
    {"FarmRewardPanel", 1045, RecordAt<&PlayerData::FarmData>, EndOf<&PlayerData::FarmData>, nullptr, None, None, "",
     "", 1000, PR::Currency, PR::CurrencyOrShop},
    {"TreasuremapRewardPanel", 1020, RecordAt<&PlayerData::TreasuremapData>, EndOf<&PlayerData::TreasuremapData>,
     TreasuremapRows, PriceOf<&GameMgr::TreasuremapData, &TripleInfo::Price1Id>,
     PriceOf<&GameMgr::TreasuremapData, &TripleInfo::Price2Id>, "1020_3_", "", 10000, PR::NotTreasure,
     PR::NotTreasure},
};

}  // namespace

const std::vector<TreasuremapItemConfigs>& RewardCopy::Rows() const {
    static const std::vector<TreasuremapItemConfigs> kNone;
    const std::vector<TreasuremapItemConfigs>* shipped = rows ? rows() : nullptr;
    return shipped ? *shipped : kNone;
}

std::span<const RewardCopy> PassRewardCopies::All() { return kCopies; }

const RewardCopy* PassRewardCopies::Find(const std::string& name) { return FindCopy(All(), name, "PassRewardCopies"); }

}  // namespace game
