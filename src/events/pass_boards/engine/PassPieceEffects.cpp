#include "events/pass_boards/engine/PassPieceEffects.h"

#include "core/ConfigMgr.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace game {
namespace {

struct EffectRow {
    const std::string* pool;
    float scale;
    float lifetime;  // 0: until removed
};

const EffectRow& RowOf(PassPieceEffects::Kind kind) {
    static const EffectRow rows[] = {
        {&ConfigMgr::MergePool, 1, 2},          {&ConfigMgr::ReducePool, 1, 0},
        {&ConfigMgr::AmplifyPool, 1, 0.2f},     {&ConfigMgr::OutputPool, 1, 0},
        {&ConfigMgr::ToGroundPool, 1, 2},       {&ConfigMgr::BoxExplosionPool, 0.8f, 2},
        {&ConfigMgr::ResMaxLevelPool, 0.5f, 0}, {&ConfigMgr::ExplosionPool, 1, 2},
        {&ConfigMgr::TakePool, 1, 0},           {&ConfigMgr::UpgradePool, 1, 0},
    };
    return rows[static_cast<size_t>(kind)];
}

}  // namespace

bool PassPieceEffects::Has(Kind kind) const { return static_cast<bool>(shown_[static_cast<size_t>(kind)].get()); }

void PassPieceEffects::Show(PassBoardPanel& panel, engine::Node* parent, Kind kind) {
    if (Has(kind) || !parent) return;
    const EffectRow& row = RowOf(kind);
    engine::Node* effect = panel.TakeFromPool(*row.pool);
    if (!effect) return;
    effect->SetActive(true);
    effect->SetParent(parent, false);
    effect->SetLocalPosition({});
    effect->SetLocalScale({row.scale, row.scale, row.scale});
    shown_[static_cast<size_t>(kind)] = effect->handle();
    if (row.lifetime <= 0) return;
    PassBoardPanel* owner = &panel;
    engine::Tweens::Sequence()
        .AppendInterval(row.lifetime)
        .AppendCallback([this, owner, kind] { Remove(*owner, kind); })
        .SetTarget(effect);
}

void PassPieceEffects::Remove(PassBoardPanel& panel, Kind kind) {
    engine::NodeHandle& slot = shown_[static_cast<size_t>(kind)];
    engine::Node* effect = slot.get();
    slot = {};
    if (!effect) return;
    engine::Tweens::Kill(effect);
    panel.GiveToPool(*RowOf(kind).pool, effect);
}

void PassPieceEffects::RemoveAll(PassBoardPanel& panel) {
    for (size_t i = 0; i < shown_.size(); ++i) Remove(panel, static_cast<Kind>(i));
}

}  // namespace game
