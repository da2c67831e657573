/*
 * Checks the icons that fly from a reward to the HUD or an event card, the sharing out of
 * experience, and the appear effect. The fixture gives RewardFlights a real pool fed from prefabs
 * and replaces its HUD targets with callbacks that record into log_ and exp_. Tests start a
 * flight, look at the active icons, advance simulated time and then compare the recorded steps and
 * the pool's contents. The loader and the player's experience are global, so TearDown puts them
 * back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "engine/UiFixture.h"
#include "engine/Resources.h"
#include "core/data/PieceType.h"
#include "engine/UiComponents.h"
#include "game/Game.h"
#include "ui/FlightTargets.h"
#include "ui/RewardFlights.h"

namespace {

using engine::Node;
using engine::Vec3;
using game::RewardFlights;

class RewardFlightsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::RegisterUiComponents();
        game::PoolMgr::SetLoader([](const std::string& path, Node* parent) {
            return engine::Resources::Instantiate(path, parent);
        });
        pool_ = Node::Create("Pool")->AddComponent<game::PoolMgr>();
        flights_ = canvas_->AddChild("Flights")->AddComponent<RewardFlights>();
        flights_->SetPool(pool_);
        Record(flights_->targets());
    }
    void TearDown() override {
        // Only a test that called SetExp has a value to restore.
        if (savedExp_) game::PlayerDataManager::playerData().Exp = *savedExp_;
        game::PoolMgr::SetLoader(nullptr);
        UiTest::TearDown();
    }
    // Every HUD step the flights take goes into log_.
    void Record(game::FlightTargets& t) {
        t.CurrencyPosition = [](int) { return Vec3{300, 800, 0}; };
        t.CurrencySprite = [](int) { return std::string("icon/coin"); };
        t.IconAnimation = [this](int) { log_.push_back("bounce"); };
        t.IconPlaySound = [this](int type) { log_.push_back(RewardFlights::HudSound(type)); };
        t.UpdateCoinText = [this] { log_.push_back("text"); };
        // The HUD shows 10 throughout, so the experience gained in a test is the value given to
        // SetExp minus 10.
        t.ShowExp = [] { return 10; };
        t.ChangeShowExp = [this](int amount) { exp_.push_back(amount); };
    }
    void SetExp(int exp) {
        // Only the first call saves, so a second one can't replace the real value with a test
        // value.
        if (!savedExp_) savedExp_ = game::PlayerDataManager::playerData().Exp;
        game::PlayerDataManager::playerData().Exp = exp;
    }
    int FlyingIcons() const {
        int n = 0;
        // Counts active icons only; one that has landed no longer counts.
        for (const auto& child : flights_->PrefabParent()->children())
            if (child->name() == game::ConfigMgr::OrdinaryIcon && child->activeSelf()) ++n;
        return n;
    }
    size_t Pooled(const std::string& name) const {
        // A name that was never pooled counts as 0.
        auto it = pool_->Pool().find(name);
        return it == pool_->Pool().end() ? 0 : it->second.size();
    }

    game::PoolMgr* pool_ = nullptr;
    RewardFlights* flights_ = nullptr;
    std::vector<std::string> log_;
    std::vector<int> exp_;
    std::optional<int> savedExp_;
};

// Payment doesn't depend on icons: amounts of 0 and -2 fly nothing but still call back. With 3
// coins the log reads "paid", then "bounce" and "CoinHud" three times, then a single "text".
TEST_F(RewardFlightsTest, CoinsArePaidBeforeAtMostFiveIconsFly) {
    const struct {
        int num;
        int icons;
    } cases[] = {{12, 5}, {3, 3}, {0, 0}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        log_.clear();
        std::vector<int> landed;
        flights_->IconBezier({-200, -300, 0}, RewardFlights::Coin, c.num, [this, &landed] {
            log_.push_back("paid");
            EXPECT_EQ(FlyingIcons(), 0) << "paid after an icon showed";
        }, 0, [&landed](int i) { landed.push_back(i); });
        ASSERT_FALSE(log_.empty());
        EXPECT_EQ(log_.front(), "paid");
        EXPECT_EQ(FlyingIcons(), c.icons);
        // All flights must end within this wait, because their callbacks refer to landed, which
        // lives for one pass of the loop.
        RunFor(2.5);
        EXPECT_EQ(FlyingIcons(), 0);
        ASSERT_EQ(static_cast<int>(landed.size()), c.icons);
        for (int i = 0; i < c.icons; ++i) EXPECT_EQ(landed[static_cast<size_t>(i)], i);
        std::vector<std::string> expected{"paid"};
        for (int i = 0; i < c.icons; ++i) expected.insert(expected.end(), {"bounce", "CoinHud"});
        if (c.icons > 0) expected.push_back("text");
        EXPECT_EQ(log_, expected);
    }
    // Flights of 5 and 3 icons leave 5 in the pool, not 8: the second flight reused those of the
    // first.
    EXPECT_EQ(Pooled(game::ConfigMgr::OrdinaryIcon), 5u);
    EXPECT_EQ(Pooled(game::ConfigMgr::CoinPool), 5u);
}

// An event's own collectable flies to that event's card as the item its module names, and the
// tap's payment waits for the last icon; a currency's flight is not asked.
TEST_F(RewardFlightsTest, AnEventsOwnPieceFliesToItsCardAsItsItem) {
    game::InstallSubsystems();
    struct Case {
        game::PieceType piece;
        game::Activity card;
        int item;
    } const cases[] = {
        {game::PieceType::WateringCan, game::Activity::FeierPass, 135},
        {game::PieceType::ChristmasTree, game::Activity::ChristmasTree, 148},
    };
    game::FlightTargets& targets = flights_->targets();
    std::vector<int> icons;
    targets.MergeItemIcon = [&icons](int itemId) {
        icons.push_back(itemId);
        return std::string("icon/tree");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::Id(c.card));
        icons.clear();
        log_.clear();
        targets.CardPosition[game::Id(c.card)] = [] { return Vec3{250, 600, 0}; };
        int paid = 0;
        flights_->IconBezier({0, 0, 0}, static_cast<int>(c.piece), 2, [&paid] { ++paid; }, 0, nullptr);
        // The icon is looked up once per flight, not once for each of the two icons.
        EXPECT_EQ(icons, std::vector<int>{c.item});
        EXPECT_EQ(FlyingIcons(), 2);
        EXPECT_EQ(paid, 0) << "paid when the last icon lands";
        RunFor(2.5);
        EXPECT_EQ(paid, 1);
        EXPECT_TRUE(log_.empty()) << "no currency bounced";
    }
}

// Seven items still fly as five icons, and the call runs once. With an amount of 0 no icon lands
// and the call never runs, unlike a coin flight, which pays even then.
TEST_F(RewardFlightsTest, ActivityFlightRunsItsCallWhenTheLastIconLands) {
    int calls = 0;
    flights_->ActivityBezier({0, 0, 0}, {200, 500, 0}, 7, "icon/tree", [&calls] { ++calls; });
    EXPECT_EQ(FlyingIcons(), 5);
    EXPECT_EQ(calls, 0);
    RunFor(2.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FlyingIcons(), 0);
    flights_->ActivityBezier({0, 0, 0}, {200, 500, 0}, 0, "icon/tree", [&calls] { ++calls; });
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardFlightsTest, TurningPointStaysInsideTheCanvas) {
    flights_->SetCanvasSize({1080, 1920});
    // The limits are half the canvas less 64: 540 - 64 = 476 and 960 - 64 = 896. The start already
    // lies beyond both, and the result is held at them.
    const Vec3 m = flights_->TurningPoint({520, -940, 0}, -1, 111, 111);
    EXPECT_FLOAT_EQ(m.x, 476);
    EXPECT_FLOAT_EQ(m.y, -896);
    // Well inside, nothing is clamped: x moves by 20, two thirds of 30, and y by 40, two thirds of
    // 60. The z of 5 is dropped to 0.
    const Vec3 inside = flights_->TurningPoint({10, 20, 5}, 1, 30, 60);
    EXPECT_FLOAT_EQ(inside.x, -10);
    EXPECT_FLOAT_EQ(inside.y, -20);
    EXPECT_FLOAT_EQ(inside.z, 0);
}

// The first four shares are a fifth rounded down and the last takes the rest, so the sum stays
// exact: 12 gives 2 four times, then 4. Below five each point is its own share; zero or less gives
// none.
TEST_F(RewardFlightsTest, ExperienceSplitsIntoAtMostFiveShares) {
    const struct {
        int gained;
        std::vector<int> shares;
    } cases[] = {{7, {1, 1, 1, 1, 3}}, {3, {1, 1, 1}}, {12, {2, 2, 2, 2, 4}}, {0, {}}, {-5, {}}};
    for (const auto& c : cases) EXPECT_EQ(RewardFlights::ExpShares(c.gained), c.shares) << c.gained;
}

TEST_F(RewardFlightsTest, ExpAnimationAddsEachShareAsItsStarLands) {
    // 17 against the shown 10 is a gain of 7, hence five stars and the shares 1, 1, 1, 1, 3.
    SetExp(17);
    flights_->ExpAnimation();
    EXPECT_EQ(FlyingIcons(), 5);
    RunFor(3);
    EXPECT_EQ(exp_, (std::vector<int>{1, 1, 1, 1, 3}));
}

TEST_F(RewardFlightsTest, ExpAnimationWithNothingGainedFliesNothing) {
    // Equal to the shown value, so the gain is 0.
    SetExp(10);
    flights_->ExpAnimation();
    RunFor(3);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_TRUE(exp_.empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(RewardFlightsTest, AppearCompletesAfterEveryStageAndIsMadeAgain) {
    int opened = 0;
    Node* first = flights_->CreateAppear(ui_test::UiTest::kCenter, [&opened] { ++opened; });
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->childCount(), 4);
    EXPECT_TRUE(first->GetChild(0)->activeSelf());
    EXPECT_FALSE(first->GetChild(3)->activeSelf());
    // The callback must come between 0.6 s and 0.9 s. After it the effect is released, so Appear()
    // is null and a second one can be made.
    RunFor(0.6);
    EXPECT_EQ(opened, 0);
    RunFor(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(flights_->Appear(), nullptr);
    Node* second = flights_->CreateAppear(ui_test::UiTest::kCenter, [&opened] { ++opened; });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(RewardFlightsTest, AppearLiftedEarlyNeverOpens) {
    int opened = 0;
    Node* effect = flights_->CreateAppear({600, 1000}, [&opened] { ++opened; });
    ASSERT_NE(effect, nullptr);
    // The position is converted to an offset from the centre at (540, 960): 600 - 540 = 60 and
    // 1000 - 960 = 40.
    EXPECT_EQ(effect->localPosition(), (Vec3{60, 40, 0}));
    RunFor(0.3);
    // Lifted before the 0.6 s at which the effect is still unopened; the second that follows would
    // reveal a callback left running.
    flights_->DestroyAppear();
    RunFor(1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(effect->activeSelf());
    // The same node comes back, so a lifted effect is kept for reuse rather than destroyed.
    EXPECT_EQ(flights_->CreateAppear({600, 1000}, nullptr), effect);
}

TEST_F(RewardFlightsTest, ItemFlightLandsAndReturnsItsIcon) {
    flights_->ItemBezier({0, 0, 0}, {100, 200, 0}, "icon/item", 1.2f, 0.3f, true, 0.1f);
    EXPECT_EQ(FlyingIcons(), 1);
    RunFor(0.6);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_EQ(Pooled(game::ConfigMgr::OrdinaryIcon), 1u);
    // The icon is back by 0.6 s, but the CoinPool object gets until 2.7 s, so it is checked
    // separately.
    RunFor(2.1);
    EXPECT_EQ(Pooled(game::ConfigMgr::CoinPool), 1u);
}

}  // namespace
