#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"

namespace board_test {
namespace {

class PieceMarksTest : public testing_support::EngineTest {};

// The marks a piece can carry at once each keep their own corner: the level badge of a chain
// item is never under the tick of a wanted item or the clock of a buried one.
TEST_F(PieceMarksTest, TheLevelBadgeSharesNoPlaceWithTheMarksShownBesideIt) {
    engine::Node* piece = engine::Resources::Instantiate("prefab/Piece");
    ASSERT_NE(piece, nullptr);
    const struct {
        const char* a;
        const char* b;
    } together[] = {{"Icon/level", "Green"}, {"Icon/level", "Clock"}, {"Icon/level", "Crown"}, {"Icon/level", "Bat"},
                    {"Icon/level", "AliceEnergy"}, {"Green", "Crown"}, {"Green", "Bat"}, {"Clock", "Crown"}};
    for (const auto& pair : together) {
        const engine::Node* a = piece->Find(pair.a);
        const engine::Node* b = piece->Find(pair.b);
        ASSERT_TRUE(a && b) << pair.a << " and " << pair.b;
        engine::Vec3 ca[4], cb[4];
        a->GetWorldCorners(ca);
        b->GetWorldCorners(cb);
        const bool apart = ca[2].x <= cb[0].x || cb[2].x <= ca[0].x || ca[2].y <= cb[0].y || cb[2].y <= ca[0].y;
        EXPECT_TRUE(apart) << pair.a << " overlaps " << pair.b;
    }
}

}  // namespace
}  // namespace board_test
