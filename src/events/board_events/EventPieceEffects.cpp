#include "events/board_events/EventPieceEffects.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "engine/Tweens.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"

namespace game {
namespace {

struct Look {
    const std::string* pool;
    float scale;
    engine::Vec3 offset;
    float seconds;  // 0: until removed
};

Look LookOf(EventPieceEffect kind) {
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

PoolMgr* PoolOf(const EventPiece* piece) { return piece && piece->panel() ? piece->panel()->Pool() : nullptr; }

}  // namespace

void EventPieceEffects::Show(EventPiece& piece, EventPieceEffect kind) {
    owner_ = &piece;
    engine::NodeHandle& slot = held_[At(kind)];
    PoolMgr* pool = PoolOf(&piece);
    if (slot || !pool || !piece.PrefabParent) return;
    const Look look = LookOf(kind);
    engine::Node* effect = pool->GetPool(*look.pool);
    if (!effect) return;
    engine::Tweens::Kill(effect);
    effect->SetActive(true);
    effect->SetParent(piece.PrefabParent, false);
    effect->SetLocalScale({look.scale, look.scale, 1});
    effect->SetLocalPosition(look.offset);
    slot = effect->handle();
    if (look.seconds <= 0) return;
    // A tween that moves nowhere serves as the effect's clock and dies with it.
    engine::Tweens::LocalMove(effect, look.offset, look.seconds).OnComplete([this, kind] { Remove(kind); });
}

void EventPieceEffects::Remove(EventPieceEffect kind) {
    engine::NodeHandle& slot = held_[At(kind)];
    engine::Node* effect = slot.get();
    slot = {};
    PoolMgr* pool = PoolOf(owner_);
    if (!effect || !pool) return;
    engine::Tweens::Kill(effect);
    pool->PutPool(*LookOf(kind).pool, effect);
}

void EventPieceEffects::RemoveAll() {
    for (size_t i = 0; i < held_.size(); ++i) Remove(static_cast<EventPieceEffect>(i));
}

}  // namespace game
