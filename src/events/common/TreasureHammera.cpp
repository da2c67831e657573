#include "events/common/TreasureHammera.h"

#include <utility>

#include "core/PoolMgr.h"
#include "engine/ClipPlayer.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace game {

void TreasureHammera::Init(Strike strike, engine::Vec3 position, int index, PoolMgr* pool, std::string poolName) {
    strike_ = std::move(strike);
    poolName_ = std::move(poolName);
    out_ = true;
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
    // A pooled hammer is played again: its handlers of the last flight go first.
    player->RemoveEvent("Blow");
    player->RemoveEvent("End");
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
    if (!std::exchange(out_, false)) return;  // already back: a pool holds it once
    if (auto* player = node()->GetComponent<engine::ClipPlayer>()) player->Stop();
    if (pool_) pool_->PutPool(poolName_, node());
    else node()->SetActive(false);
}

}  // namespace game
