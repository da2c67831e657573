/*
 * Pays rewards through the four UtilTools variants and checks two outcomes: what changes in the
 * player record and which route hooks are called. SetUp installs a new record, connects the routes
 * and stubs the item table; TearDown puts the saved routes and table back, since UtilTools is
 * shared between tests. Tests that call Record swap the routes for hooks that append a line to
 * calls_, so order and arguments are compared as one string. The others run on the connected
 * routes and look at the record, the log or the director.
 */
#include "core/RewardDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameMgr.h"
#include "game/RewardWiring.h"
#include "core/Activity.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using engine::Vec3;
using T = CommodityType;

// This order is also the column order of the arrays in the case tables and the number that Pay
// switches on.
constexpr int kVariants = 4;  // GetReward, GetRewardCurrency, GetRewardNoAnimation, GetRewardAnimation
// The two points differ, so a flight with start and target swapped fails the checks in the
// ItemBezier hook.
const Vec3 kFrom{10, 20, 0};
const Vec3 kChest{5, 6, 0};

std::string Flag(bool b) { return b ? "1" : "0"; }

// Counts copies instead of testing for presence, so a thing stored twice reads as 2 and fails
// where 1 is expected.
template <class V>
int Holds(const std::vector<V>& list, const V& value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

class RewardDispatcherTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        Fresh();
        UtilTools& util = UtilTools::getInstance();
        // Must be taken before InstallSubsystems, so that the copy holds the routes as they were
        // before this test.
        savedRoutes_ = util.rewardRoutes;
        // The kinds an event owns come with its module; its routes each test sets as it needs.
        InstallSubsystems();
        // Goes back to the routes from before the install, then connects only those of the
        // composition floor. The test for owners that are not installed depends on the event
        // routes being absent here.
        util.rewardRoutes = savedRoutes_;
        // As in the game: the owners above the core are connected on the composition floor.
        ConnectRewardRoutes(util.rewardRoutes);
        savedRows_ = util.MergeItemInfo;
        row_.Id = 101;
        row_.Icon = "icon/101";
        // The table knows one row, 101, and gives null for any other id, which is how item 999
        // comes to have no row. The lambda points into the fixture, so it must not stay in
        // UtilTools after the test; TearDown replaces it.
        util.MergeItemInfo = [this](int id) { return id == row_.Id ? &row_ : nullptr; };
    }
    void TearDown() override {
        UtilTools& util = UtilTools::getInstance();
        util.rewardRoutes = savedRoutes_;
        util.MergeItemInfo = savedRows_;
        testing_support::ResetEngine();
        PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    static void Fresh() { PlayerDataManager::SetPlayerData(std::make_shared<PlayerData>()); }
    static PlayerData& Player() { return PlayerDataManager::playerData(); }

    // Every hook writes what it was asked into calls_; flights credit at once, as the real ones do.
    void Record() {
        RewardRoutes& r = UtilTools::getInstance().rewardRoutes;
        // The digits follow the parameter order: "gold 50 1001" means v 50, a true, rv false, p
        // false and u true.
        r.ChangeGold = [this](int v, bool a, bool rv, bool p, bool u) {
            Log("gold " + std::to_string(v) + " " + Flag(a) + Flag(rv) + Flag(p) + Flag(u));
        };
        r.ChangeDiamond = [this](int v, bool u) { Log("diamond " + std::to_string(v) + " " + Flag(u)); };
        r.ChangeEnergy = [this](int v, bool up, bool u) { Log("energy " + std::to_string(v) + " " + Flag(up) + Flag(u)); };
        r.ChangeActivityEnergy = [this](int v, bool up, bool u) {
            Log("event energy " + std::to_string(v) + " " + Flag(up) + Flag(u));
        };
        r.EventTips[Id(Activity::Illustrated)] = [this] { Log("album tip"); };
        // The callback runs inside the hook, after the line is logged, so a flight is listed
        // before the credit it causes. A flight without a callback is accepted.
        r.IconBezier = [this](Vec3 p, int type, int num, RewardRoutes::Callback call) {
            EXPECT_EQ(p, kFrom);
            Log("fly " + std::to_string(type) + " x" + std::to_string(num));
            if (call) call();
        };
        r.ItemBezier = [this](Vec3 p1, Vec3 p2, std::string sprite, float scale, float time, bool effect, float delay) {
            EXPECT_EQ(p1, kFrom);
            EXPECT_EQ(p2, kChest);
            std::ostringstream line;
            // A stream writes the floats in short form, 0.4 where std::to_string would give
            // 0.400000, and the bool as 1 or 0.
            line << "item " << sprite << " " << scale << " " << time << " " << effect << " " << delay;
            Log(line.str());
        };
        r.ShowText = [this](int row) { Log("toast " + std::to_string(row)); };
        // The callback is only noted, not run. "panel 18 5:6005:2" is row 18 with one item of type
        // 5, id 6005 and count 2, and the missing "call" says that no callback came with it.
        r.ShowGetPiecePanel = [this](std::vector<CommodityItem> list, RewardRoutes::Callback call, int row) {
            std::string line = "panel " + std::to_string(row) + (call ? " call" : "");
            for (const auto& i : list)
                line += " " + std::to_string(static_cast<int>(i.Type)) + ":" + std::to_string(i.ItemId) + ":" +
                        std::to_string(i.Count);
            Log(line);
        };
        // Supplies the target that the ItemBezier hook expects as its second point.
        r.BackTargetPosition = [] { return kChest; };
        r.ChestIconInit = [this] { Log("chest icon"); };
        r.SetNewlyBuild = [this](int id) { Log("newly built " + std::to_string(id)); };
        r.EventCounters[Id(Activity::Halloween)] = [this](int c, bool) { Log("halloween " + std::to_string(c)); };
        r.EventCounters[Id(Activity::ThanksGiving)] = [this](int c, bool) { Log("thanksgiving " + std::to_string(c)); };
        r.EventCounters[Id(Activity::Binggo)] = [this](int v, bool buy) { Log("binggo " + std::to_string(v) + " " + Flag(buy)); };
    }
    void Log(std::string line) { calls_.push_back(std::move(line)); }
    // Joins the lines with " | ". With nothing logged the result is empty, which is how a test
    // states that no hook ran.
    std::string Calls() const {
        std::string all;
        for (const auto& c : calls_) all += (all.empty() ? "" : " | ") + c;
        return all;
    }

    // Pays through one of the four variants, by number (0 GetReward ... 3 GetRewardAnimation).
    static void Pay(int variant, const CommodityItem& info, int index = 0) {
        const UtilTools& util = UtilTools::getInstance();
        // Variant 2 takes neither a start point nor an index, so index has no effect there.
        // Variant 3 is reached through default, as is any number outside 0 to 2.
        switch (variant) {
            case 0: return util.GetReward(kFrom, info, index);
            case 1: return util.GetRewardCurrency(kFrom, info, index);
            case 2: return util.GetRewardNoAnimation(info);
            default: return util.GetRewardAnimation(kFrom, info, index);
        }
    }

    std::vector<std::string> calls_;
    RewardRoutes savedRoutes_;
    std::function<const MergeItemInfoExcelItem*(int)> savedRows_;
    MergeItemInfoExcelItem row_;
};

TEST_F(RewardDispatcherTest, CurrenciesGoThroughTheHudWithEachVariantsFlags) {
    Record();
    struct Case {
        CommodityItem info;
        std::array<const char*, kVariants> calls;
    };
    // The last column flies the full count but credits 0: 50 gold gives "fly 21 x50" and then
    // "gold 0 1000". Only the third column has no flight, and only there is the last flag 1.
    const Case cases[] = {
        {{T::Gold, 0, 50},
         {"fly 21 x50 | gold 50 1000", "fly 21 x50 | gold 50 1000", "gold 50 1001", "fly 21 x50 | gold 0 1000"}},
        {{T::Diamond, 0, 5},
         {"fly 22 x5 | diamond 5 0", "fly 22 x5 | diamond 5 0", "diamond 5 1", "fly 22 x5 | diamond 0 0"}},
        {{T::Energy, 0, 30},
         {"fly 23 x30 | energy 30 10", "fly 23 x30 | energy 30 10", "energy 30 11", "fly 23 x30 | energy 0 10"}},
        {{T::AliceEnergy, 0, 8},
         {"fly 61 x8 | event energy 8 10", "fly 61 x8 | event energy 8 10", "event energy 8 11",
          "fly 61 x8 | event energy 0 10"}},
    };
    for (const Case& c : cases)
        for (int v = 0; v < kVariants; ++v) {
            calls_.clear();
            Pay(v, c.info);
            EXPECT_EQ(Calls(), c.calls[static_cast<size_t>(v)]) << "kind " << static_cast<int>(c.info.Type) << " variant " << v;
        }
}

TEST_F(RewardDispatcherTest, BoardItemsGoIntoTheChestAndFlyStaggeredByIndexAndCopy) {
    Record();
    struct Case {
        int variant;
        int chest;
        const char* calls;
    };
    // Only variant 0 both fills the chest and flies. Variants 1 and 2 fill it without a flight,
    // and variant 3 flies without adding anything, so it calls no chest icon hook either.
    const Case cases[] = {
        {0, 3,
         "chest icon | item icon/101 1 0.4 1 0.2 | chest icon | item icon/101 1 0.4 1 0.3 | chest icon | item icon/101 1 0.4 1 0.4"},
        {1, 3, "chest icon | chest icon | chest icon"},
        {2, 3, "chest icon | chest icon | chest icon"},
        {3, 0, "item icon/101 1 0.4 1 0.2 | item icon/101 1 0.4 1 0.3 | item icon/101 1 0.4 1 0.4"},
    };
    for (const Case& c : cases) {
        // Each variant needs an empty chest, or the items of the one before would be counted
        // again.
        Fresh();
        calls_.clear();
        // Index 2 and three copies give delays of 0.2, 0.3 and 0.4: a tenth for each step of index
        // plus copy, with copies counted from 0.
        Pay(c.variant, {T::Piece, 101, 3}, 2);
        EXPECT_EQ(Calls(), c.calls) << "variant " << c.variant;
        // The chest holds one entry per copy, not an id with a count, so three copies are {101,
        // 101, 101}.
        EXPECT_EQ(Player().ChestData, std::vector<int>(static_cast<size_t>(c.chest), 101)) << "variant " << c.variant;
    }
}

TEST_F(RewardDispatcherTest, ABoardItemWithoutATableRowIsStillPaidButDoesNotFly) {
    Record();
    testing_support::LogCapture log;
    UtilTools::getInstance().GetReward(kFrom, {T::Piece, 999, 2}, 0);
    EXPECT_EQ(Player().ChestData, (std::vector<int>{999, 999}));
    // The chest icon hook runs once per copy even here; only the flights are dropped, as there is
    // no row to take a sprite from.
    EXPECT_EQ(Calls(), "chest icon | chest icon");
    EXPECT_TRUE(log.Saw("no merge item row for 999"));
}

// Kinds that change the player's collections and counters: what each variant adds, and the
// hooks it calls (toasts only with flights).
TEST_F(RewardDispatcherTest, OtherKindsLandWhereTheirTableSaysForEachVariant) {
    Record();
    using Read = std::function<int(PlayerData&)>;
    // The read function picks the one number a kind should change, and added is the expected
    // difference for each variant.
    struct Case {
        CommodityItem info;
        Read read;
        std::array<int, kVariants> added;
        std::array<const char*, kVariants> calls;
    };
    // For kinds that are handed to a hook and checked by its log line instead of a number in the
    // record.
    const Read none = [](PlayerData&) { return 0; };
    // The last column adds nothing and calls nothing in any row. Most counters are paid by the
    // first three variants, but Snowball is skipped by GetReward, and Sieve and Color are paid by
    // GetRewardNoAnimation alone. For Camera, ItemId counts from 1, so camera 2 is entry 1 of
    // LotteryList.
    const Case cases[] = {
        {{T::Snowball, 0, 4}, [](PlayerData& p) { return p.MonopolyData->Snowball; }, {0, 4, 4, 0}, {"", "", "", ""}},
        {{T::Sieve, 0, 4}, [](PlayerData& p) { return p.MonopolyData->Sieve; }, {0, 0, 4, 0}, {"", "", "", ""}},
        {{T::Color, 0, 4}, [](PlayerData& p) { return p.DrawData->Count; }, {0, 0, 4, 0}, {"", "", "", ""}},
        {{T::Star, 0, 4}, [](PlayerData& p) { return p.IllustratedData->Star; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Darts, 0, 4}, [](PlayerData& p) { return p.BalloonData->DartsCount; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Search, 0, 4}, [](PlayerData& p) { return p.SearchData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Baby, 0, 4}, [](PlayerData& p) { return p.BabyData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Pinball, 0, 4}, [](PlayerData& p) { return p.PinballData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Alice, 0, 4}, [](PlayerData& p) { return p.AliceData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Fortune, 0, 4}, [](PlayerData& p) { return p.FortuneData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Wizard, 0, 4}, [](PlayerData& p) { return p.WizardData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Easter, 0, 4}, [](PlayerData& p) { return p.EasterData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        {{T::Scythe, 0, 4}, [](PlayerData& p) { return p.FarmData->Count; }, {4, 4, 4, 0}, {"", "", "", ""}},
        // A camera adds one to its kind whatever the count.
        {{T::Camera, 2, 5}, [](PlayerData& p) { return p.IllustratedData->LotteryList[1]; }, {1, 1, 1, 0},
         {"toast 601", "toast 601", "", ""}},
        {{T::Character, static_cast<int>(CharacterType::Esme), 2},
         [](PlayerData& p) {
             // ItemId carries the character type and Count the skin, so a count of 2 means skin 2
             // owned once, not two skins. With no Esme record yet the sum is 0.
             int owned = 0;
             for (const auto& c : p.CharacterDataList) owned += c.Type == CharacterType::Esme ? Holds(c.GetList, 2) : 0;
             return owned;
         },
         {1, 1, 1, 0}, {"toast 602", "toast 602", "", ""}},
        {{T::Avatar, 7, 0}, [](PlayerData& p) { return Holds(p.SettingData->GetHead, 7); }, {1, 1, 1, 0},
         {"toast 603", "toast 603", "", ""}},
        {{T::Frame, 7, 0}, [](PlayerData& p) { return Holds(p.SettingData->GetFrame, 7); }, {1, 1, 1, 0},
         {"toast 604", "toast 604", "", ""}},
        {{T::Card, 3, 5}, [](PlayerData& p) { return Holds(p.IllustratedData->NewList, std::string("3_5")); },
         {1, 1, 1, 0}, {"album tip", "album tip", "album tip", ""}},
        {{T::Build, 6005, 2},
         [](PlayerData& p) {
             // Count is the skin number here as well. A building without a record reads as 0, so
             // the payment has to make the record for the difference to become 1.
             int owned = 0;
             for (const auto& b : p.BuildList) owned += b.ItemId == 6005 ? Holds(b.GetList, 2) : 0;
             return owned;
         },
         {1, 1, 1, 0}, {"newly built 6005 | panel 18 5:6005:2", "newly built 6005", "newly built 6005", ""}},
        {{T::Halloween, 0, 4}, none, {0, 0, 0, 0}, {"halloween 4", "halloween 4", "halloween 4", ""}},
        {{T::ThanksGiving, 0, 4}, none, {0, 0, 0, 0}, {"thanksgiving 4", "thanksgiving 4", "thanksgiving 4", ""}},
        {{T::Ball, 0, 4}, none, {0, 0, 0, 0}, {"binggo 4 1", "binggo 4 1", "binggo 4 1", ""}},
    };
    for (const Case& c : cases)
        for (int v = 0; v < kVariants; ++v) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.info.Type)) + " variant " + std::to_string(v));
            // Every variant starts from a new record, because ownership left by the one before
            // would change the result: an avatar already owned is not added again and shows no
            // toast.
            Fresh();
            calls_.clear();
            // Taking the difference keeps the table free of the record's starting values, which
            // need not be 0.
            const int before = c.read(Player());
            Pay(v, c.info);
            EXPECT_EQ(c.read(Player()) - before, c.added[static_cast<size_t>(v)]);
            EXPECT_EQ(Calls(), c.calls[static_cast<size_t>(v)]);
        }
}

TEST_F(RewardDispatcherTest, KindsThatPayNothingAndUnknownKindsLeaveTheRecordAsItWas) {
    Record();
    testing_support::LogCapture log;
    // Comparing the whole record as text catches a change in whichever field it writes out, not
    // just in one expected place.
    const std::string before = Player().ToString();
    // The named kinds are accepted and do nothing. The last two are plain numbers cast to the
    // enum, and 36 is the one whose log line is checked.
    for (const T kind : {T::Network, T::Castle, T::Fruit, T::Magnifier, T::Battery, T::Slots, T::Hammer, T::Scissors,
                         T::Shovel, static_cast<T>(36), static_cast<T>(-1)})
        for (int v = 0; v < kVariants; ++v) Pay(v, {kind, 1, 5});
    EXPECT_EQ(Player().ToString(), before);
    EXPECT_EQ(Calls(), "");
    EXPECT_TRUE(log.Saw("unknown reward kind 36"));
}

TEST_F(RewardDispatcherTest, OwnedThingsAndCardsRepeatAsTheirTableSays) {
    Record();
    const UtilTools& util = UtilTools::getInstance();
    for (int i = 0; i < 2; ++i) {
        util.GetReward(kFrom, {T::Avatar, 7, 0}, 0);
        util.GetReward(kFrom, {T::Card, 3, 5}, 0);
    }
    EXPECT_EQ(Player().SettingData->GetHead, std::vector<int>{7});
    // GetList keeps every copy of a card while NewList names it once. The entry "3_5" is built
    // from ItemId 3 and Count 5, so Count is not a number of cards.
    EXPECT_EQ(Player().IllustratedData->GetList, (std::vector<std::string>{"3_5", "3_5"}));
    EXPECT_EQ(Player().IllustratedData->NewList, std::vector<std::string>{"3_5"});
    EXPECT_EQ(Calls(), "toast 603 | album tip | album tip") << "an avatar already owned shows no toast";
}

TEST_F(RewardDispatcherTest, BadRewardIdsPayNothingAndOverflowStopsAtTheEdge) {
    Record();
    testing_support::LogCapture log;
    const UtilTools& util = UtilTools::getInstance();
    // LotteryList has three entries, numbered from 1, so 0 and 4 lie just outside on either side
    // and -3 well below.
    for (const int camera : {0, 4, -3}) util.GetReward(kFrom, {T::Camera, camera, 1}, 0);
    EXPECT_EQ(Player().IllustratedData->LotteryList, (std::vector<int>{0, 0, 0}));
    util.GetReward(kFrom, {T::Character, 99, 1}, 0);
    EXPECT_TRUE(Player().CharacterDataList.empty());
    EXPECT_EQ(Calls(), "") << "no toast for what was not given";
    EXPECT_TRUE(log.Saw("album camera 4"));
    EXPECT_TRUE(log.Saw("no town character of type 99"));

    // One below the maximum plus 5 does not fit in an int, so the sum has to stop at the maximum
    // instead of wrapping round.
    Player().IllustratedData->Star = std::numeric_limits<int>::max() - 1;
    util.GetRewardNoAnimation({T::Star, 0, 5});
    EXPECT_EQ(Player().IllustratedData->Star, std::numeric_limits<int>::max());
}

TEST_F(RewardDispatcherTest, AListIsPaidSilentlyInOrder) {
    Record();
    const UtilTools& util = UtilTools::getInstance();
    util.GetRewardList({});
    EXPECT_EQ(Calls(), "");
    util.GetRewardList({{T::Sieve, 0, 2}, {T::Gold, 0, 10}, {T::Piece, 101, 1}, {T::Avatar, 3, 0}});
    // Gold shows the flags of GetRewardNoAnimation, and the Sieve is paid too, which in the table
    // above only that variant does. Sieve and avatar call no hook, so just two lines appear, in
    // list order.
    EXPECT_EQ(Calls(), "gold 10 1001 | chest icon");
    // Measured from a default MonopolyData, so the test holds whatever Sieve starts at.
    EXPECT_EQ(Player().MonopolyData->Sieve, MonopolyData{}.Sieve + 2);
    EXPECT_EQ(Player().ChestData, std::vector<int>{101});
    EXPECT_EQ(Player().SettingData->GetHead, std::vector<int>{3});
}

// The shipped routes, with no HUD, panel manager or flights in the scene.
TEST_F(RewardDispatcherTest, WithoutAHudCurrenciesStillLandOnceInTheRecord) {
    const UtilTools& util = UtilTools::getInstance();
    // A default record like the one Fresh installs, so the differences below are exactly what was
    // paid.
    const PlayerData start;
    util.GetRewardNoAnimation({T::Gold, 0, 50});
    // This variant credits 0, so after two payments of 50 the gold has risen by 50, not 100.
    util.GetRewardAnimation(kFrom, {T::Gold, 0, 50}, 0);
    util.GetReward(kFrom, {T::Diamond, 0, 5}, 0);
    util.GetRewardCurrency(kFrom, {T::Energy, 0, 30}, 0);
    EXPECT_EQ(Player().Gold, start.Gold + 50);
    EXPECT_EQ(Player().Diamond, start.Diamond + 5);
    EXPECT_EQ(Player().Energy, start.Energy + 30);
}

TEST_F(RewardDispatcherTest, KindsWhoseOwnerIsNotInstalledLogAndChangeNothing) {
    testing_support::LogCapture log;
    const std::string before = Player().ToString();
    const UtilTools& util = UtilTools::getInstance();
    util.GetRewardNoAnimation({T::AliceEnergy, 0, 8});
    util.GetRewardNoAnimation({T::Halloween, 0, 4});
    util.GetRewardNoAnimation({T::ThanksGiving, 0, 4});
    util.GetRewardNoAnimation({T::Ball, 0, 4});
    // A payment whose owner is absent is dropped with a log line; it is not kept in the record for
    // later.
    EXPECT_EQ(Player().ToString(), before);
    for (const char* owner : {"event energy", "1007", "1011", "1035"})
        EXPECT_TRUE(log.Contains(owner)) << owner;
}

TEST_F(RewardDispatcherTest, ABuildingSkinIsOwnedAndShownOnlyOnceTheStoryHasBuiltIt) {
    // With the story at 6003, building 6001 counts as built and 6005 does not.
    RecordOf(Player().MissionData).MissionId = 6003;
    // Building 6001 starts with look 0 both owned and in use; the other buildings in the cases
    // have no record yet.
    Player().BuildList.push_back({6001, 0, {0}});
    struct Case {
        int building, skin, useId;
        std::vector<int> owned;
    };
    const Case cases[] = {
        {6001, 2, 2, {0, 2}},  // built: the skin is put on
        {6001, 2, 2, {0, 2}},  // again: owned once
        {6005, 1, 0, {0, 1}},  // not built yet: owned, default look kept; its record is made
        {8002, 3, 3, {0, 3}},  // decorations show at once
    };
    const UtilTools& util = UtilTools::getInstance();
    // The cases share one record and run in order: the second row needs the skin given by the
    // first. A record made by a payment starts with look 0 owned, hence {0, 1} for 6005.
    for (const Case& c : cases) {
        util.GetRewardNoAnimation({T::Build, c.building, c.skin});
        const auto& list = Player().BuildList;
        const auto it = std::find_if(list.begin(), list.end(), [&](const BuildData& b) { return b.ItemId == c.building; });
        // Stops the test before it would dereference the end iterator.
        ASSERT_NE(it, list.end()) << c.building;
        EXPECT_EQ(it->UseId, c.useId) << c.building;
        EXPECT_EQ(it->GetList, c.owned) << c.building;
    }
}

TEST_F(RewardDispatcherTest, ABuildingSkinMarksTheBuildingForTheDirectorOnce) {
    engine::Node* node = engine::Node::Create(GameMgr::kClassName);
    // Record is not called in this test, so it is the connected route, not a hook, that has to
    // reach this director.
    GameMgr* director = node->AddComponent<GameMgr>();
    const UtilTools& util = UtilTools::getInstance();
    util.GetRewardNoAnimation({T::Build, 6001, 1});
    util.GetRewardNoAnimation({T::Build, 6002, 1});
    util.GetRewardNoAnimation({T::Build, 6001, 2});
    // Building 6001 is paid twice with different skins but listed once, at the place of its first
    // payment.
    EXPECT_EQ(director->NewlyBuild, (std::vector<int>{6001, 6002}));
}

TEST_F(RewardDispatcherTest, ACharacterSkinMakesTheMissingRecordAndIsOwnedOnce) {
    const UtilTools& util = UtilTools::getInstance();
    util.GetRewardNoAnimation({T::Character, static_cast<int>(CharacterType::Jacob), 3});
    util.GetRewardNoAnimation({T::Character, static_cast<int>(CharacterType::Jacob), 3});
    // The second payment must find the record made by the first. The assert also keeps front()
    // from being called on an empty list.
    ASSERT_EQ(Player().CharacterDataList.size(), 1u);
    const CharacterData& jacob = Player().CharacterDataList.front();
    EXPECT_EQ(jacob.Type, CharacterType::Jacob);
    EXPECT_EQ(jacob.UseId, 0) << "the skin is owned, not put on";
    // A new record already owns skin 0, and the repeated skin 3 is not added again.
    EXPECT_EQ(jacob.GetList, (std::vector<int>{0, 3}));
    EXPECT_EQ(Stored(PlayerDataManager::savekey), "") << "the caller saves, not the dispatcher";
}

}  // namespace
}  // namespace game
