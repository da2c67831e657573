/*
 * Checks the season's shipped content without playing it: the pass track and the sign-in rewards
 * against the item table, the language rows, and the assets against the part tables of the panels
 * that use them. The fixture starts the game services and loads its own copy of the tables from
 * the asset folder, and the tests only read from it. Failures name the level, day, row or path, so
 * a broken entry can be found in the data directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "store/season/FeierPassConfigs.h"
#include "store/season/FeierPassInfoPanel.h"
#include "store/season/FeierPassItem.h"
#include "store/season/FeierPassPanel.h"
#include "store/season/FeierPassRewardPanel.h"
#include "store/season/FeierPassTaskItem.h"
#include "store/season/SignConfigs.h"
#include "store/season/SignPanel.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"
#include "support/LogCapture.h"

namespace {

using game::CommodityItem;
using game::CommodityType;

class SeasonContentTest : public testing_support::EngineTest {
protected:
    // The base set-up runs first and the tables load last. A failed assertion here keeps the test
    // body from running on empty tables.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
        ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
    }
    void TearDown() override {
        testing_support::ResetEngine();
        EngineTest::TearDown();
    }
    // Count has two meanings. For a Network reward it is an index into the server's list, so only
    // 0 and 1 pass; for the others it is an amount and must be above 0. A Piece also needs a row
    // in the item table.
    void NeedReward(const CommodityItem& item, const std::string& where) {
        if (item.Type == CommodityType::Piece) {
            EXPECT_NE(tables_.MergeItemInfoExcelData.GetExcelItem(item.ItemId), nullptr) << where << ": item " << item.ItemId;
        }
        if (item.Type == CommodityType::Network) {
            EXPECT_TRUE(item.Count == 0 || item.Count == 1) << where;
        }
        EXPECT_GT(item.Count, item.Type == CommodityType::Network ? -1 : 0) << where;
    }
    // Looks up each path of a part table from the given node and asks for the component its kind
    // names. A missing node ends the check of this table only, because the assertion returns from
    // the helper and not from the calling test.
    template <class Owner>
    static void ExpectParts(const engine::Node& tree, const game::PartTable<Owner>& table) {
        for (const auto& part : table.parts()) {
            const engine::Node* n = tree.Find(part.path);
            ASSERT_NE(n, nullptr) << table.owner() << ": " << part.path;
            switch (part.kind) {
                case game::PartKind::Text: EXPECT_NE(n->GetComponent<engine::Text>(), nullptr) << part.path; break;
                case game::PartKind::Image: EXPECT_NE(n->GetComponent<engine::Image>(), nullptr) << part.path; break;
                case game::PartKind::Button: EXPECT_NE(n->GetComponent<engine::Button>(), nullptr) << part.path; break;
                // A plain node needs no component; that it exists was asserted above.
                case game::PartKind::Node: break;
            }
        }
    }
    game::GameDataMgr tables_;
};

// Every reward of the track and the sign-in is something the game can pay, the track has one
// server reward, and the boxes open within the cycle with at most four rewards each.
TEST_F(SeasonContentTest, TheTrackAndTheSignInPayWhatTheGameKnows) {
    const auto& track = game::FeierPassConfigs::Shipped().List;
    ASSERT_GE(track.size(), 10u);
    int server = 0;
    for (size_t i = 0; i < track.size(); ++i) {
        const std::string where = "pass level " + std::to_string(i);
        // Count is the step to the next level, not a running total. Steps of 10, 0 and 30 would
        // put the first two levels both at 10 points.
        EXPECT_GT(track[i].Count, 0) << where;
        EXPECT_FALSE(track[i].Normal.empty()) << where;
        EXPECT_FALSE(track[i].Vip.empty()) << where;
        for (const auto& r : track[i].Normal) NeedReward(r, where + " normal");
        for (const auto& r : track[i].Vip) {
            NeedReward(r, where + " VIP");
            // The comparison adds 1 or 0, so this counts the Network rewards on the VIP side.
            server += r.Type == CommodityType::Network;
        }
    }
    EXPECT_EQ(server, 1);
    // Item 135 is the one collected on the board for pass points, and item 100 is what a leftover
    // 135 turns into when the pass ends, so both need rows.
    const auto* item = tables_.MergeItemInfoExcelData.GetExcelItem(135);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->MergeType, 35);
    EXPECT_GT(item->ShopCoin, 0);
    ASSERT_NE(tables_.MergeItemInfoExcelData.GetExcelItem(100), nullptr);

    const game::SignConfigs& sign = game::SignConfigs::Shipped();
    ASSERT_EQ(sign.List.size(), 7u);
    for (const auto& day : sign.List) {
        EXPECT_FALSE(day.Items.empty());
        for (const auto& r : day.Items) NeedReward(r, "sign-in day " + std::to_string(day.Index));
    }
    std::vector<int> opens;
    for (const auto& box : sign.Reward) {
        const std::string where = "sign-in box " + std::to_string(box.Index);
        EXPECT_TRUE(!box.Items.empty() && box.Items.size() <= 4) << where;
        for (const auto& r : box.Items) NeedReward(r, where);
        opens.push_back(box.Index);
    }
    // Comparing whole vectors fixes the order of the boxes as well as their days.
    EXPECT_EQ(opens, (std::vector<int>{3, 7, 15, 30}));
}

TEST_F(SeasonContentTest, EveryTextTheSeasonShowsHasARow) {
    // The rows are listed by hand, so a new season text is covered only once its number is added
    // here.
    for (const int row : {18, 41, 53, 233, 236, 239, 291, 292, 293, 295, 296, 297, 298, 299, 300, 301, 327, 986, 987, 990,
                          991, 9101, 9102, 9103, 9104}) {
        const auto* text = tables_.GetLanuageItem(row);
        // The null check comes first, so a missing row is reported by number and the loop goes on
        // to the rest.
        EXPECT_TRUE(text && !text->English.empty()) << "language row " << row;
    }
    // The text must keep its |A| marker; a translation table that drops it fails here.
    EXPECT_NE(tables_.GetLanuageItem(990)->English.find("|A|"), std::string::npos);
}

TEST_F(SeasonContentTest, EveryPartTheSeasonsCodeFindsIsInItsAsset) {
    // The log capture lives only as long as one load, so a problem is charged to the asset that
    // caused it. A failed load still returns null, which is why the calls below test the pointer
    // before using the tree.
    const auto load = [](const std::string& path) {
        testing_support::LogCapture log;
        engine::Node* tree = engine::Resources::Instantiate(path, nullptr);
        EXPECT_NE(tree, nullptr) << path;
        EXPECT_EQ(log.Problems(), 0) << path;
        return tree;
    };
    if (engine::Node* t = load("panel/FeierPassPanel")) {
        ExpectParts(*t, game::FeierPassPanel::Parts());
        // The paths of a row's parts start at the row and not at the panel, so the row node is
        // found first and passed as the root.
        ASSERT_NE(t->Find("bg/middle/View/Content/Items/Item"), nullptr);
        ExpectParts(*t->Find("bg/middle/View/Content/Items/Item"), game::FeierPassItem::Parts());
    }
    if (engine::Node* t = load("panel/FeierPassRewardPanel")) ExpectParts(*t, game::FeierPassRewardPanel::Parts());
    if (engine::Node* t = load("panel/FeierPassInfoPanel")) ExpectParts(*t, game::FeierPassInfoPanel::Parts());
    if (engine::Node* t = load("panel/SignPanel")) ExpectParts(*t, game::SignPanel::Parts());
    if (engine::Node* t = load("prefab/TaskStrip")) {
        // Only the pass card's branch of the strip is checked, again with paths that start at the
        // card.
        ASSERT_NE(t->Find("ContentSize/FeierPass"), nullptr);
        ExpectParts(*t->Find("ContentSize/FeierPass"), game::FeierPassTaskItem::Parts());
    }
    // These two have no part table here; loading without a logged problem is the whole check.
    EXPECT_NE(load("prefab/VipBreastplate"), nullptr);
    EXPECT_NE(load("prefab/FeierItemEffect"), nullptr);
}

}  // namespace
