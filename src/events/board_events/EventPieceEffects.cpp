/*
 * Lends pooled effect nodes to a piece and returns them. LookOf maps each kind to its pool, scale,
 * offset and duration, and Show and Remove both use it, so a node goes back to the pool it came
 * from. Show also remembers the piece, because Remove gets only a kind and still has to reach the
 * panel's pool.
 */
#include "events/board_events/EventPieceEffects.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"

namespace game {
namespace {

// A last value of 0 marks an effect that stays until it is removed, such as Output; Merge ends by
// itself after 1.2 seconds.
EffectLook LookOf(EventPieceEffect kind) {
    using K = EventPieceEffect;
    switch (kind) {
        case K::Merge: return {&ConfigMgr::MergePool, 1, {}, 1.2f};
        case K::Amplify: return {&ConfigMgr::AmplifyPool, 1, {}, 0.2f};
        case K::Reduce: return {&ConfigMgr::ReducePool, 1, {}, 0};
        case K::Output: return {&ConfigMgr::OutputPool, 1, {}, 0};
        case K::Lightning: return {&ConfigMgr::AliceLightingPool, 0.7f, {40, -35, 0}, 0};
        case K::Explosion: return {&ConfigMgr::ExplosionPool, 1, {}, 2};
        case K::ToGround: return {&ConfigMgr::ToGroundPool, 1, {}, 2};
        case K::BoxExplosion: return {&ConfigMgr::BoxExplosionPool, 0.8f, {}, 2};
        case K::ResMaxLevel: return {&ConfigMgr::ResMaxLevelPool, 0.5f, {}, 0};
        case K::Infinite: return {&ConfigMgr::InfinitePool, 1, {}, 0};
        case K::Unlimited: return {&ConfigMgr::UnlimitedEffect, 1, {}, 0};
        case K::Accelerate: return {&ConfigMgr::AcceleratePool, 1, {}, 2};
        case K::Count: break;
    }
    return {&ConfigMgr::MergePool, 1, {}, 0};
}

// Null before the piece has a panel, in which case nothing is shown or put back.
PoolMgr* PoolOf(const EventPiece* piece) { return piece && piece->panel() ? piece->panel()->Pool() : nullptr; }

}  // namespace

void EventPieceEffects::Show(EventPiece& piece, EventPieceEffect kind) {
    owner_ = &piece;
    PoolMgr* pool = PoolOf(&piece);
    // A kind already held is left as it is, so a second Show does not restart its time.
    if (Has(kind) || !pool || !piece.PrefabParent) return;
    const EffectLook look = LookOf(kind);
    if (engine::Node* effect = pool->GetPool(*look.pool)) held_.Hold(At(kind), *effect, look, *piece.PrefabParent, [this, kind] { Remove(kind); });
}

void EventPieceEffects::Remove(EventPieceEffect kind) {
    engine::Node* effect = held_.Release(At(kind));
    // Release gives null for a kind that is not held, so removing twice returns nothing to the
    // pool a second time.
    if (PoolMgr* pool = PoolOf(owner_); effect && pool) pool->PutPool(*LookOf(kind).pool, effect);
}

void EventPieceEffects::RemoveAll() {
    for (size_t i = 0; i < At(EventPieceEffect::Count); ++i) Remove(static_cast<EventPieceEffect>(i));
}

}  // namespace game
