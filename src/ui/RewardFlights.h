#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/FlightTargets.h"

namespace game {

class PoolMgr;

// Reward icons flying from where a reward appeared to the counter that receives it, the
// burst where they land, the experience stars and the hold-to-open appear effect. A flight
// credits nothing: the caller pays in `call`, which currency flights run before any icon
// moves. All positions are local positions of the prefab parent (canvas units).
class RewardFlights : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using IconCall = std::function<void(int index)>;

    // The currency piece types the flights know.
    static constexpr int Coin = 21;
    static constexpr int Gem = 22;
    static constexpr int Energy = 23;
    static constexpr int Star = 34;
    static constexpr int AliceEnergy = 61;
    static constexpr int kMaxIcons = 5;

    // A piece type whose icons fly to an event's card (as that card's item), not to a currency;
    // the event's module adds it at install, and a second one replaces the first.
    static void AddCardFlight(int type, int activity, int item);

    FlightTargets& targets() { return targets_; }
    void SetTargets(FlightTargets targets) { targets_ = std::move(targets); }
    void SetPool(PoolMgr* pool);
    PoolMgr* pool() const;
    // Where icons, bursts and the appear effect live; this node when unset.
    engine::Node* PrefabParent() const;
    void SetPrefabParent(engine::Node* parent) { prefabParent_ = parent ? parent->handle() : engine::NodeHandle{}; }
    engine::Vec2 CanvasSize() const { return canvasSize_; }
    void SetCanvasSize(engine::Vec2 size) { canvasSize_ = size; }
    engine::Node* Appear() const { return appear_.get(); }

    void IconBezier(engine::Vec3 p1, int type, int num, Callback call, float interval, IconCall func);
    void ActivityBezier(engine::Vec3 p1, engine::Vec3 p2, int num, std::string sprite, Callback call);
    void ItemBezier(engine::Vec3 p1, engine::Vec3 p2, std::string sprite, float scale, float time, bool isEffect,
                    float interval);
    void CoinEffect(engine::Vec3 p);
    void ExpAnimation();
    // A story's end has a mission's experience to fly: from now until its last star lands
    // (and the level-up it may earn has opened) the reward is under way.
    void ExpDue();
    // A mission's reward is still on its way to the level bar; a lost star holds it at most
    // a few seconds.
    bool ExpUnderWay() const;
    engine::Node* CreateAppear(engine::Vec2 p1, Callback call);
    void DestroyAppear();

    // How `gained` experience splits over the stars: equal shares, the remainder on the last.
    static std::vector<int> ExpShares(int gained);
    // The sound the HUD plays when an icon of that type lands; empty for other types.
    static std::string HudSound(int type);
    // The bend of a flight, kept 64 units inside the canvas edge.
    engine::Vec3 TurningPoint(engine::Vec3 p1, float side, float a, float b) const;

private:
    engine::Node* TakeIcon(engine::Vec3 p1, const std::string& sprite, float scale);
    void PutBack(const std::string& poolName, engine::Node* node);
    // Two bezier legs through the turning point, scaling as the icon goes; `arrive` at the end.
    void Fly(engine::Node* icon, engine::Vec3 p1, engine::Vec3 p2, float side, float wait, Callback arrive);
    void FlyToCard(engine::Vec3 p1, engine::Vec3 target, int itemId, int num, Callback call);
    void ExpStarLanded(int share);

    FlightTargets targets_;
    engine::Handle<PoolMgr> pool_;
    engine::NodeHandle prefabParent_;
    engine::NodeHandle appear_;
    engine::Vec2 canvasSize_{1080, 1920};
    bool expDue_ = false;
    int starsToLand_ = 0;
    double expSince_ = 0;
};

}  // namespace game
