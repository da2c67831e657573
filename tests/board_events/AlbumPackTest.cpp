/*
 * Taps card packs lying on an event board and checks whether a card is drawn. The first test walks
 * the Alice board through the two refusals, each with its toast, and then a successful draw. The
 * second runs on three event boards and reads the stored save straight after the tap, so the card
 * and the removal of the pack must already be written together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "engine/Prefs.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/NodeLookup.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;

constexpr int kPermanentPack = 183;
constexpr int kSeasonPack = 186;

// Looks at the node's own text first, then goes down through the children, and stops at the first
// text equal to the whole string.
bool Shows(const engine::Node& node, const std::string& text) {
    if (const auto* t = node.GetComponent<engine::Text>(); t && t->text() == text) return true;
    for (const auto& child : node.children())
        if (Shows(*child, text)) return true;
    return false;
}

// The Alice board's card packs take the album's one gate, as the main board's do.
class AlbumPackTest : public BoardEventFixture {};

TEST_F(AlbumPackTest, AnAlicePackToastsBelowLevelFiveAndOffSeasonAndElseOpensTheDraw) {
    Open(BoardEventRow::Alice(), {{5, kPermanentPack}, {6, kSeasonPack}});
    game::NodeLookup::Show(hud_->IllustratedBtn, true);
    // With this time the season counts as closed, which the second case depends on.
    game::RecordOf(game::Player().IllustratedSeasonData).ActivityTime = -1;
    struct Case {
        const char* what;
        int level, cell;
        const char* toast;
        bool drawn;
    };
    // The order matters: the pack on cell 5 is refused at level 4 and must still lie there for the
    // last case, which uses it up.
    const Case cases[] = {
        {"below level 5", 4, 5, "The album unlocks at level 5.", false},
        {"a season pack off-season", 5, 6, "The season album is closed.", false},
        {"a permanent pack at level 5", 5, 5, nullptr, true},
    };
    for (const Case& c : cases) {
        game::Player().Level = c.level;
        At(c.cell)->Tap();
        RunFrames(2);
        if (c.toast) {
            EXPECT_TRUE(Shows(*mgr_->node(), c.toast)) << c.what;
        }
        // A refused pack stays on its cell and the draw panel stays shut; a drawn one leaves the
        // cell empty and the panel open.
        EXPECT_EQ(At(c.cell) == nullptr, c.drawn) << c.what;
        EXPECT_EQ(mgr_->IsPanelActive("IllustratedLotteryPanel"), c.drawn) << c.what;
    }
    // Three taps give one card, so neither refusal drew anything.
    EXPECT_EQ(game::RecordOf(game::Player().IllustratedData).GetList.size(), 1u);
}

// The draw's save holds the used pack too: a kill right after the tap finds the card drawn
// and the pack gone, on every event board.
class AlbumPackSaveTest : public BoardEventFixture, public testing::WithParamInterface<const BoardEventRow*> {};

TEST_P(AlbumPackSaveTest, TheDrawsSaveHoldsTheCardAndTheUsedPack) {
    const BoardEventRow& row = *GetParam();
    Open(row, {{5, kPermanentPack}, {6, kSeasonPack}});
    game::NodeLookup::Show(hud_->IllustratedBtn, true);
    game::Player().Level = 5;
    // No frames are run between this tap and reading the save, so a save made on a later frame
    // would not satisfy the checks.
    At(5)->Tap();
    ASSERT_TRUE(mgr_->IsPanelActive("IllustratedLotteryPanel")) << row.name;
    // What a kill now would leave: the last save, before any later one.
    auto saved = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    ASSERT_TRUE(saved) << row.name;
    EXPECT_EQ(game::RecordOf(saved->IllustratedData).GetList.size(), 1u) << row.name;
    std::vector<int> cells;
    for (const game::PieceData& piece : row.Data(*saved).PieceDataList) cells.push_back(piece.Index);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 5), 0) << row.name << ": the pack is used up in the same save";
    // The untouched season pack must still be listed, which shows that the save holds the board's
    // pieces and not just an empty list.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 6), 1) << row.name;
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, AlbumPackSaveTest,
                         testing::Values(&BoardEventRow::Alice(), &BoardEventRow::Wizard(), &BoardEventRow::Easter()),
                         [](const auto& info) { return info.param->name; });

}  // namespace
}  // namespace board_events_test
