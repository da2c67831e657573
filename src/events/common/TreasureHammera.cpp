#include "events/common/TreasureHammera.h"

#include <utility>

#include "core/PoolMgr.h"
#include "engine/ClipPlayer.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace game {

void TreasureHammera::Init(Strike strike, engine::Vec3 position, int index, PoolMgr* pool) {
    strike_ = std::move(strike);
    position_ = position;
    index_ = index;
    pool_ = pool;
    auto* player = node()->GetComponent<engine::ClipPlayer>();
    if (!player || !player->GetClip(kClip)) {
        // Without its clip the blow lands at once, so the tile is never left standing.
        engine::Log::Warning("TreasureHammera: no clip ", kClip, "; the blow lands at once");
        Blow();
        return Recovery();
    }
    player->OnEvent("Blow", [this](const engine::AnimationClip::Argument&) { Blow(); }, this);
    player->OnEvent("End", [this](const engine::AnimationClip::Argument&) { Recovery(); }, this);
    player->Stop();
    player->Play(kClip);
}

void TreasureHammera::Blow() {
    if (Strike strike = std::exchange(strike_, nullptr)) strike(position_, index_, true);
}

void TreasureHammera::Recovery() {
    strike_ = nullptr;
    if (auto* player = node()->GetComponent<engine::ClipPlayer>()) player->Stop();
    if (pool_) pool_->PutPool(kPool, node());
    else node()->SetActive(false);
}

}  // namespace game
