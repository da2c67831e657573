/*
 * Checks two pure decisions of the card album: whether tapping a card pack may draw, and where and
 * how large the reward panel places its cards. The gate combines the player's level with the
 * piece's row and the hooks the album registers, so the test supplies all three. The layout is a
 * function of completeness, count and index, and the scale then follows from the count and the
 * depth that layout returned.
 */
#include <gtest/gtest.h>

#include "board/PieceTapAction.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "core/data/PieceType.h"
#include "events/album/AlbumRules.h"
#include "events/album/IllustratedRewardPanel.h"

namespace game {
namespace {

// The one gate of a card pack, for the main board and the event boards alike.
TEST(AlbumGateTest, APackDrawsOnlyAtItsTopAtLevelFiveWithTheAlbumThereAndASeasonPackInASeason) {
    // The checks have an order, which the second case shows: at level 4 the result is Locked even
    // though the piece is below its top, the album is absent and no season runs.
    struct Case {
        const char* what;
        int level, pieceLevel;
        PieceType chain;
        bool shown, season;
        CardPackGate gate;
    };
    const Case cases[] = {
        {"level 4", 4, 3, PieceType::Card, true, true, CardPackGate::Locked},
        {"level 4 before anything else", 4, 1, PieceType::SeasonCard, false, false, CardPackGate::Locked},
        {"below the top", 5, 2, PieceType::Card, true, true, CardPackGate::Nothing},
        {"no album button", 5, 3, PieceType::Card, false, true, CardPackGate::Nothing},
        {"season pack off-season", 5, 3, PieceType::SeasonCard, true, false, CardPackGate::NoSeason},
        {"season pack in a season", 5, 3, PieceType::SeasonCard, true, true, CardPackGate::Draw},
        {"permanent pack off-season", 5, 3, PieceType::Card, true, false, CardPackGate::Draw},
    };
    PlayerData& player = PlayerDataManager::playerData();
    // The player data is shared through the manager, so the level is kept here and put back after
    // the loop; otherwise later tests would start with the last case's level.
    const int level = player.Level;
    for (const Case& c : cases) {
        PieceTapHooks hooks;
        // Hooks are built afresh for each case. Their lambdas capture the case by reference, which
        // holds because they are used within the same pass.
        PieceTapHooks::Handlers& album = hooks.For(AlbumRules::kActivity);
        album.packLevel = 5;
        album.running = [&c] { return c.shown; };
        album.seasonRunning = [&c] { return c.season; };
        MergeItemInfoExcelItem row;
        row.Level = c.pieceLevel;
        row.MaxLevel = 3;
        row.MergeType = static_cast<int>(c.chain);
        player.Level = c.level;
        EXPECT_EQ(PieceTapAction::CardGate(row, hooks), c.gate) << c.what;
    }
    player.Level = level;
}

TEST(AlbumGateTest, TheRewardPanelFansThreeBoughtCardsAndANineCardThemeWithSmallerOuterCards) {
    // Of three bought cards the last takes the middle and the first two stand at -160 and 160.
    // Depth 12 shrinks a card to 0.8 among nine but leaves it at 1 among three.
    const struct {
        bool complete;
        int count, i;
        engine::Vec3 place;
        float scale;
    } cases[] = {
        {false, 3, 0, {-160, -10, 12}, 1}, {false, 3, 1, {160, -10, -12}, 1}, {false, 3, 2, {0, 0, 0}, 1},
        {false, 2, 1, {160, 0, 0}, 1},     {false, 1, 0, {0, 0, 0}, 1},       {true, 9, 0, {-240, 150, 12}, 0.8f},
        {true, 9, 5, {180, 160, -9}, 0.85f}, {true, 9, 8, {0, 190, 0}, 1},    {true, 3, 2, {-120, 170, 6}, 1},
    };
    for (const auto& c : cases) {
        const engine::Vec3 at = IllustratedRewardPanel::Place(c.complete, c.count, c.i);
        EXPECT_EQ(at.x, c.place.x) << c.count << "/" << c.i;
        EXPECT_EQ(at.y, c.place.y) << c.count << "/" << c.i;
        EXPECT_EQ(at.z, c.place.z) << c.count << "/" << c.i;
        EXPECT_FLOAT_EQ(IllustratedRewardPanel::ScaleOf(c.count, at.z), c.scale) << c.count << "/" << c.i;
    }
}

}  // namespace
}  // namespace game
