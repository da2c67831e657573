/*
 * Compares each event's board and piece prefabs with the part tables that the panel and piece code
 * use to find their nodes. For every event row it loads both prefabs and checks paths, components
 * and names. It then opens a real board with one piece, to see that board and piece belong to that
 * same event.
 */
#include <gtest/gtest.h>

#include "BoardEventFixture.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace board_events_test {
namespace {

class AssetsTest : public BoardEventFixture {};

// Searches the whole tree by name at any depth, unlike Find, which needs the exact path.
bool HasNamed(const engine::Node& node, const std::string& name) {
    if (node.name() == name) return true;
    for (const auto& child : node.children())
        if (HasNamed(*child, name)) return true;
    return false;
}

template <class Owner>
void ExpectParts(const engine::Node& tree, const game::PartTable<Owner>& table) {
    for (const auto& part : table.parts()) {
        const engine::Node* node = tree.Find(part.path);
        // A fatal assertion leaves only this helper: the remaining parts of the table go
        // unchecked, but the calling test carries on.
        ASSERT_NE(node, nullptr) << table.owner() << ": " << part.path;
        switch (part.kind) {
            case game::PartKind::Text: EXPECT_NE(node->GetComponent<engine::Text>(), nullptr) << part.path; break;
            case game::PartKind::Image: EXPECT_NE(node->GetComponent<engine::Image>(), nullptr) << part.path; break;
            case game::PartKind::Button: EXPECT_NE(node->GetComponent<engine::Button>(), nullptr) << part.path; break;
            // A plain node needs no component; having been found at its path is enough.
            case game::PartKind::Node: break;
        }
    }
}

// Every board names the fields of the board panel and the details strip; the pieces carry
// what the piece code binds, and each asset is made of its own event's classes.
TEST_F(AssetsTest, EachEventsBoardAndPieceAssetsHaveThePartsTheirCodeFinds) {
    const char* fields[] = {"Choose", "PopParent", "PieceParent", "PopText", "TaskParent", "Tag", "NameText",
                            "DescRect", "DescText", "TipDescText", "RevokeIcon", "BtnParent", "SpeedBtn",
                            "SpeedBtnCountText", "SpeedBtnTimeText", "BubbleBtn", "DeleteBtn", "RevokeBtn",
                            "RevokeBtnImg", "RevokeBtnText", "SellBtn", "SellBtnCountText", "UnlockBtn",
                            "UnlockBtnText", "DTool", "DeletePiece"};
    for (const game::BoardEventRow* spec : game::BoardEventRow::All()) {
        SCOPED_TRACE(spec->name);
        const auto panel = engine::Resources::LoadPrefab("panel/" + spec->panel);
        ASSERT_TRUE(panel);
        ExpectParts(*panel, game::EventBoardPanel::Parts());
        for (const char* field : fields)
            EXPECT_TRUE(HasNamed(*panel, field)) << field;
        // The three boards lay their buttons out alike: one row on the task strip.
        for (const char* button : {"QuitBtn", "ExchangeBtn", "RankBtn", "GiftBtn", "PickBtn"}) {
            EXPECT_TRUE(panel->Find(std::string("bg/TaskParent/ContentSize/") + button)) << button;
            // The same button directly under bg would mean a board that still has a layout of its
            // own.
            EXPECT_FALSE(panel->Find(std::string("bg/") + button)) << button;
        }
        const auto piece = engine::Resources::LoadPrefab("prefab/" + spec->piecePool);
        ASSERT_TRUE(piece);
        ExpectParts(*piece, game::EventPiece::Parts());
        spec_ = spec;
        // The piece on cell 0 is an item of the event being opened, so the id is chosen by the
        // event's name.
        Open(*spec, {{0, spec->name == "Alice" ? 1911 : spec->name == "Wizard" ? 100001 : 100065}});
        EXPECT_EQ(&board_->spec(), spec);
        EXPECT_EQ(&At(0)->spec(), spec);
        // Integer division drops the last two digits, so an id of 4207 would give 4200. Pieces may
        // differ within their hundred but must start from their event's base.
        EXPECT_EQ(At(0)->AnimationId / 100 * 100, spec->pieceTweenBase);
        // The board is hidden before the next event opens its own.
        board_->node()->SetActive(false);
    }
    EXPECT_TRUE(engine::Resources::LoadPrefab("prefab/AliceLightning"));
}

}  // namespace
}  // namespace board_events_test
