/*
 * Shows effects on a piece by borrowing nodes from the panel's pools and giving them back. Each
 * kind has one slot in shown_, and RowOf supplies its pool and look for both directions.
 */
#include "events/pass_boards/engine/PassPieceEffects.h"

#include "core/ConfigMgr.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace game {
namespace {

const EffectLook& RowOf(PassPieceEffects::Kind kind) {
    // Indexed by Kind, so the rows must follow the enumerators: Output is 3 and finds OutputPool.
    // A new kind needs its row at the same place; Count has none.
    static const EffectLook rows[] = {
        {&ConfigMgr::MergePool, 1, {}, 2},          {&ConfigMgr::ReducePool, 1, {}, 0},
        {&ConfigMgr::AmplifyPool, 1, {}, 0.2f},     {&ConfigMgr::OutputPool, 1, {}, 0},
        {&ConfigMgr::ToGroundPool, 1, {}, 2},       {&ConfigMgr::BoxExplosionPool, 0.8f, {}, 2},
        {&ConfigMgr::ResMaxLevelPool, 0.5f, {}, 0}, {&ConfigMgr::ExplosionPool, 1, {}, 2},
        {&ConfigMgr::TakePool, 1, {}, 0},           {&ConfigMgr::UpgradePool, 1, {}, 0},
    };
    return rows[static_cast<size_t>(kind)];
}

}  // namespace

bool PassPieceEffects::Has(Kind kind) const { return shown_.Has(static_cast<size_t>(kind)); }

void PassPieceEffects::Show(PassBoardPanel& panel, engine::Node* parent, Kind kind) {
    // Showing a kind that is already up changes nothing and does not restart it.
    if (Has(kind) || !parent) return;
    PassBoardPanel* owner = &panel;
    if (engine::Node* effect = panel.TakeFromPool(*RowOf(kind).pool))
        shown_.Hold(static_cast<size_t>(kind), *effect, RowOf(kind), *parent, [this, owner, kind] { Remove(*owner, kind); });
}

void PassPieceEffects::Remove(PassBoardPanel& panel, Kind kind) {
    // A kind that is not held is skipped, which lets RemoveAll run over every slot.
    if (engine::Node* effect = shown_.Release(static_cast<size_t>(kind))) panel.GiveToPool(*RowOf(kind).pool, effect);
}

void PassPieceEffects::RemoveAll(PassBoardPanel& panel) {
    for (size_t i = 0; i < static_cast<size_t>(Kind::Count); ++i) Remove(panel, static_cast<Kind>(i));
}

}  // namespace game
