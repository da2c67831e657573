/*
 * Gathers one player's progress, wallet, timers, boards and event records into a single object and
 * exposes it to a visitor for saving and loading. Plain values and lists sit directly in the
 * object, while most event and feature records hang off shared pointers that start out pointing at
 * a default record. Fields hands the visitor a key and a reference for each member declared here;
 * the nested records shown have a Fields of their own, so a visitor can walk down the tree the
 * same way. A new member therefore needs two edits, the declaration with its default and the
 * matching call in Fields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>
#include "core/PlayerDataBase.h"
#include "core/data/AliceData.h"
#include "core/data/AnnaData.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/BabyData.h"
#include "core/data/BaileyData.h"
#include "core/data/BalloonData.h"
#include "core/data/BinggoData.h"
#include "core/data/BlindboxData.h"
#include "core/data/BuildData.h"
#include "core/data/CakeData.h"
#include "core/data/CastleData.h"
#include "core/data/CatchGooseData.h"
#include "core/data/ChallengeData.h"
#include "core/data/CharacterData.h"
#include "core/data/ChristmasTreeData.h"
#include "core/data/DifferentData.h"
#include "core/data/DinosaurData.h"
#include "core/data/DoubleStoreData.h"
#include "core/data/DownloadAssetBundleData.h"
#include "core/data/DrawData.h"
#include "core/data/DressData.h"
#include "core/data/DrizoData.h"
#include "core/data/FarmData.h"
#include "core/data/FeierPassData.h"
#include "core/data/FindData.h"
#include "core/data/FishingData.h"
#include "core/data/FortuneData.h"
#include "core/data/GardenData.h"
#include "core/data/HalloweenData.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/InterstitialData.h"
#include "core/data/KnapsackData.h"
#include "core/data/LanguageType.h"
#include "core/data/LimitedPickData.h"
#include "core/data/LoongData.h"
#include "core/data/MagicData.h"
#include "core/data/MazeData.h"
#include "core/data/MissionData.h"
#include "core/data/MonopolyData.h"
#include "core/data/NotEnoughEnergyPanelData.h"
#include "core/data/PeakData.h"
#include "core/data/PieceData.h"
#include "core/data/PieceTypeData.h"
#include "core/data/PiggyDiamondData.h"
#include "core/data/PinballData.h"
#include "core/data/PushingData.h"
#include "core/data/RacingData.h"
#include "core/data/SailboatData.h"
#include "core/data/SandData.h"
#include "core/data/ScrewData.h"
#include "core/data/SeabedData.h"
#include "core/data/SeekGoodsData.h"
#include "core/data/SeekItemData.h"
#include "core/data/SettingData.h"
#include "core/data/SignData.h"
#include "core/data/SpecialTaskData.h"
#include "core/data/SportsData.h"
#include "core/data/StoreSaveData.h"
#include "core/data/StrengthPackData.h"
#include "core/data/TaskData.h"
#include "core/data/TaskLimitedData.h"
#include "core/data/TreasureData.h"
#include "core/data/TreasuremapData.h"
#include "core/data/TripleData.h"
#include "core/data/UserLoginSave.h"
#include "core/data/UserOperateData.h"

namespace game {

// The whole saved state of one player.
struct PlayerData : PlayerDataBase<PlayerData> {
    // The member has the same name as its type, and inside the struct the member name hides the
    // type. That is why the type is written with game:: both in the declaration and inside
    // make_shared; without it the code does not compile. A member-wise copy of the player copies
    // the pointer, not the record: changing Gold in the copy leaves the source alone, but a change
    // made through this pointer shows in both.
    std::shared_ptr<game::UserLoginSave> UserLoginSave = std::make_shared<game::UserLoginSave>();
    int Gold = 0;
    int Diamond = 200;
    int Level = 1;
    int Exp = 0;
    int Energy = 0;
    // LoongData carries its own Life and LifeRecoveryTime, so a change here does not reach the
    // Loong event.
    int Life = 5;  // lives of the Triple event
    // One pool serves three boards, which is why it sits here and not in AliceData: energy spent
    // on one board is gone for the other two, and replacing one board's record does not refill it.
    int ActivityEnergy = 50;  // energy of the Alice, Wizard and Easter boards
    int ActivityEnergyRecoveryTime = 0;
    bool IsOldPlayer = true;  // cleared only when the store had nothing saved
    bool IsPaidPlayers = false;
    int EnergyRecoveryTime = 0;
    int OutLineCount = 0;  // seconds played today
    int VideoCount = 0;  // time of the last free rewarded video, not a count
    int RefreshTime = 0;  // time of the last daily reset
    int SpendDiamond = 0;
    int LifeRecoveryTime = 0;
    // Both the declaration and the default need game::, since the bare name would mean this member
    // and not the enum.
    game::LanguageType LanguageType = game::LanguageType::English;
    bool IsBackLanguage = true;  // the next start takes the device language
    int AutoSeekCount = -1;  // magnifiers; below zero means one free use
    int EvaluateCount = 6;  // rating prompt counter
    // With the default of 0 the free period is already over, so a new player spends energy as
    // usual.
    int InfiniteEnergyTime = 0;  // energy is not spent until then
    int RandomSeekGoodsDataPoint = 0;  // reserved
    bool IsOutputLevelIncreased = false;
    std::string RandomSeekGoodsDataCode;  // reserved
    // The default is also -1, so the value alone does not tell a new player from one who bought
    // the offer. NoviceTime differs here: it starts at 0 and becomes -1 only by the purchase.
    int AnnaPickTime = -1;  // -1 after the offer was bought
    int UnlimitedTime = -1;
    int CompleteTaskTime = -1;
    bool IsUnlimited = false;
    // Each piece stores its own cell in Index, so the position in this vector is not the cell.
    // Column 3 of row 2 is 3 + 7 x 2 = 17, whichever element holds it.
    std::vector<PieceData> PieceDataList;  // the main board
    std::vector<CharacterData> CharacterDataList;
    // The member name differs from the type name here, so the type needs no game:: prefix;
    // StoreData below is the same case.
    std::shared_ptr<UserOperateData> OperateData = std::make_shared<UserOperateData>();
    std::shared_ptr<game::TaskData> TaskData = std::make_shared<game::TaskData>();
    std::vector<int> ChestData;  // item ids of pending gift boxes
    // A new backpack is empty but already has 5 slots. Code that adds a piece must compare List's
    // size with Count first.
    std::shared_ptr<game::KnapsackData> KnapsackData = std::make_shared<game::KnapsackData>();
    std::vector<game::PieceTypeData> PieceTypeData;
    std::shared_ptr<StoreSaveData> StoreData = std::make_shared<StoreSaveData>();
    std::shared_ptr<game::NotEnoughEnergyPanelData> NotEnoughEnergyPanelData =
        std::make_shared<game::NotEnoughEnergyPanelData>();
    std::shared_ptr<game::SettingData> SettingData = std::make_shared<game::SettingData>();
    int NoviceTime = 0;  // end of the novice offer; -1 after it was bought
    int PlayGameTime = 0;  // time of the first start
    std::shared_ptr<game::InterstitialData> InterstitialData = std::make_shared<game::InterstitialData>();
    std::shared_ptr<game::SpecialTaskData> SpecialTaskData = std::make_shared<game::SpecialTaskData>();
    std::shared_ptr<game::MissionData> MissionData = std::make_shared<game::MissionData>();
    std::vector<BuildData> BuildList;
    std::vector<game::SeekItemData> SeekItemData;
    std::shared_ptr<game::IllustratedData> IllustratedData = std::make_shared<game::IllustratedData>();
    // Kept apart from IllustratedData so that a new season can swap this record without touching
    // the owned cards. If the pointer is reassigned, code still holding the earlier pointer goes
    // on changing a record the player no longer reaches.
    std::shared_ptr<game::IllustratedSeasonData> IllustratedSeasonData =
        std::make_shared<game::IllustratedSeasonData>();
    std::shared_ptr<game::FeierPassData> FeierPassData = std::make_shared<game::FeierPassData>();
    std::shared_ptr<game::CastleData> CastleData = std::make_shared<game::CastleData>();
    std::shared_ptr<game::SailboatData> SailboatData = std::make_shared<game::SailboatData>();
    std::shared_ptr<game::BaileyData> BaileyData = std::make_shared<game::BaileyData>();
    // Uses the Castle record type but is a separate instance. A field added to CastleData, or a
    // default changed there, affects both events.
    std::shared_ptr<game::CastleData> FruitData = std::make_shared<game::CastleData>();
    std::shared_ptr<game::SeabedData> SeabedData = std::make_shared<game::SeabedData>();
    std::shared_ptr<game::HalloweenData> HalloweenData = std::make_shared<game::HalloweenData>();
    std::shared_ptr<game::TreasureData> TreasureData = std::make_shared<game::TreasureData>();
    std::shared_ptr<game::FindData> FindData = std::make_shared<game::FindData>();
    std::shared_ptr<game::AnnaData> AnnaData = std::make_shared<game::AnnaData>();
    // Shares its type with HalloweenData, not its contents; currency, ranking and claimed rewards
    // are counted separately for the two events.
    std::shared_ptr<game::HalloweenData> ThanksGivingData = std::make_shared<game::HalloweenData>();
    std::shared_ptr<game::ChristmasTreeData> ChristmasTreeData = std::make_shared<game::ChristmasTreeData>();
    // Claims are packed into single numbers. In PassReward, level 3 is stored as 3 for the free
    // reward and 103 for the paid one; in Exchange, good 4 of stage 2 is 4 + 100 x 2 = 204. Levels
    // and good indexes must stay below 100, or two different claims would get the same number.
    std::shared_ptr<game::MonopolyData> MonopolyData = std::make_shared<game::MonopolyData>();
    std::shared_ptr<game::DoubleStoreData> DoubleStoreData = std::make_shared<game::DoubleStoreData>();
    std::shared_ptr<game::TripleData> TripleData = std::make_shared<game::TripleData>();
    std::shared_ptr<game::DifferentData> DifferentData = std::make_shared<game::DifferentData>();
    std::shared_ptr<game::BlindboxData> BlindboxData = std::make_shared<game::BlindboxData>();
    std::shared_ptr<game::SeekGoodsData> SeekGoodsData = std::make_shared<game::SeekGoodsData>();
    std::shared_ptr<game::DrizoData> DrizoData = std::make_shared<game::DrizoData>();
    // The record's MissionId is a snapshot that names the race, not a link to MissionData.
    // Updating it as missions advance would make a running race look like another one.
    std::shared_ptr<game::PeakData> PeakData = std::make_shared<game::PeakData>();
    std::shared_ptr<game::LimitedPickData> LimitedPickData = std::make_shared<game::LimitedPickData>();
    std::shared_ptr<game::StrengthPackData> StrengthPackData = std::make_shared<game::StrengthPackData>();
    std::shared_ptr<game::PiggyDiamondData> PiggyDiamondData = std::make_shared<game::PiggyDiamondData>();
    std::shared_ptr<game::TreasuremapData> TreasuremapData = std::make_shared<game::TreasuremapData>();
    std::shared_ptr<game::DrawData> DrawData = std::make_shared<game::DrawData>();
    std::shared_ptr<game::SportsData> SportsData = std::make_shared<game::SportsData>();
    std::vector<DownloadAssetBundleData> DownloadAssetBundleList;
    std::shared_ptr<game::MagicData> MagicData = std::make_shared<game::MagicData>();
    std::shared_ptr<game::RacingData> RacingData = std::make_shared<game::RacingData>();
    std::shared_ptr<game::SandData> SandData = std::make_shared<game::SandData>();
    std::shared_ptr<game::ScrewData> ScrewData = std::make_shared<game::ScrewData>();
    std::shared_ptr<game::BalloonData> BalloonData = std::make_shared<game::BalloonData>();
    // A fresh record is not empty: its Chest holds 176, 176, 176, 177, 178 and gives out from the
    // back, so 178 comes first, then 177, then the three 176. Replacing the record also brings
    // this starting stock back.
    std::shared_ptr<game::FishingData> FishingData = std::make_shared<game::FishingData>();
    std::shared_ptr<game::GardenData> GardenData = std::make_shared<game::GardenData>();
    std::shared_ptr<game::MazeData> MazeData = std::make_shared<game::MazeData>();
    std::shared_ptr<game::CakeData> CakeData = std::make_shared<game::CakeData>();
    std::shared_ptr<game::CatchGooseData> CatchGooseData = std::make_shared<game::CatchGooseData>();
    std::shared_ptr<game::ChallengeData> ChallengeData = std::make_shared<game::ChallengeData>();
    std::shared_ptr<game::BinggoData> BinggoData = std::make_shared<game::BinggoData>();
    // A second dig record of the Garden type, with its own level, tools and dug tiles.
    std::shared_ptr<game::GardenData> SearchData = std::make_shared<game::GardenData>();
    std::shared_ptr<game::BabyData> BabyData = std::make_shared<game::BabyData>();
    std::shared_ptr<game::CakeData> JigsawData = std::make_shared<game::CakeData>();
    std::shared_ptr<game::PinballData> PinballData = std::make_shared<game::PinballData>();
    std::shared_ptr<game::PushingData> PushingData = std::make_shared<game::PushingData>();
    std::shared_ptr<game::AliceData> AliceData = std::make_shared<game::AliceData>();
    std::shared_ptr<game::ArchaeologyData> ArchaeologyData = std::make_shared<game::ArchaeologyData>();
    // A fresh record's Code is built from Archaeology's number, so tell the event by this member
    // and not by the code; LoongData has the same trait with Dinosaur's number.
    std::shared_ptr<game::FortuneData> FortuneData = std::make_shared<game::FortuneData>();
    // With AliceData and EasterData, one of three instances of the same board type; only the
    // energy is common to them, held in ActivityEnergy above.
    std::shared_ptr<game::AliceData> WizardData = std::make_shared<game::AliceData>();
    std::shared_ptr<game::SignData> SignData = std::make_shared<game::SignData>();
    std::shared_ptr<game::AliceData> EasterData = std::make_shared<game::AliceData>();
    std::shared_ptr<game::FarmData> FarmData = std::make_shared<game::FarmData>();
    std::shared_ptr<game::DinosaurData> DinosaurData = std::make_shared<game::DinosaurData>();
    std::shared_ptr<game::LoongData> LoongData = std::make_shared<game::LoongData>();
    // The idle mark of the house timer is 271, not 0 or -1, so code that ends a house has to put
    // 271 back.
    std::shared_ptr<game::DressData> DressData = std::make_shared<game::DressData>();
    std::shared_ptr<game::TaskLimitedData> TaskLimitedData = std::make_shared<game::TaskLimitedData>();

    // The visitor gets a non-const reference to each member, so the same walk can read values out
    // or write them in; for that reason it cannot run on a const PlayerData. The visitor must be a
    // named object, since a temporary does not bind to V&. Across this struct and the nested
    // records shown, it has to accept int, bool, float, strings, enums, vectors and shared
    // pointers to records.
    template <class V>
    void Fields(V& v) {
        // Calls follow the declaration order, which makes a forgotten member easy to spot; one
        // left out is never seen by the visitor and keeps its default after a load into a new
        // object. The key is a separate string: renaming a member leaves the stored name as it
        // was, while editing the string cuts the link to data saved under the old key.
        v("UserLoginSave", UserLoginSave);
        v("Gold", Gold);
        v("Diamond", Diamond);
        v("Level", Level);
        v("Exp", Exp);
        v("Energy", Energy);
        v("Life", Life);
        v("ActivityEnergy", ActivityEnergy);
        v("ActivityEnergyRecoveryTime", ActivityEnergyRecoveryTime);
        v("IsOldPlayer", IsOldPlayer);
        v("IsPaidPlayers", IsPaidPlayers);
        v("EnergyRecoveryTime", EnergyRecoveryTime);
        v("OutLineCount", OutLineCount);
        v("VideoCount", VideoCount);
        v("RefreshTime", RefreshTime);
        v("SpendDiamond", SpendDiamond);
        v("LifeRecoveryTime", LifeRecoveryTime);
        // The language is saved as its number, so existing enumerators must keep their values. A
        // saved 4 means Japanese; a language inserted before it with renumbering would turn that
        // save into German.
        v("LanguageType", LanguageType);
        v("IsBackLanguage", IsBackLanguage);
        v("AutoSeekCount", AutoSeekCount);
        v("EvaluateCount", EvaluateCount);
        v("InfiniteEnergyTime", InfiniteEnergyTime);
        v("RandomSeekGoodsDataPoint", RandomSeekGoodsDataPoint);
        v("IsOutputLevelIncreased", IsOutputLevelIncreased);
        v("RandomSeekGoodsDataCode", RandomSeekGoodsDataCode);
        v("AnnaPickTime", AnnaPickTime);
        v("UnlimitedTime", UnlimitedTime);
        v("CompleteTaskTime", CompleteTaskTime);
        v("IsUnlimited", IsUnlimited);
        v("PieceDataList", PieceDataList);
        v("CharacterDataList", CharacterDataList);
        v("OperateData", OperateData);
        v("TaskData", TaskData);
        v("ChestData", ChestData);
        v("KnapsackData", KnapsackData);
        v("PieceTypeData", PieceTypeData);
        v("StoreData", StoreData);
        v("NotEnoughEnergyPanelData", NotEnoughEnergyPanelData);
        v("SettingData", SettingData);
        v("NoviceTime", NoviceTime);
        v("PlayGameTime", PlayGameTime);
        v("InterstitialData", InterstitialData);
        v("SpecialTaskData", SpecialTaskData);
        v("MissionData", MissionData);
        v("BuildList", BuildList);
        v("SeekItemData", SeekItemData);
        v("IllustratedData", IllustratedData);
        v("IllustratedSeasonData", IllustratedSeasonData);
        v("FeierPassData", FeierPassData);
        v("CastleData", CastleData);
        v("SailboatData", SailboatData);
        v("BaileyData", BaileyData);
        // The key is what separates this record from CastleData in the save, as both have the same
        // fields. The other events that share a record type rely on their keys in the same way.
        v("FruitData", FruitData);
        v("SeabedData", SeabedData);
        v("HalloweenData", HalloweenData);
        v("TreasureData", TreasureData);
        v("FindData", FindData);
        v("AnnaData", AnnaData);
        v("ThanksGivingData", ThanksGivingData);
        v("ChristmasTreeData", ChristmasTreeData);
        v("MonopolyData", MonopolyData);
        v("DoubleStoreData", DoubleStoreData);
        v("TripleData", TripleData);
        v("DifferentData", DifferentData);
        v("BlindboxData", BlindboxData);
        v("SeekGoodsData", SeekGoodsData);
        v("DrizoData", DrizoData);
        v("PeakData", PeakData);
        v("LimitedPickData", LimitedPickData);
        v("StrengthPackData", StrengthPackData);
        v("PiggyDiamondData", PiggyDiamondData);
        v("TreasuremapData", TreasuremapData);
        v("DrawData", DrawData);
        v("SportsData", SportsData);
        v("DownloadAssetBundleList", DownloadAssetBundleList);
        v("MagicData", MagicData);
        v("RacingData", RacingData);
        v("SandData", SandData);
        v("ScrewData", ScrewData);
        v("BalloonData", BalloonData);
        v("FishingData", FishingData);
        v("GardenData", GardenData);
        v("MazeData", MazeData);
        v("CakeData", CakeData);
        v("CatchGooseData", CatchGooseData);
        v("ChallengeData", ChallengeData);
        v("BinggoData", BinggoData);
        v("SearchData", SearchData);
        v("BabyData", BabyData);
        v("JigsawData", JigsawData);
        v("PinballData", PinballData);
        v("PushingData", PushingData);
        v("AliceData", AliceData);
        v("ArchaeologyData", ArchaeologyData);
        v("FortuneData", FortuneData);
        v("WizardData", WizardData);
        v("SignData", SignData);
        v("EasterData", EasterData);
        v("FarmData", FarmData);
        v("DinosaurData", DinosaurData);
        v("LoongData", LoongData);
        v("DressData", DressData);
        v("TaskLimitedData", TaskLimitedData);
    }
};

}  // namespace game
