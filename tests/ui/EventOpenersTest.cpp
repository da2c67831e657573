/*
 * Checks that the canvas manager's event openers create the named panel, hand its Init a value of
 * the expected kind and hang it under the expected layer. SetUp writes a small JSON prefab for a
 * fixed set of panel names, all carrying the same probe component, whose Init appends a text form
 * of its argument to one static list. A test calls an opener, then compares that list, the panel's
 * parent node and the values its hooks received. The list and the bundle manager outlive a single
 * test, so the fixture empties both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "PanelFixture.h"
#include "core/AssetBundleMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "events/dress/DressMapStatus.h"
#include "support/LogCapture.h"
#include "ui/PanelRegistry.h"
#include "ui/Transition.h"

namespace ui_test {
namespace {

using game::CanvasMgr;
using game::CommodityItem;

// A panel that records the kind and value its Init received.
class KindPanel : public game::BasePanel {
public:
    // A function-local static, so every probe writes to the same list and a test can read it
    // without holding the panel. It keeps its entries until someone clears it.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    void Init(const std::any& data) override { Seen().push_back(Kind(data)); }

    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // only the exact stored type. An enum is therefore not taken for an int, and a string literal
    // stored as a char pointer would end as "other", not "text". For example, 7 stored as int
    // gives "int 7", and an empty any gives "none".
    static std::string Kind(const std::any& data) {
        if (!data.has_value()) return "none";
        if (const bool* b = std::any_cast<bool>(&data)) return *b ? "flag true" : "flag false";
        if (const int* i = std::any_cast<int>(&data)) return "int " + std::to_string(*i);
        if (const auto* s = std::any_cast<game::SportsPanelStatus>(&data)) return "sports " + std::to_string(int(*s));
        if (const auto* d = std::any_cast<game::DressMapStatus>(&data)) return "dress " + std::to_string(int(*d));
        if (const auto* p = std::any_cast<game::PieceType>(&data)) return "chain " + std::to_string(int(*p));
        if (const auto* t = std::any_cast<std::string>(&data)) return "text " + *t;
        if (const auto* l = std::any_cast<std::vector<CommodityItem>>(&data)) return "list " + std::to_string(l->size());
        // A callable has no value to print, so only its type is reported.
        if (std::any_cast<CanvasMgr::CompleteCall>(&data)) return "complete call";
        return "other";
    }
};

class EventOpenersTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // This name has to equal the component type that WritePanel puts in the prefabs, or they
        // would not get the probe.
        game::PanelRegistry::RegisterPanel<KindPanel>("KindPanel");
        KindPanel::Seen().clear();
        for (const char* name : {"CakePanel", "TreasuremapPanel", "DrawPackPanel", "CakeStartPanel", "FishingMovePanel",
                                 "SportsPanel", "DressMapPanel", "IllustratedLotteryPanel", "IllustratedThemePanel",
                                 "CastleCompletePanel", "CastlePanel", "MonopolySupplementPanel", "EasterPanel",
                                 "WizardPanel", "SeekPanel", "GardenPanel", "RacingRankingPanel"})
            WritePanel(assets_ / "panel", name);
        // The Loong test counts on starting with no bundle set, whatever ran before it.
        game::AssetBundleMgr::getInstance().Clear();
    }
    void TearDown() override {
        game::AssetBundleMgr::getInstance().Clear();
        PanelFixture::TearDown();
    }

    // The folder must exist already, because ofstream does not create directories.
    static void WritePanel(const std::filesystem::path& folder, const std::string& name) {
        // The extra braces make each array hold one object. For CakePanel the text has
        // "components" as [{"type":"KindPanel"}] and "children" as [{"name":"black"}].
        const nlohmann::json panel = {{"name", name},
                                      {"components", nlohmann::json::array({{{"type", "KindPanel"}}})},
                                      {"children", nlohmann::json::array({{{"name", "black"}}})}};
        std::ofstream(folder / (name + ".json")) << panel.dump();
    }

    // Gives "-" for a panel that is missing or has no parent, so a failed check prints a readable
    // difference instead of following a null pointer.
    std::string ParentOf(const std::string& panel) {
        const game::BasePanel* p = mgr().GetPanel(panel);
        return p && p->node()->parent() ? p->node()->parent()->name() : "-";
    }

    // Arguments of the sceneRoleStatus hook in call order; false means the town is hidden.
    std::vector<bool> townShown_;
};

// One opener call with its expected outcome: init is the text that Kind should produce, parent the
// name of the layer node.
struct Case {
    const char* panel;
    std::function<void(CanvasMgr&)> open;
    const char* init;
    const char* parent;
};

TEST_F(EventOpenersTest, EachVariantHandsInitItsValueOfItsOwnKindUnderItsLayer) {
    const std::vector<Case> cases = {
        {"CakePanel", [](CanvasMgr& m) { m.ShowCakePanel(); }, "none", "BottomPanelParent"},
        {"TreasuremapPanel", [](CanvasMgr& m) { m.ShowTreasuremapPanel(); }, "flag false", "BottomPanelParent"},
        {"DrawPackPanel", [](CanvasMgr& m) { m.ShowDrawPackPanel(); }, "flag true", "panelParent"},
        {"CakeStartPanel", [](CanvasMgr& m) { m.ShowCakeStartPanel(true); }, "flag true", "panelParent"},
        {"FishingMovePanel", [](CanvasMgr& m) { m.ShowFishingMovePanel(7); }, "int 7", "panelParent"},
        {"SportsPanel", [](CanvasMgr& m) { m.ShowSportsPanel(game::SportsPanelStatus::Animation); }, "sports 2", "panelParent"},
        {"DressMapPanel", [](CanvasMgr& m) { m.ShowDressMapPanel(game::DressMapStatus::Fail); }, "dress 2", "panelParent"},
        {"IllustratedLotteryPanel", [](CanvasMgr& m) { m.ShowIllustratedLotteryPanel(game::PieceType::Card); }, "chain 45",
         "panelParent"},
        {"IllustratedThemePanel", [](CanvasMgr& m) { m.ShowIllustratedThemePanel("3"); }, "text 3", "panelParent"},
        {"CastleCompletePanel", [](CanvasMgr& m) { m.ShowCastleCompletePanel([](int, engine::Vec3, CanvasMgr::Callback) {}); },
         "complete call", "panelParent"},
        {"MonopolySupplementPanel", [](CanvasMgr& m) { m.ShowMonopolySupplementPanel({{}, {}}, 2, nullptr); }, "list 2",
         "panelParent"},
        {"EasterPanel", [](CanvasMgr& m) { m.ShowEasterPanel(); }, "none", "BottomPanelParent"},
    };
    // Hooked once for the whole table, so the check after the loop covers all the openings
    // together.
    mgr().hooks().sceneRoleStatus = [this](bool shown) { townShown_.push_back(shown); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Emptied for each row, so the comparison with a one-entry list also proves that the
        // opener ran Init exactly once.
        KindPanel::Seen().clear();
        c.open(mgr());
        EXPECT_EQ(KindPanel::Seen(), std::vector<std::string>{c.init});
        EXPECT_EQ(ParentOf(c.panel), c.parent);
    }
    EXPECT_EQ(townShown_, std::vector<bool>{false});  // only the Easter board hides the town
    EXPECT_FALSE(mgr().GetPanel("CastleCompletePanel")->hideCall);  // its callback went to Init
}

// The panel is opened twice without closing in between. The second opening passes null, which must
// wipe the first callback: had it been kept, closing would raise the counter to 1.
TEST_F(EventOpenersTest, EveryOpeningReplacesTheHideCallbackAlsoByNone) {
    int closed = 0;
    mgr().ShowCastlePanel([&] { ++closed; });
    ASSERT_TRUE(mgr().GetPanel("CastlePanel")->hideCall);
    mgr().ShowCastlePanel(nullptr);
    EXPECT_FALSE(mgr().GetPanel("CastlePanel")->hideCall);
    // Init runs again on a panel that is already open.
    EXPECT_EQ(KindPanel::Seen(), (std::vector<std::string>{"flag true", "flag true"}));
    Close("CastlePanel");
    EXPECT_EQ(closed, 0);
}

// With a wipe in place the opener only starts it. The panel and the town hook must both wait until
// the screen is covered, otherwise the player would see the board change.
TEST_F(EventOpenersTest, TheWizardBoardOpensUnderTheBottomLayerOnlyOnceTheWipeHasCovered) {
    engine::Node* wipe = mgr().node()->Find("Transition");
    ASSERT_NE(wipe, nullptr);
    wipe->AddComponent<game::Transition>()->Init();
    mgr().hooks().sceneRoleStatus = [this](bool shown) { townShown_.push_back(shown); };
    mgr().ShowWizardPanel();
    // No frame has run yet, so nothing may have happened.
    EXPECT_EQ(mgr().GetPanel("WizardPanel"), nullptr);
    EXPECT_TRUE(townShown_.empty());
    // Runs slightly past the cover time, so that a frame falls after the covering point.
    RunFor(game::Transition::kCoverTime + 0.05);
    EXPECT_EQ(ParentOf("WizardPanel"), "BottomPanelParent");
    EXPECT_EQ(townShown_, std::vector<bool>{false});
}

// The second opening finds the panel already open, yet the arrow hook gets false again and Init
// gets the id again. The flag set on closing shows that a hide callback is still attached after
// the reopening.
TEST_F(EventOpenersTest, SeekHidesTheGuideArrowFirstAndKeepsItsHideCallback) {
    std::vector<bool> arrow;
    mgr().hooks().arrowStatus = [&](bool shown) { arrow.push_back(shown); };
    bool closed = false;
    mgr().ShowSeekPanel(6001, [&] { closed = true; });
    mgr().ShowSeekPanel(6001, [&] { closed = true; });
    EXPECT_EQ(arrow, (std::vector<bool>{false, false}));
    EXPECT_EQ(KindPanel::Seen(), (std::vector<std::string>{"int 6001", "int 6001"}));
    Close("SeekPanel");
    EXPECT_TRUE(closed);
}

// A step is looked up by panel name. The first opening finds none and stops after Init, so "Ann"
// never reaches the order list; the second runs the step with 4 and "Bo".
TEST_F(EventOpenersTest, ASecondStepRunsAfterInitWithTheRemainingArgumentsOnceItsEventFillsIt) {
    std::vector<std::string> order;
    mgr().ShowRacingRankingPanel(3, "Ann");  // no step yet: only Init, no fault
    mgr().eventOpeners().SetStep("RacingRankingPanel", [&](game::BasePanel&, const std::any& args) {
        // This reference form of any_cast throws if the types differ, so the opener must pack
        // exactly an int and a std::string.
        const auto& [head, name] = std::any_cast<const std::tuple<int, std::string>&>(args);
        order.push_back("step " + std::to_string(head) + " " + name);
    });
    mgr().ShowRacingRankingPanel(4, "Bo");
    EXPECT_EQ(KindPanel::Seen(), (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(order, std::vector<std::string>{"step 4 Bo"});
}

TEST_F(EventOpenersTest, TheLoongPanelComesFromItsBundleUnderItsOwnCanvas) {
    testing_support::LogCapture log;
    mgr().ShowLoongPanel(5);
    EXPECT_EQ(mgr().GetPanel("LoongPanel"), nullptr);
    EXPECT_TRUE(log.Contains("Loong bundle is not loaded"));

    const auto folder = dataDir() / "loong";
    std::filesystem::create_directories(folder);
    WritePanel(folder, "LoongPanel");
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Loong, engine::AssetBundle::LoadFromFolder(folder));
    mgr().ShowLoongPanel(5);
    EXPECT_EQ(ParentOf("LoongPanel"), "LoongPanelParent");
    EXPECT_TRUE(mgr().LoongCanvas->activeSelf());
    // A single entry also shows that the refused first opening never reached Init.
    EXPECT_EQ(KindPanel::Seen(), std::vector<std::string>{"int 5"});
}

// A known code opens its event's panel, while the other codes, among them a non-numeric one and an
// empty one, are ignored without creating a panel.
TEST_F(EventOpenersTest, AnEventCodeJumpsToItsEventsOpenerAndAMissingPanelIsOnlyLogged) {
    testing_support::LogCapture log;
    mgr().ShowGoodsActivityPanel("1030_2");
    EXPECT_TRUE(Active("GardenPanel"));
    for (const char* code : {"1015_1", "x_1", ""}) mgr().ShowGoodsActivityPanel(code);
    // Still only the garden panel in the cache.
    EXPECT_EQ(mgr().GetAllPanel().size(), 1u);
    // SetUp writes no prefab under this name, so the load fails and the name must appear in the
    // log.
    mgr().ShowHalloweenPickPanel();
    EXPECT_EQ(mgr().GetPanel("HalloweenPickPanel"), nullptr);
    EXPECT_TRUE(log.Contains("HalloweenPickPanel"));
}

// The three board events share one row type: each one's code opens its own board.
TEST_F(EventOpenersTest, EachBoardEventsCodeOpensItsOwnBoard) {
    for (const auto& [code, panel] : {std::pair{"1040_1", "AlicePanel"}, {"1043_1", "WizardPanel"}, {"1044_1", "EasterPanel"}}) {
        mgr().ShowGoodsActivityPanel(code);
        // Gives an opener that does not show its board at once time to finish.
        RunFor(2);
        EXPECT_TRUE(Active(panel)) << code;
    }
}

}  // namespace
}  // namespace ui_test
