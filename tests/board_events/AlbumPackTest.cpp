#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/NodeLookup.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;

constexpr int kPermanentPack = 183;
constexpr int kSeasonPack = 186;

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
    game::RecordOf(game::Player().IllustratedSeasonData).ActivityTime = -1;
    struct Case {
        const char* what;
        int level, cell;
        const char* toast;
        bool drawn;
    };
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
        EXPECT_EQ(At(c.cell) == nullptr, c.drawn) << c.what;
        EXPECT_EQ(mgr_->IsPanelActive("IllustratedLotteryPanel"), c.drawn) << c.what;
    }
    EXPECT_EQ(game::RecordOf(game::Player().IllustratedData).GetList.size(), 1u);
}

}  // namespace
}  // namespace board_events_test
