/*
 * Maps each effect slot to its pool, scale, offset and life, and moves effect nodes between the
 * board's pools and the piece. Show borrows a node and hands it to the slot holder together with a
 * callback that ends in the piece's RemoveEffect. Remove looks the pool up again instead of
 * storing it, so both ways must get the same answer from InfoOf.
 */
#include "board/PieceEffects.h"

#include <string>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/ConfigMgr.h"

namespace game {
namespace {

constexpr float kEffectLife = 2.0f;
constexpr float kAmplifyLife = 0.2f;

EffectLook InfoOf(PieceEffect e, bool isDouble) {
    using E = PieceEffect;
    switch (e) {
        case E::Merge: return {&ConfigMgr::MergePool, 1, {}, kEffectLife};
        case E::Amplify: return {&ConfigMgr::AmplifyPool, 1, {}, kAmplifyLife};
        case E::Reduce: return {&ConfigMgr::ReducePool, 1, {}, 0};
        case E::Output: return {&ConfigMgr::OutputPool, 1, {}, 0};
        case E::Explosion: return {&ConfigMgr::ExplosionPool, 1, {}, kEffectLife};
        case E::ToGround: return {&ConfigMgr::ToGroundPool, 1, {}, kEffectLife};
        case E::Knapsack: return {&ConfigMgr::OutputPool, 1, {}, kEffectLife};
        // The one pool that depends on the piece's row: take Lightning off before MergeInfo
        // changes to a row with another Double, or the node goes back to the wrong pool.
        case E::Lightning:
            return {isDouble ? &ConfigMgr::LightningPool : &ConfigMgr::OtherLightningPool, 0.7f, {40, -35, 0}, 0};
        case E::BoxExplosion: return {&ConfigMgr::BoxExplosionPool, 0.8f, {}, kEffectLife};
        case E::ResMaxLevel: return {&ConfigMgr::ResMaxLevelPool, 0.5f, {}, 0};
        case E::Decompose: return {&ConfigMgr::DecomposePool, 1, {}, 0};
        case E::Accelerate: return {&ConfigMgr::AcceleratePool, 1, {}, kEffectLife};
        case E::Upgradation: return {&ConfigMgr::UpgradationPool, 1, {}, 0};
        case E::Infinite: return {&ConfigMgr::InfinitePool, 1, {}, 0};
        case E::Unlimited: return {&ConfigMgr::UnlimitedEffect, 1, {}, 0};
        case E::Count: break;
    }
    return {&ConfigMgr::MergePool, 1, {}, 0};
}

bool IsDouble(const Piece& piece) { return piece.MergeInfo && piece.MergeInfo->Double == 1; }

}  // namespace

void PieceEffects::Show(Piece& piece, PieceEffect slot) {
    CheckerboardPanel* board = piece.board();
    // A repeated Show does nothing, so a running effect is not restarted.
    if (Has(slot) || !board || !piece.prefabParent) return;
    const EffectLook look = InfoOf(slot, IsDouble(piece));
    Piece* owner = &piece;
    // When the pool yields no node the slot stays free, and a later Show can try again.
    if (engine::Node* effect = board->TakeFromPool(*look.pool))
        slots_.Hold(Index(slot), *effect, look, *piece.prefabParent, [owner, slot] { owner->RemoveEffect(slot); });
}

void PieceEffects::Remove(const Piece& piece, PieceEffect slot) {
    engine::Node* effect = slots_.Release(Index(slot));
    if (CheckerboardPanel* board = piece.board(); effect && board) board->GiveToPool(*InfoOf(slot, IsDouble(piece)).pool, effect);
}

void PieceEffects::RemoveAll(const Piece& piece) {
    for (size_t i = 0; i < Index(PieceEffect::Count); ++i) Remove(piece, static_cast<PieceEffect>(i));
}

}  // namespace game
