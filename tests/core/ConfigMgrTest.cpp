/*
 * Pins the constants, id values, names and list entries that ConfigMgr publishes, so a changed
 * value shows up here as a failure. Nothing is computed; the tests read static members directly
 * and compare them exactly, floats included.
 */
#include "core/ConfigMgr.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ConfigMgr, EnergyAndBoardRules) {
    EXPECT_EQ(ConfigMgr::EnergyMax, 100);
    EXPECT_EQ(ConfigMgr::EnergyRecoveryTime, 120);
    EXPECT_EQ(ConfigMgr::AliceEnergyRecoveryTime, 600);
    EXPECT_EQ(ConfigMgr::PieceMergeArea, 1250.0f);
    EXPECT_EQ(ConfigMgr::PieceExchangeArea, 2500.0f);
    EXPECT_EQ(ConfigMgr::PieceMoveProportion, 0.0625f);
    EXPECT_EQ(ConfigMgr::PieceAliceEnergyRandom, 0.15f);
    EXPECT_EQ(ConfigMgr::DressDowncountTime, 271);
    EXPECT_EQ(ConfigMgr::FullTimeCount, 12);
}

TEST(ConfigMgr, TweenGroupIds) {
    // These two ids share one value, so anything selecting by id reaches both.
    EXPECT_EQ(ConfigMgr::PinballMultipleAnimationId, ConfigMgr::PinballBoxAnimationId);
    EXPECT_EQ(ConfigMgr::PieceAnimationId, 1200);
    EXPECT_EQ(ConfigMgr::DressBoxAnimationId, 1725);
}

// These members can be written while the program runs, so a test in the same process that changes
// one has to restore it.
TEST(ConfigMgr, ValuesReplacedAtRunTimeStartAsShipped) {
    EXPECT_EQ(ConfigMgr::CheckerboardOperateInterval, 1000);
    EXPECT_EQ(ConfigMgr::MaxMissionId, 7000);
    EXPECT_EQ(ConfigMgr::MaxBuildItemId, 7000);
    EXPECT_EQ(ConfigMgr::LimitedId, "6");
    EXPECT_TRUE(ConfigMgr::IsIosCheck);
}

TEST(ConfigMgr, NamesAndLists) {
    EXPECT_EQ(ConfigMgr::UpgradePool, "UpgradeEffect");
    EXPECT_EQ(ConfigMgr::DrizoWaterItem, "WaterItem");
    EXPECT_EQ(ConfigMgr::OtherLightningPool, "Lightning_1");
    // Entries are read by position, so reordering the list breaks this even when its contents stay
    // the same.
    EXPECT_EQ(ConfigMgr::LanguageList[10], "Русский");
    EXPECT_EQ(ConfigMgr::LanguageList[7], "繁體中文");
    EXPECT_EQ(ConfigMgr::TransitionColorList[1], (engine::Color{191 / 255.0f, 91 / 255.0f, 127 / 255.0f, 1.0f}));
    EXPECT_EQ(ConfigMgr::TransitionColorList[4], ConfigMgr::TransitionColorList[2]);
}

}  // namespace
}  // namespace game
