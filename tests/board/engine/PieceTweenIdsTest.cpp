#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/Piece.h"
#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "engine/Node.h"
#include "engine/Tweens.h"

namespace board_test {
namespace {

class PieceTweenIdsTest : public BoardFixture {};

// A piece made after its pool ran empty used to take the first pooled piece's tween ids, so
// stopping one piece's move stopped the other's too.
TEST_F(PieceTweenIdsTest, APieceMadePastItsPoolMovesIndependentlyOfThePooledOnes) {
    auto* pool = engine::Node::Create("Pool")->AddComponent<game::PoolMgr>();
    pool->CreatePool(game::ConfigMgr::PiecePool, 1);
    engine::Node* pooledNode = pool->GetPool(game::ConfigMgr::PiecePool);
    engine::Node* pastNode = pool->GetPool(game::ConfigMgr::PiecePool);  // the pool is empty by now
    ASSERT_TRUE(pooledNode && pastNode);
    game::Piece* pooled = pooledNode->GetComponent<game::Piece>();
    game::Piece* past = pastNode->GetComponent<game::Piece>();
    ASSERT_TRUE(pooled && past);
    EXPECT_EQ(pooled->AnimationId, game::ConfigMgr::PieceAnimationId);
    EXPECT_NE(past->AnimationId, pooled->AnimationId);
    EXPECT_NE(past->AnimationIconId, pooled->AnimationIconId);
    EXPECT_NE(past->AnimationId, past->AnimationIconId);

    for (game::Piece* piece : {pooled, past}) {
        piece->Data.Index = 10;
        piece->node()->SetLocalPosition({300, 300, 0});
        piece->ReturnPositionAniamtion();
    }
    pooled->StopAnimation();
    EXPECT_EQ(engine::Tweens::PlayingCount(pooled->AnimationId), 0);
    EXPECT_EQ(engine::Tweens::PlayingCount(past->AnimationId), 1) << "the other piece still moves back to its cell";
}

}  // namespace
}  // namespace board_test
