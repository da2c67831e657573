#include "events/pass_panels/PassWelfareCopies.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "events/pass_boards/cake/CakeConfigs.h"
#include "events/pass_boards/cake/CakePanel.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_panels/PassCopies.h"
#include "game/GameMgr.h"

namespace game {
namespace {

template <auto Member>
WelfareRecord InChest(PlayerData& player) {
    auto& r = RecordOf(player.*Member);
    return {&r.WelfareCount, &r.WelfareTime, &r.IsPopWelfare, &r.Chest, nullptr};
}

WelfareRecord FarmRecord(PlayerData& player) {
    FarmData& r = RecordOf(player.FarmData);
    return {&r.WelfareCount, &r.WelfareTime, &r.IsPopWelfare, nullptr, &r.Count};
}

template <auto Member>
int Price7() {
    const GameMgr* director = GameMgr::getInstance();
    const auto& info = director ? director->*Member : nullptr;
    return info ? info->Price7Id : 0;
}

template <auto Member>
int Price8() {
    const GameMgr* director = GameMgr::getInstance();
    const auto& info = director ? director->*Member : nullptr;
    return info ? info->Price8Id : 0;
}

const std::vector<BaileyActivityItemConfigs>& CakeSteps() { return CakeConfigs::Shipped().Welfare; }
const std::vector<BaileyActivityItemConfigs>& DinosaurSteps() { return DinosaurConfigs::Shipped().Welfare; }
const std::vector<BaileyActivityItemConfigs>& JigsawSteps() { return JigsawRules::Shipped().Welfare; }
const std::vector<BaileyActivityItemConfigs>& FarmSteps() { return FarmRules::Shipped().Welfare; }

void CakeFly(BasePanel& board, engine::Vec3 start, int count, const std::string& sprite) {
    if (auto* cake = dynamic_cast<CakePanel*>(&board)) cake->ItemAnimation(start, count, sprite);
}
void DinosaurFly(BasePanel& board, engine::Vec3 start, int count, const std::string& sprite) {
    if (auto* dinosaur = dynamic_cast<DinosaurPanel*>(&board)) dinosaur->DinosaurPickAnimation(start, count, sprite);
}
void JigsawFly(BasePanel& board, engine::Vec3 start, int count, const std::string& sprite) {
    if (auto* jigsaw = dynamic_cast<JigsawPanel*>(&board)) jigsaw->JigsawPickAnimation(start, count, sprite);
}
void FarmFly(BasePanel& board, engine::Vec3 start, int count, const std::string& sprite) {
    if (auto* farm = dynamic_cast<FarmPanel*>(&board)) farm->FarmPickAnimation(start, count, sprite);
}

const WelfareCopy kCopies[] = {
    {"CakeWelfarePanel", 1032, 906, "CakePanel", InChest<&PlayerData::CakeData>, Price7<&GameMgr::CakeData>,
     Price8<&GameMgr::CakeData>, CakeSteps, CommodityType::Piece, {53, 54, 55, 56}, CakeFly, 0},
    {"DinosaurWelfarePanel", 1046, 906, "DinosaurPanel", InChest<&PlayerData::DinosaurData>,
     Price7<&GameMgr::DinosaurData>, Price8<&GameMgr::DinosaurData>, DinosaurSteps, CommodityType::Piece, {130},
     DinosaurFly, 0},
    {"JigsawWelfarePanel", 1038, 973, "JigsawPanel", InChest<&PlayerData::JigsawData>, Price7<&GameMgr::JigsawData>,
     Price8<&GameMgr::JigsawData>, JigsawSteps, CommodityType::Piece, {58, 59}, JigsawFly, 0},
    {"FarmWelfarePanel", 1045, 973, "FarmPanel", FarmRecord, Price7<&GameMgr::FarmData>, Price8<&GameMgr::FarmData>,
     FarmSteps, CommodityType::Scythe, {}, FarmFly, 0.8f},
};

}  // namespace

bool WelfareCopy::IsOwn(const CommodityItem& reward, const GameDataMgr* tables) const {
    if (reward.Type != ownType) return false;
    if (ownChains.empty()) return true;
    const MergeItemInfoExcelItem* row = tables ? tables->MergeItemInfoExcelData.GetExcelItem(reward.ItemId) : nullptr;
    if (!row) return false;
    const int chain = static_cast<int>(row->MergeType);
    return std::find(ownChains.begin(), ownChains.end(), chain) != ownChains.end();
}

std::string WelfareCopy::Tag(int priceId) const { return std::to_string(activity) + "_3_" + std::to_string(priceId); }

std::span<const WelfareCopy> PassWelfareCopies::All() { return kCopies; }

const WelfareCopy* PassWelfareCopies::Find(const std::string& name) { return FindCopy(All(), name, "PassWelfareCopies"); }

}  // namespace game
