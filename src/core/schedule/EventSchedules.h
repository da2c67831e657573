/*
 * Gathers one shared record per timed event and hands it out through a getter per member.
 * Construction allocates every record with its type's defaults, so each pointer is non-null before
 * a schedule has been stored. Several events reuse one record type, so the member, not the type,
 * tells which event a record belongs to. The members are public and are assigned directly; nothing
 * here checks for null, so a null stored in a member is what its getter then returns.
 */
#pragma once

#include <memory>

#include "core/schedule/AnnaInfo.h"
#include "core/schedule/BaileyInfo.h"
#include "core/schedule/BlindboxInfo.h"
#include "core/schedule/CakeInfo.h"
#include "core/schedule/CastleInfo.h"
#include "core/schedule/CatchGooseInfo.h"
#include "core/schedule/ChristmasTreeInfo.h"
#include "core/schedule/DifferentInfo.h"
#include "core/schedule/FeierPassInfo.h"
#include "core/schedule/FindInfo.h"
#include "core/schedule/FishingInfo.h"
#include "core/schedule/GardenInfo.h"
#include "core/schedule/HalloweenInfo.h"
#include "core/schedule/IllustratedInfo.h"
#include "core/schedule/MonopolyInfo.h"
#include "core/schedule/SailboatInfo.h"
#include "core/schedule/SeabedInfo.h"
#include "core/schedule/SeekGoodsInfo.h"
#include "core/schedule/TreasureInfo.h"
#include "core/schedule/TripleInfo.h"

namespace game {

// The director's schedule of every timed event, one record per event, filled from the server's
// activity list. Records are shared: a dispatch replaces a record, and a panel that took the
// old one keeps reading what it had.
struct EventSchedules {
    // Copying an EventSchedules copies the pointers and not the records: both copies see the same
    // records until a member of one is assigned anew. A change made inside a record shows up for
    // every holder, while assigning a new record reaches only those who ask again.
    std::shared_ptr<FeierPassInfo> FeierPassData = std::make_shared<FeierPassInfo>();
    std::shared_ptr<CastleInfo> CastleData = std::make_shared<CastleInfo>();
    // Within this struct the plain name SailboatData means this member and hides the save struct
    // game::SailboatData. The same goes for SeabedData, TreasureData, TripleData, SportsData and
    // others, so the save types need the game:: prefix here.
    std::shared_ptr<SailboatInfo> SailboatData = std::make_shared<SailboatInfo>();
    std::shared_ptr<BaileyInfo> BaileyData = std::make_shared<BaileyInfo>();
    // A separate CastleInfo object, so filling Castle leaves Fruit alone. Until it is replaced it
    // carries the CastleInfo defaults: price ids 3 and 10, and the Code of Castle edition 1, which
    // therefore doesn't tell the two events apart.
    std::shared_ptr<CastleInfo> FruitData = std::make_shared<CastleInfo>();
    std::shared_ptr<SeabedInfo> SeabedData = std::make_shared<SeabedInfo>();
    std::shared_ptr<HalloweenInfo> HalloweenData = std::make_shared<HalloweenInfo>();
    std::shared_ptr<TreasureInfo> TreasureData = std::make_shared<TreasureInfo>();
    std::shared_ptr<FindInfo> FindData = std::make_shared<FindInfo>();
    std::shared_ptr<AnnaInfo> AnnaData = std::make_shared<AnnaInfo>();
    std::shared_ptr<HalloweenInfo> ThanksgivingData = std::make_shared<HalloweenInfo>();
    std::shared_ptr<ChristmasTreeInfo> ChristmasTreeData = std::make_shared<ChristmasTreeInfo>();
    std::shared_ptr<MonopolyInfo> MonopolyData = std::make_shared<MonopolyInfo>();
    std::shared_ptr<FindInfo> DoubleStoreData = std::make_shared<FindInfo>();
    std::shared_ptr<TripleInfo> TripleData = std::make_shared<TripleInfo>();
    std::shared_ptr<DifferentInfo> DifferentData = std::make_shared<DifferentInfo>();
    std::shared_ptr<BlindboxInfo> BlindboxData = std::make_shared<BlindboxInfo>();
    std::shared_ptr<SeekGoodsInfo> SeekGoodsData = std::make_shared<SeekGoodsInfo>();
    // Shares its type with BlindboxData and starts with the same values: Level 0, Start and End 0,
    // and the Code of Blindbox edition 1.
    std::shared_ptr<BlindboxInfo> PiggyDiamondData = std::make_shared<BlindboxInfo>();
    std::shared_ptr<TripleInfo> TreasuremapData = std::make_shared<TripleInfo>();
    std::shared_ptr<TreasureInfo> DrawData = std::make_shared<TreasureInfo>();
    std::shared_ptr<BaileyInfo> SportsData = std::make_shared<BaileyInfo>();
    std::shared_ptr<IllustratedInfo> IllustratedData = std::make_shared<IllustratedInfo>();
    std::shared_ptr<FeierPassInfo> MagicData = std::make_shared<FeierPassInfo>();
    std::shared_ptr<SeabedInfo> RacingData = std::make_shared<SeabedInfo>();
    std::shared_ptr<SeabedInfo> SandData = std::make_shared<SeabedInfo>();
    std::shared_ptr<TripleInfo> ScrewData = std::make_shared<TripleInfo>();
    std::shared_ptr<HalloweenInfo> BalloonData = std::make_shared<HalloweenInfo>();
    std::shared_ptr<FishingInfo> FishingData = std::make_shared<FishingInfo>();
    // GardenInfo serves eleven members, from here to EasterData. A field added to it appears in
    // all of them, and a changed default changes the starting state of each.
    std::shared_ptr<GardenInfo> GardenData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> MazeData = std::make_shared<GardenInfo>();
    std::shared_ptr<CakeInfo> CakeData = std::make_shared<CakeInfo>();
    std::shared_ptr<CatchGooseInfo> CatchGooseData = std::make_shared<CatchGooseInfo>();
    std::shared_ptr<BaileyInfo> ChallengeData = std::make_shared<BaileyInfo>();
    std::shared_ptr<GardenInfo> BinggoData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> SearchData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> BabyData = std::make_shared<GardenInfo>();
    // Starts from the CakeInfo defaults, as do FarmData and DinosaurData: Level 5, an empty window
    // with Start and End 0, eight price ids and the Code of Cake edition 1.
    std::shared_ptr<CakeInfo> JigsawData = std::make_shared<CakeInfo>();
    std::shared_ptr<GardenInfo> PinballData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> AliceData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> ArchaeologyData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> FortuneData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> WizardData = std::make_shared<GardenInfo>();
    std::shared_ptr<GardenInfo> EasterData = std::make_shared<GardenInfo>();
    std::shared_ptr<CakeInfo> FarmData = std::make_shared<CakeInfo>();
    std::shared_ptr<CakeInfo> DinosaurData = std::make_shared<CakeInfo>();
    std::shared_ptr<TripleInfo> LoongData = std::make_shared<TripleInfo>();
    std::shared_ptr<TripleInfo> DressData = std::make_shared<TripleInfo>();

    // Despite the names these return the schedule record, not the player's record.
    std::shared_ptr<FeierPassInfo> GetFeierPassData() const { return FeierPassData; }
    // Returning by value gives the caller its own share of ownership. Say a panel holds record A,
    // so its count is 2; assigning record B to the member drops it to 1, A lives until the panel
    // lets go, and the next call returns B. The const covers only the pointer member: the caller
    // can still write to the record it receives.
    std::shared_ptr<CastleInfo> GetCastleData() const { return CastleData; }
    std::shared_ptr<SailboatInfo> GetSailboatData() const { return SailboatData; }
    std::shared_ptr<BaileyInfo> GetBaileyData() const { return BaileyData; }
    // Has the same return type as GetCastleData, so the compiler would accept either member in
    // either body. Take care to keep getter and member names paired when adding an event that
    // reuses a type.
    std::shared_ptr<CastleInfo> GetFruitData() const { return FruitData; }
    std::shared_ptr<SeabedInfo> GetSeabedData() const { return SeabedData; }
    std::shared_ptr<HalloweenInfo> GetHalloweenData() const { return HalloweenData; }
    std::shared_ptr<TreasureInfo> GetTreasureData() const { return TreasureData; }
    std::shared_ptr<FindInfo> GetFindData() const { return FindData; }
    std::shared_ptr<AnnaInfo> GetAnnaData() const { return AnnaData; }
    std::shared_ptr<HalloweenInfo> GetThanksgivingData() const { return ThanksgivingData; }
    std::shared_ptr<ChristmasTreeInfo> GetChristmasTreeData() const { return ChristmasTreeData; }
    std::shared_ptr<MonopolyInfo> GetMonopolyData() const { return MonopolyData; }
    std::shared_ptr<FindInfo> GetDoubleStoreData() const { return DoubleStoreData; }
    std::shared_ptr<TripleInfo> GetTripleData() const { return TripleData; }
    std::shared_ptr<DifferentInfo> GetDifferentData() const { return DifferentData; }
    std::shared_ptr<BlindboxInfo> GetBlindboxData() const { return BlindboxData; }
    std::shared_ptr<SeekGoodsInfo> GetSeekGoodsData() const { return SeekGoodsData; }
    std::shared_ptr<BlindboxInfo> GetPiggyDiamondData() const { return PiggyDiamondData; }
    std::shared_ptr<TripleInfo> GetTreasuremapData() const { return TreasuremapData; }
    std::shared_ptr<TreasureInfo> GetDrawData() const { return DrawData; }
    std::shared_ptr<BaileyInfo> GetSportsData() const { return SportsData; }
    std::shared_ptr<IllustratedInfo> GetIllustratedData() const { return IllustratedData; }
    std::shared_ptr<FeierPassInfo> GetMagicData() const { return MagicData; }
    std::shared_ptr<SeabedInfo> GetRacingData() const { return RacingData; }
    std::shared_ptr<SeabedInfo> GetSandData() const { return SandData; }
    std::shared_ptr<TripleInfo> GetScrewData() const { return ScrewData; }
    std::shared_ptr<HalloweenInfo> GetBalloonData() const { return BalloonData; }
    std::shared_ptr<FishingInfo> GetFishingData() const { return FishingData; }
    // The copy is taken without a lock, so a caller on another thread would need outside
    // synchronization against an assignment to the member.
    std::shared_ptr<GardenInfo> GetGardenData() const { return GardenData; }
    std::shared_ptr<GardenInfo> GetMazeData() const { return MazeData; }
    std::shared_ptr<CakeInfo> GetCakeData() const { return CakeData; }
    std::shared_ptr<CatchGooseInfo> GetCatchGooseData() const { return CatchGooseData; }
    std::shared_ptr<BaileyInfo> GetChallengeData() const { return ChallengeData; }
    std::shared_ptr<GardenInfo> GetBinggoData() const { return BinggoData; }
    std::shared_ptr<GardenInfo> GetSearchData() const { return SearchData; }
    std::shared_ptr<GardenInfo> GetBabyData() const { return BabyData; }
    std::shared_ptr<CakeInfo> GetJigsawData() const { return JigsawData; }
    std::shared_ptr<GardenInfo> GetPinballData() const { return PinballData; }
    std::shared_ptr<GardenInfo> GetAliceData() const { return AliceData; }
    std::shared_ptr<GardenInfo> GetArchaeologyData() const { return ArchaeologyData; }
    std::shared_ptr<GardenInfo> GetFortuneData() const { return FortuneData; }
    std::shared_ptr<GardenInfo> GetWizardData() const { return WizardData; }
    std::shared_ptr<GardenInfo> GetEasterData() const { return EasterData; }
    std::shared_ptr<CakeInfo> GetFarmData() const { return FarmData; }
    std::shared_ptr<CakeInfo> GetDinosaurData() const { return DinosaurData; }
    std::shared_ptr<TripleInfo> GetLoongData() const { return LoongData; }
    // A new event needs both a member with a make_shared initializer and a getter; without the
    // initializer the getter would return null until the first assignment.
    std::shared_ptr<TripleInfo> GetDressData() const { return DressData; }
};

}  // namespace game
