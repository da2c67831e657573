/*
 * Checks that the node paths the store panels look up exist in their panel assets and carry the
 * component the code expects there. Each asset is instantiated by name, then its tree goes through
 * one checker with a list of paths. For panels that publish a part table the list is built from
 * that table; for the rest it is written out here, so those entries must be kept in step with the
 * panel code by hand. Game services are started before any asset is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "store/BuyMagnifierPanel.h"
#include "store/NotEnoughDiamondPanel.h"
#include "store/NotEnoughEnergyPanel.h"
#include "store/NovicePanel.h"
#include "store/PiggyBankDiamondPanel.h"
#include "store/StoreDoublePanel.h"
#include "store/StorePanel.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"

namespace {

// Node asks only that the path exists, while Text and Button also require that component on the
// node found.
enum class Kind { Node, Text, Button };

struct Lookup {
    std::string path;
    Kind kind;
};

class StoreAssetsTest : public testing_support::EngineTest {
protected:
    // The base set-up runs first because the services are started from the data directory it
    // provides. If they fail to start, the assertion ends the set-up and the test body doesn't
    // run.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    }
    void TearDown() override {
        // The engine is reset while the base fixture is still up, the reverse of the set-up order.
        testing_support::ResetEngine();
        EngineTest::TearDown();
    }
    // A missing path ends this call, since ASSERT_NE returns from the function, so later paths of
    // the same list go unreported in that run. A wrong component is only an EXPECT, and the loop
    // goes on. The owner name is used just for the failure message.
    static void Expect(const engine::Node& tree, const std::string& owner, const std::vector<Lookup>& paths) {
        for (const Lookup& l : paths) {
            const engine::Node* n = tree.Find(l.path);
            ASSERT_NE(n, nullptr) << owner << ": " << l.path;
            if (l.kind == Kind::Text) {
                EXPECT_NE(n->GetComponent<engine::Text>(), nullptr) << owner << ": " << l.path;
            }
            if (l.kind == Kind::Button) {
                EXPECT_NE(n->GetComponent<engine::Button>(), nullptr) << owner << ": " << l.path;
            }
        }
    }
    // Translates a panel's own part table into lookups, so a part added to the table is checked
    // here without a change to the test. A part kind other than Text or Button falls back to Node
    // and is checked for existence alone.
    template <class Owner>
    static void ExpectTable(const engine::Node& tree, const game::PartTable<Owner>& table) {
        std::vector<Lookup> paths;
        for (const auto& part : table.parts())
            paths.push_back({part.path, part.kind == game::PartKind::Text     ? Kind::Text
                                        : part.kind == game::PartKind::Button ? Kind::Button
                                                                              : Kind::Node});
        Expect(tree, std::string(table.owner()), paths);
    }
    // EXPECT_NE is used because the ASSERT macros return without a value and can't be used in a
    // function that returns one. Callers therefore test the pointer themselves, and one missing
    // asset doesn't stop the others from being checked.
    static engine::Node* Load(const std::string& name) {
        engine::Node* tree = engine::Resources::Instantiate("panel/" + name, nullptr);
        EXPECT_NE(tree, nullptr) << name;
        return tree;
    }
};

// What each section and slot of the shop finds by path.
std::vector<Lookup> ShopLookups() {
    // Paths are relative to the panel root. Where a section holds repeated slots, Item0 alone is
    // looked up.
    const std::string c = "bg/Content/";
    return {{c + "DailyStore/Content/Item0/icon", Kind::Node}, {c + "DailyStore/Content/Item0/text", Kind::Text},
            {c + "DailyStore/TitleText", Kind::Text},         {c + "DailyStore/TimeText", Kind::Text},
            {c + "DailyStore/BuyBtn/BtnText", Kind::Text},    {c + "GiftStore/TitleText", Kind::Text},
            {c + "GiftStore/Content/Item0/icon", Kind::Node}, {c + "GiftStore/Content/Item0/text", Kind::Text},
            {c + "GiftStore/Content/Item0/tip/text", Kind::Text}, {c + "GiftStore/Content/Item0/btn/text", Kind::Text},
            {c + "GiftStore/Content/Item0/video/text", Kind::Text}, {c + "GiftStore/Content/Item0/video", Kind::Button},
            {c + "PieceStore/TitleText", Kind::Text},         {c + "PieceStore/TimeText", Kind::Text},
            {c + "PieceStore/RefreshBtn/BtnText", Kind::Text}, {c + "PieceStore/VideoBtn/FreeText", Kind::Text},
            {c + "PieceStore/Content/Item0/desc", Kind::Text}, {c + "PieceStore/Content/Item0/btn", Kind::Button},
            {c + "DiamondStore/TitleText", Kind::Text},       {c + "DiamondStore/Content/Item0/icon", Kind::Node},
            {c + "DiamondStore/Content/Item0/img1", Kind::Node}, {c + "DiamondStore/Content/Item0/double/text", Kind::Text},
            {c + "DiamondStore/Content/Item0/double/desc", Kind::Text}, {c + "DiamondStore/Content/Item0/btn", Kind::Button}};
}

// Yields 13 lookups: three texts for each of packs 1 to 3, one button named by leaf for each pack,
// and the third description text that is asked of pack 3 alone.
std::vector<Lookup> PackLookups(const char* leaf) {
    std::vector<Lookup> paths;
    for (const char* pack : {"1", "2", "3"})
        for (const char* text : {"Desc1Text", "Desc2Text", "CountText"})
            paths.push_back({std::string("bg/") + pack + "/" + text, Kind::Text});
    for (const char* pack : {"1", "2", "3"}) paths.push_back({std::string("bg/") + pack + "/" + leaf, Kind::Button});
    paths.push_back({"bg/3/Desc3Text", Kind::Text});
    return paths;
}

TEST_F(StoreAssetsTest, EveryPartTheStoresCodeFindsIsInItsAsset) {
    if (engine::Node* t = Load("StorePanel")) {
        ExpectTable(*t, game::StorePanel::Parts());
        Expect(*t, "StorePanel", ShopLookups());
    }
    if (engine::Node* t = Load("NotEnoughDiamondPanel")) ExpectTable(*t, game::NotEnoughDiamondPanel::Parts());
    if (engine::Node* t = Load("NotEnoughEnergyPanel")) ExpectTable(*t, game::NotEnoughEnergyPanel::Parts());
    if (engine::Node* t = Load("BuyMagnifierPanel")) ExpectTable(*t, game::BuyMagnifierPanel::Parts());
    if (engine::Node* t = Load("PiggyBankDiamondPanel")) ExpectTable(*t, game::PiggyBankDiamondPanel::Parts());
    if (engine::Node* t = Load("NovicePanel")) ExpectTable(*t, game::NovicePanel::Parts());
    if (engine::Node* t = Load("StoreDoublePanel")) ExpectTable(*t, game::StoreDoublePanel::Parts());
    if (engine::Node* t = Load("StrengthPackPanel"))
        Expect(*t, "StrengthPackPanel",
               [] {
                   // The 13 shared pack lookups plus these four make 17 for this panel.
                   auto paths = PackLookups("BuyBtn");
                   paths.insert(paths.end(), {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                                              {"bg/DescText", Kind::Text}, {"bg/1/icon", Kind::Node}});
                   return paths;
               }());
    if (engine::Node* t = Load("LimitedPickPanel"))
        Expect(*t, "LimitedPickPanel",
               {{"EffectParent", Kind::Node}, {"bg/Items/6/time", Kind::Text}, {"bg/Items/6/title", Kind::Text},
                {"bg/Content/Item0/icon", Kind::Node}, {"bg/BuyBtn/BtnText", Kind::Text}, {"bg/CloseBtn", Kind::Button}});
    if (engine::Node* t = Load("DayPickPanel"))
        Expect(*t, "DayPickPanel",
               {{"bg/TitleText", Kind::Text}, {"bg/Pack0/Icon", Kind::Node}, {"bg/Pack2/BuyBtn", Kind::Button},
                {"bg/Pack1/BuyBtn/BtnText", Kind::Text}, {"bg/CloseBtn", Kind::Button}});
    // The bank's item lives inside the checkerboard asset, so the tree loaded and the owner named
    // in failures differ on purpose.
    if (engine::Node* t = Load("CheckerboardPanel"))
        Expect(*t, "PiggyDiamondItem",
               {{"bg/PiggyDiamond", Kind::Button}, {"bg/PiggyDiamond/Top", Kind::Node},
                {"bg/PiggyDiamond/PiggyDiamondBtnText", Kind::Text}, {"bg/PiggyDiamond/Icon", Kind::Node}});
}

}  // namespace
