/*
 * Places effect nodes on a piece and remembers one per slot until Release hands the node back. A
 * look with a life also starts a timer that calls the owner.
 */
#include "board/engine/PieceEffectSlots.h"

#include <utility>

#include "engine/Tweens.h"

namespace game {

void PieceEffectSlots::Hold(size_t slot, engine::Node& effect, const EffectLook& look, engine::Node& parent,
                            std::function<void()> expire) {
    // An index out of range leaves the effect untouched with the caller.
    if (slot >= kSlots) return;
    engine::Tweens::Kill(&effect);
    effect.SetParent(&parent, false);
    effect.SetActive(true);
    effect.SetLocalScale({look.scale, look.scale, 1});
    effect.SetLocalPosition(look.offset);
    // Replaces whatever the slot held without returning it, so Release an occupied slot first.
    held_[slot] = effect.handle();
    if (look.life <= 0 || !expire) return;
    // The timer targets the effect, so giving it back stops it.
    engine::Tweens::Sequence().AppendInterval(look.life).AppendCallback(std::move(expire)).SetTarget(&effect);
}

engine::Node* PieceEffectSlots::Release(size_t slot) {
    if (slot >= kSlots) return nullptr;
    engine::Node* effect = held_[slot].get();
    held_[slot] = {};
    if (effect) engine::Tweens::Kill(effect);
    return effect;
}

}  // namespace game
