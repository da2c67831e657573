/*
 * Applies the lives rule to the puzzle's own counters, shows the result, and flies pooled icons to
 * a target that pulses at each landing. LifeAnimation credits the lives first, then goes through
 * UpdateCall and FlyIcons; the end of a flight runs IconAnimation and puts the icon back in the
 * pool. The tween callbacks hold node handles instead of pointers, so a node destroyed in
 * mid-flight is skipped.
 */
#include "events/common/PuzzleLifeBar.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/PuzzleWidgets.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void PuzzleLifeBar::UpdateCall() const {
    if (!lives || !recovery) return;
    const auto left = rule.Refresh(*lives, *recovery, NetworkMgr::GetTime());
    PuzzleWidgets::ShowLives({LifeText, Timer, LifeTimeBg, LifeAdd, LifeBtn}, *lives, left);
}

void PuzzleLifeBar::LifeAnimation(CanvasMgr& mgr, PoolMgr* pool, engine::Vec3 position, int count) const {
    // Credited before anything flies, so the count is right even if FlyIcons returns early. The
    // count is not clamped here: 12 lives add 12, though 8 icons fly.
    if (lives) *lives += count;
    UpdateCall();
    const auto* image = LifeIcon ? LifeIcon->GetComponent<engine::Image>() : nullptr;
    FlyIcons(mgr, pool, position, LifeIcon, image ? image->sprite() : std::string(), 0.6f, count, LifeIcon, iconScale);
}

int PuzzleLifeBar::FlyIcons(CanvasMgr& mgr, PoolMgr* pool, engine::Vec3 position, engine::Node* target,
                            const std::string& sprite, float scale, int count, engine::Node* pulse, float pulseScale) {
    if (!pool || !mgr.PrefabParent || !target) return 0;
    const int flights = std::clamp(count, 0, kMaxFlights);
    const engine::Vec3 end = mgr.PrefabSpacePosition(target);
    const engine::NodeHandle pulsing = pulse ? pulse->handle() : engine::NodeHandle();
    for (int i = 0; i < flights; ++i) {
        engine::Node* icon = pool->GetPool(ConfigMgr::OrdinaryIcon);
        // If the pool gives nothing the batch ends here; the i icons already launched fly on and
        // are the returned number.
        if (!icon) return i;
        icon->SetParent(mgr.PrefabParent, false);
        icon->SetActive(true);
        icon->SetLocalPosition(position);
        icon->SetLocalScale({scale, scale, scale});
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
        const engine::NodeHandle flying = icon->handle();
        // Starts are staggered by the index: the third icon (i = 2) leaves at 0.2 s and lands at
        // 0.6 s.
        engine::Tweens::LocalMove(icon, end, kFlight)
            .SetDelay(static_cast<float>(i) * kFlightGap)
            .OnComplete([pool, flying, pulsing, pulseScale] {
                if (engine::Node* p = pulsing.get()) IconAnimation(p, pulseScale);
                if (engine::Node* f = flying.get()) {
                    engine::Tweens::Kill(f);
                    pool->PutPool(ConfigMgr::OrdinaryIcon, f);
                }
            });
    }
    return flights;
}

void PuzzleLifeBar::IconAnimation(engine::Node* node, float scale) {
    if (!node) return;
    // Icons land 0.1 s apart but a pulse lasts 0.3 s, so the running pulse is stopped before a new
    // one starts. Both steps scale to absolute values, so interrupted pulses do not add up.
    engine::Tweens::Kill(node);
    const engine::NodeHandle held = node->handle();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(node, scale * 1.2f, kPulse))
        .Append(engine::Tweens::Scale(node, scale, kPulse))
        .AppendCallback([held, scale] {
            if (engine::Node* n = held.get()) {
                engine::Tweens::Kill(n);
                n->SetLocalScale({scale, scale, scale});
            }
        })
        .SetTarget(node);
}

}  // namespace game
