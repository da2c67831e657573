/*
 * Checks freshly built player records through their own Fields function, which hands each key and
 * value to a visitor. Small visitors collect keys, walk the nested records or pick out two flags,
 * so members are listed by hand only where their order or their default is the thing being
 * checked. Fields is called on plain objects, with no save text involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/data/PlayerData.h"

namespace game {
namespace {

// A type counts as a record if its Fields can be called with a visitor. The function pointer is
// only a probe: its int parameter does not limit records to int fields, as just the call is
// checked.
template <class T>
concept Record = requires(T t, void (*v)(const char*, int&)) { t.Fields(v); };

template <class T>
struct IsVector : std::false_type {};
// Matches vectors with the default allocator; any other container counts as a plain value and is
// not looked into.
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

struct KeyCollector {
    // Keeps the visiting order and any repeats, which the order test and the search for repeated
    // keys depend on.
    std::vector<std::string> keys;
    template <class T>
    void operator()(const char* key, T&) { keys.push_back(key); }
};

template <Record T>
std::vector<std::string> KeysOf(T record) {
    KeyCollector collector;
    record.Fields(collector);
    return collector.keys;
}

// Walks a fresh record tree: every key once per record, every nested record made.
struct TreeChecker {
    // The place reached so far, such as "PlayerData.PieceDataList[]", so that a failure deep in
    // the tree can be found.
    std::string path;

    template <class T>
    void operator()(const char* key, T& value) {
        const std::string at = path + "." + key;
        // The three branches take a nested record, a pointer to one, and a list, in that order.
        // Values of other types end the walk.
        if constexpr (Record<T>) {
            Check(value, at);
        } else if constexpr (requires { typename T::element_type; }) {
            // The ASSERT leaves only this call, so a null pointer is not followed and the walk
            // goes on with the next key.
            ASSERT_NE(value, nullptr) << at << " must start as a new record";
            Check(*value, at);
        } else if constexpr (IsVector<T>::value) {
            // A fresh list may be empty, so a newly made entry is checked in place of a stored
            // one.
            if constexpr (Record<typename T::value_type>) Check(typename T::value_type{}, at + "[]");
        }
    }

    // Takes a copy, so a temporary can be passed although Fields needs an object it can change.
    // The walk ends because the types do end: a record holding a list of its own type would make
    // it recurse without limit.
    template <Record T>
    static void Check(T record, const std::string& at) {
        std::set<std::string> seen;
        for (const auto& key : KeysOf(record))
            EXPECT_TRUE(seen.insert(key).second) << at << " visits " << key << " twice";
        TreeChecker child{at};
        record.Fields(child);
    }
};

struct StartEndReader {
    // Must come to 2. Without this count a record with a missing or renamed flag would pass, since
    // allTrue starts true.
    int found = 0;
    bool allTrue = true;
    template <class T>
    void operator()(const char* key, T& value) {
        // Decided at compile time, because the body must compile for every field type and a string
        // or a list cannot be combined with a bool.
        if constexpr (std::is_same_v<T, bool>) {
            if (std::string(key) == "IsStart" || std::string(key) == "IsEnd") {
                ++found;
                allTrue = allTrue && value;
            }
        }
    }
};

// Makes one fresh record per listed type and checks them in turn. The printed type name has the
// compiler's own form.
template <Record... T>
void ExpectFreshStartAndEnd() {
    auto check = []<class R>(R record) {
        StartEndReader reader;
        record.Fields(reader);
        EXPECT_EQ(reader.found, 2) << typeid(R).name();
        EXPECT_TRUE(reader.allTrue) << typeid(R).name();
    };
    (check(T{}), ...);
}

TEST(PlayerDataFields, KeysFollowTheSaveOrder) {
    const std::vector<std::string> expected = {
        "UserLoginSave", "Gold", "Diamond", "Level",
        "Exp", "Energy", "Life", "ActivityEnergy",
        "ActivityEnergyRecoveryTime", "IsOldPlayer", "IsPaidPlayers", "EnergyRecoveryTime",
        "OutLineCount", "VideoCount", "RefreshTime", "SpendDiamond",
        "LifeRecoveryTime", "LanguageType", "IsBackLanguage", "AutoSeekCount",
        "EvaluateCount", "InfiniteEnergyTime", "RandomSeekGoodsDataPoint", "IsOutputLevelIncreased",
        "RandomSeekGoodsDataCode", "AnnaPickTime", "UnlimitedTime", "CompleteTaskTime",
        "IsUnlimited", "PieceDataList", "CharacterDataList", "OperateData",
        "TaskData", "ChestData", "KnapsackData", "PieceTypeData",
        "StoreData", "NotEnoughEnergyPanelData", "SettingData", "NoviceTime",
        "PlayGameTime", "InterstitialData", "SpecialTaskData", "MissionData",
        "BuildList", "SeekItemData", "IllustratedData", "IllustratedSeasonData",
        "FeierPassData", "CastleData", "SailboatData", "BaileyData",
        "FruitData", "SeabedData", "HalloweenData", "TreasureData",
        "FindData", "AnnaData", "ThanksGivingData", "ChristmasTreeData",
        "MonopolyData", "DoubleStoreData", "TripleData", "DifferentData",
        "BlindboxData", "SeekGoodsData", "DrizoData", "PeakData",
        "LimitedPickData", "StrengthPackData", "PiggyDiamondData", "TreasuremapData",
        "DrawData", "SportsData", "DownloadAssetBundleList", "MagicData",
        "RacingData", "SandData", "ScrewData", "BalloonData",
        "FishingData", "GardenData", "MazeData", "CakeData",
        "CatchGooseData", "ChallengeData", "BinggoData", "SearchData",
        "BabyData", "JigsawData", "PinballData", "PushingData",
        "AliceData", "ArchaeologyData", "FortuneData", "WizardData",
        "SignData", "EasterData", "FarmData", "DinosaurData",
        "LoongData", "DressData", "TaskLimitedData"};
    // Guards the hand-written list itself. A new field in PlayerData needs its key at the matching
    // place above and a higher count here.
    ASSERT_EQ(expected.size(), 103u);
    EXPECT_EQ(KeysOf(PlayerData{}), expected);
}

TEST(PlayerDataFields, FreshTreeHasEveryNestedRecordAndNoRepeatedKey) {
    TreeChecker::Check(PlayerData{}, "PlayerData");
}

TEST(PlayerDataFields, EveryEventRecordStartsAndEndsTrue) {
    // The types are listed by hand, so a new event record is checked only once it is added here.
    ExpectFreshStartAndEnd<FeierPassData, PiggyDiamondData, CastleData, SailboatData, BaileyData, SeabedData,
                           HalloweenData, TreasureData, FindData, AnnaData, ChristmasTreeData, MonopolyData,
                           TripleData, DifferentData, BlindboxData, SeekGoodsData, PeakData, TreasuremapData,
                           DrawData, SportsData, MagicData, RacingData, SandData, ScrewData, BalloonData,
                           FishingData, GardenData, MazeData, CakeData, CatchGooseData, ChallengeData, BinggoData,
                           BabyData, PinballData, AliceData, ArchaeologyData, FortuneData, FarmData, DinosaurData,
                           LoongData, DressData, IllustratedSeasonData>();
}

TEST(PlayerDataFields, NewPlayerDefaults) {
    const PlayerData p;
    EXPECT_EQ(p.Diamond, 200);
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.Life, 5);
    EXPECT_EQ(p.ActivityEnergy, 50);
    // A save without this key therefore counts as an old player's; a first start of the game sets
    // it to false.
    EXPECT_TRUE(p.IsOldPlayer);
    EXPECT_TRUE(p.IsBackLanguage);
    EXPECT_EQ(p.AutoSeekCount, -1);
    EXPECT_EQ(p.EvaluateCount, 6);
    EXPECT_EQ(p.CompleteTaskTime, -1);
    EXPECT_EQ(p.SettingData->Name, "Clerk");
    EXPECT_EQ(p.KnapsackData->Count, 5);

    // These defaults also apply to list entries whose stored text leaves a key out.
    const PieceData piece;
    EXPECT_EQ(piece.Index, -1);
    EXPECT_EQ(piece.BoxIndex, 1);
    EXPECT_EQ(piece.Time, -1);
    EXPECT_EQ(piece.TargetTime, -1);
    EXPECT_EQ(piece.Status, PieceState::Normal);
}

TEST(PlayerDataFields, OneTimeFlagsStartTrueButTwo) {
    UserOperateData flags;
    std::vector<std::string> clear;
    int count = 0;
    // Takes only bool values, so this test compiles only as long as every field of UserOperateData
    // is a bool.
    auto reader = [&](const char* key, bool& value) {
        ++count;
        if (!value) clear.push_back(key);
    };
    flags.Fields(reader);
    // A new flag must raise this number, and one that starts false must also be named below, in
    // visiting order.
    EXPECT_EQ(count, 118);
    EXPECT_EQ(clear, (std::vector<std::string>{"firstNotEnoughEnergyPanel", "firstEventFb"}));
}

TEST(PlayerDataFields, SharedRecordTypesHoldSeparateRecords) {
    PlayerData p;
    // Changes two members and reads three others: a record shared between members would show the 7
    // or the 3 there.
    p.FruitData->Count = 7;
    p.WizardData->Count = 3;
    EXPECT_EQ(p.CastleData->Count, 0);
    EXPECT_EQ(p.AliceData->Count, 0);
    EXPECT_EQ(p.EasterData->Count, 0);
}

}  // namespace
}  // namespace game
