/*
 * Builds the tweens that carry pooled icons to the chest or along a curved burst, and the toast
 * that rises and fades. An icon is taken from the panel's pool, shown at its start, animated, and
 * handed back on landing. The tween callbacks run after the method that made them has returned, so
 * they hold handles to the panel and the icon and check them before use. The two curved flights
 * end through EndWithIcon, which tells a landing from a stop; the straight one uses a plain
 * completion callback.
 */
#include "events/pass_boards/engine/PassBoardFlights.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kPathPoints = 12;

// A pooled icon in the flight layer showing `sprite` at `position` and `scale`; null without one.
engine::Node* TakeIcon(PassBoardPanel& panel, engine::Vec3 position, const std::string& sprite, float scale) {
    engine::Node* layer = PassBoardFlights::Layer(panel);
    // The layer is checked before the pool is asked, so no icon is taken when there is nowhere to
    // show it.
    engine::Node* icon = layer ? panel.TakeFromPool(ConfigMgr::OrdinaryIcon) : nullptr;
    if (icon) PassBoardFlights::ShowIcon(*icon, *layer, position, sprite, scale);
    return icon;
}

// The chest icon's position converted into the flight layer's local space, because icons are moved
// by local position. Without a layer or a chest icon it is the zero vector, the layer's own
// origin.
engine::Vec3 ChestTarget(const PassBoardPanel& panel) {
    const engine::Node* layer = PassBoardFlights::Layer(panel);
    return layer && panel.ChestIcon ? layer->InverseTransformPoint(panel.ChestIcon->node()->position()) : engine::Vec3{};
}

}  // namespace

void PassBoardFlights::EndWithIcon(const engine::TweenSequenceRef& flight, engine::Node& icon, std::function<void()> land,
                                   std::function<void()> stopped) {
    // Both callbacks share this flag, since a kill can also follow a normal end. It is set before
    // `land` runs, so a `land` that itself kills the tween does not trigger `stopped` as well.
    const auto landed = std::make_shared<bool>(false);
    flight
        .AppendCallback([landed, land = std::move(land)] {
            *landed = true;
            if (land) land();
        })
        .SetTarget(&icon)
        .OnKill([landed, stopped = std::move(stopped)] {
            if (!*landed && stopped) stopped();
        });
}

engine::Node* PassBoardFlights::Layer(const PassBoardPanel& panel) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr && mgr->PrefabParent ? mgr->PrefabParent : panel.PrefabParent;
}

void PassBoardFlights::ShowIcon(engine::Node& icon, engine::Node& layer, engine::Vec3 position, const std::string& sprite,
                                float scale) {
    icon.SetActive(true);
    // The parent comes first because the position and scale set below are local to the layer.
    icon.SetParent(&layer, false);
    icon.SetLocalPosition(position);
    icon.SetLocalScale({scale, scale, scale});
    if (auto* image = icon.GetComponentInChildren<engine::Image>(true)) {
        image->SetSprite(sprite);
        // The native size is taken from the sprite, so the sprite must be set before this; a
        // pooled icon may still carry the size of its last use.
        image->SetNativeSize();
    }
}

void PassBoardFlights::Toast(PassBoardPanel& panel, engine::Vec3 position, const std::string& text) {
    if (!panel.PopText || !panel.PopParent) return;
    engine::Node* toast = engine::Node::Instantiate(*panel.PopText, panel.PopParent);
    toast->SetActive(true);
    toast->SetLocalPosition(position);
    toast->SetLocalScale({0, 0, 0});
    engine::Text* label = toast->GetComponentInChildren<engine::Text>(true);
    if (label) label->SetText(text);
    const engine::NodeHandle made = toast->handle();
    // The rise takes 0.6 s with the growth laid over its first 0.3 s, then the toast holds for 0.5
    // s. With a label the fade runs from 1.1 s to 1.4 s and the toast is destroyed after it;
    // without one it goes at 1.1 s.
    auto seq = engine::Tweens::Sequence()
                   .Append(engine::Tweens::LocalMove(toast, position + engine::Vec3{0, 100, 0}, 0.6f))
                   .Insert(0, engine::Tweens::Scale(toast, 1, 0.3f))
                   .AppendInterval(0.5f);
    if (label) seq.Append(engine::Tweens::Fade(label, 0, 0.3f));
    seq.AppendCallback([made] {
        if (engine::Node* n = made.get()) engine::Node::Destroy(n);
    });
}

void PassBoardFlights::ToChest(PassBoardPanel& panel, engine::Vec3 position, int count, const std::string& sprite) {
    const auto owner = panel.handle<PassBoardPanel>();
    for (int i = 0; i < count; ++i) {
        engine::Node* icon = TakeIcon(panel, position, sprite, 0.6f);
        if (!icon) return;
        const engine::NodeHandle made = icon->handle();
        engine::Tweens::LocalMove(icon, ChestTarget(panel), 0.4f)
            .SetDelay(static_cast<float>(i) * 0.1f)
            .OnComplete([owner, made] {
                PassBoardPanel* p = owner.get();
                if (!p) return;
                p->ChestInit(true);
                if (made.get()) p->GiveToPool(ConfigMgr::OrdinaryIcon, made.get());
            });
    }
}

void PassBoardFlights::MergeToChest(PassBoardPanel& panel, engine::Vec3 position, const std::string& sprite, int count,
                                    std::function<void()> call, float interval) {
    const auto owner = panel.handle<PassBoardPanel>();
    const auto done = std::make_shared<std::function<void()>>(std::move(call));
    const engine::Vec3 target = ChestTarget(panel);
    // One path serves all the icons, since they share the same start and target.
    const auto path = Bezier::GetBeizerPointList(kPathPoints, position, Bezier::CalcControlPos(position, target, 0, 2), target);
    for (int i = 0; i < count; ++i) {
        // Scale 0 keeps the icon invisible while it waits its turn; the callback after the wait
        // makes it appear at 0.8.
        engine::Node* icon = TakeIcon(panel, position, sprite, 0);
        if (!icon) return;
        const engine::NodeHandle made = icon->handle();
        const bool last = i == count - 1;
        // With `interval` 0.5 and three icons, the last waits 0.7 s, grows for 0.4 s and flies for
        // 0.4 s, landing at 1.5 s.
        const auto flight = engine::Tweens::Sequence()
                                .AppendInterval(interval + static_cast<float>(i) * 0.1f)
                                .AppendCallback([made] {
                                    if (engine::Node* n = made.get()) n->SetLocalScale({0.8f, 0.8f, 0.8f});
                                })
                                .Append(engine::Tweens::Scale(icon, 1, 0.4f))
                                .Append(engine::Tweens::LocalPath(icon, path, 0.4f))
                                .Join(engine::Tweens::Scale(icon, 0.6f, 0.4f));
        // Used for both a landing and a stop, so what waits on the last icon runs either way, even
        // when the panel is gone.
        const auto end = [last, done] {
            if (last && *done) (*done)();
        };
        EndWithIcon(flight, *icon, [owner, made, end] {
            PassBoardPanel* p = owner.get();
            if (p && made.get()) p->GiveToPool(ConfigMgr::OrdinaryIcon, made.get());
            end();
        }, end);
    }
}

void PassBoardFlights::Burst(PassBoardPanel& panel, engine::Vec3 start, engine::Vec3 end, int count, float scale,
                             const std::string& sprite, std::function<void()> call) {
    // A `scale` of 1 gives 0.8 at the turning point and 1 at the end.
    Burst(panel, start, end, count, 0.8f * scale, scale, sprite, std::move(call));
}

void PassBoardFlights::Burst(PassBoardPanel& panel, engine::Vec3 start, engine::Vec3 end, int count, float midScale,
                             float endScale, const std::string& sprite, std::function<void()> call) {
    constexpr int kMaxIcons = 5;
    constexpr float kIconMargin = 64;
    // Eight requested icons become five. They start between 0 and 0.32 s and fly two legs of 0.4 s
    // each, so the last lands at 1.12 s.
    const int n = std::min(count, kMaxIcons);
    if (n < 1 || !panel.PrefabParent) return;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const engine::Vec2 canvas = mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920};
    // Half the canvas less the margin, for a holder whose origin is the canvas centre: 1080 x 1920
    // gives limits of 476 and 896.
    const float limitX = canvas.x / 2 - kIconMargin;
    const float limitY = canvas.y / 2 - kIconMargin;
    const auto self = panel.handle<PassBoardPanel>();
    const auto done = std::make_shared<std::function<void()>>(std::move(call));
    for (int i = 0; i < n; ++i) {
        engine::Node* icon = panel.TakeFromPool(ConfigMgr::OrdinaryIcon);
        if (!icon) {
            // Without icons the flight's end still comes, so what waits on it goes on.
            engine::Log::Error("PassBoardFlights: the pool ", ConfigMgr::OrdinaryIcon, " gives no icon");
            if (*done) (*done)();
            return;
        }
        ShowIcon(*icon, *panel.PrefabParent, start, sprite, 0.5f);
        const float s = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
        const float dx = engine::Random::Range(-37.0f, 111.0f);
        const float dy = engine::Random::Range(55.5f, 111.0f);
        // Twice the start minus the offset, as the flight has always turned.
        const engine::Vec3 m{std::clamp(start.x + (start.x - s * dx), -limitX, limitX),
                             std::clamp(start.y + (start.y - dy), -limitY, limitY), 0};
        const auto first = Bezier::GetBeizerPointList(kPathPoints, start, Bezier::CalcControlPos(start, m, s * -139, 2), m);
        const auto second = Bezier::GetBeizerPointList(kPathPoints, m, Bezier::CalcControlPos(m, end, s * 101, 2), end);
        const engine::NodeHandle made = icon->handle();
        const bool last = i + 1 >= n;
        const auto flight = engine::Tweens::Sequence()
                                .AppendInterval(static_cast<float>(i) * 0.08f)
                                .Append(engine::Tweens::LocalPath(icon, first, 0.4f))
                                .Join(engine::Tweens::Scale(icon, midScale, 0.4f))
                                .Append(engine::Tweens::LocalPath(icon, second, 0.4f))
                                .Join(engine::Tweens::Scale(icon, endScale, 0.4f));
        const auto end = [self, last, done] {
            // Here, unlike in MergeToChest, `call` is dropped once the panel is gone.
            if (self.get() && last && *done) (*done)();
        };
        EndWithIcon(flight, *icon, [self, made, end] {
            PassBoardPanel* owner = self.get();
            if (!owner) return;
            // Back before what waits on the end runs: if that closes the board, the board's
            // clean-up no longer finds it. The flight's tweens have ended; killing the icon's here
            // would kill this flight.
            if (engine::Node* flown = made.get()) owner->GiveToPool(ConfigMgr::OrdinaryIcon, flown);
            end();
        }, end);
    }
}

}  // namespace game
