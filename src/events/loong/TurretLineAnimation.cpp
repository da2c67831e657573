/*
 * Flies a node along a list of waypoints, one straight tween per leg, and reports back once the
 * last point is reached. Init stores the path and the leg names, then starts the trail's pulse and
 * the first leg. The end of each leg raises Count and calls StartAnimation again, until no
 * waypoint is left and FinishAnimation runs the callback and destroys the node. TrailRow and
 * TrailOf turn a leg's name into the trail's offset and angle.
 */
#include "events/loong/TurretLineAnimation.h"

#include <array>
#include <cstdio>

#include "core/SoundManager.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/loong/LoongEvent.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

// Per direction, the trail's place for sizes 1, 2 and 3.
const std::array<std::array<TurretLineAnimation::TrailPlace, 3>, 8>& Trails() {
    using T = TurretLineAnimation::TrailPlace;
    static const std::array<std::array<T, 3>, 8> table{{
        {{T{{0, -38}, -90}, T{{0, -50}, -90}, T{{0, -72}, -90}}},
        {{T{{0, 38}, 90}, T{{0, 50}, 90}, T{{0, 72}, 90}}},
        {{T{{30, 0}, 0}, T{{46, 0}, 0}, T{{68, 0}, 0}}},
        {{T{{-30, 0}, 180}, T{{-46, 0}, 180}, T{{-68, 0}, 180}}},
        {{T{{21, -31}, -45}, T{{28, -40}, -45}, T{{50, -55}, -45}}},
        {{T{{-21, -31}, -135}, T{{-28, -40}, -135}, T{{-50, -55}, -135}}},
        {{T{{21, 0}, 45}, T{{35, 9}, 45}, T{{54, 25}, 45}}},
        {{T{{-21, 0}, 135}, T{{-35, 9}, 135}, T{{-54, 25}, 135}}},
    }};
    return table;
}

}  // namespace

TurretLineAnimation::TrailPlace TurretLineAnimation::TrailOf(int size, int direction) {
    // Size 2, direction 3 gives row 10, read back as direction index 10 % 8 = 2 and size index 10
    // / 8 = 1: {46, 0} at angle 0.
    const int row = (size - 1) * 8 + (direction - 1);
    if (row < 0 || row >= 24) return {};
    return Trails()[static_cast<size_t>(row % 8)][static_cast<size_t>(row / 8)];
}

int TurretLineAnimation::TrailRow(const std::string& legName) {
    int colour = 0, size = 0, direction = 0;
    if (std::sscanf(legName.c_str(), "%d_%d_%d", &colour, &size, &direction) != 3) return -1;
    // The numbering of TrailOf multiplied out: "3_2_5" gives 2 * 8 + 5 - 9 = 12, which
    // StartAnimation splits again into size 2 and direction 5.
    const int row = size * 8 + direction - 9;
    return size >= 1 && size <= 3 && direction >= 1 && direction <= 8 ? row : -1;
}

void TurretLineAnimation::Init(std::vector<engine::Vec3> vlist, std::vector<std::string> slist, int index,
                               std::function<void(int)> call) {
    Icon = node()->Find("Icon");
    Trail = node()->Find("Trail");
    PositionList = std::move(vlist);
    SpriteList = std::move(slist);
    Call = std::move(call);
    Index = index;
    Count = 0;
    engine::Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    TrailAnimation();
    // Comes last because a path of fewer than two points finishes right here, callback and node
    // destruction included.
    StartAnimation();
}

void TurretLineAnimation::TrailAnimation() {
    if (!Trail) return;
    engine::Tweens::Kill(Trail);
    Trail->SetLocalScale({kTrailScale, kTrailScale, kTrailScale});
    engine::Tweens::Scale(Trail, engine::Vec3{kTrailScale, 0.6f, kTrailScale}, kTrailPulse)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TurretLineAnimation::StartAnimation() {
    // Three points make two legs, so Count 2 ends the flight. Adding 1 to Count, rather than
    // taking 1 from the unsigned size, keeps an empty list from wrapping round.
    if (static_cast<size_t>(Count) + 1 >= PositionList.size()) return FinishAnimation();
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("Boxsound");
    const std::string name = static_cast<size_t>(Count) < SpriteList.size() ? SpriteList[static_cast<size_t>(Count)] : "";
    const int row = TrailRow(name);
    // A name that does not parse leaves the trail where the previous leg put it.
    if (Trail && row >= 0) {
        const TrailPlace place = TrailOf(row / 8 + 1, row % 8 + 1);
        Trail->SetLocalPosition({place.position.x, place.position.y, 0});
        Trail->SetLocalEulerAngles({0, 0, place.angle});
    }
    engine::Tweens::Kill(node());
    const engine::Vec3 from = PositionList[static_cast<size_t>(Count)];
    const engine::Vec3 to = PositionList[static_cast<size_t>(Count) + 1];
    node()->SetLocalPosition(from);
    NodeLookup::SetIcon(Icon, LoongEvent::Sprite(name));
    const engine::Handle<TurretLineAnimation> self = handle<TurretLineAnimation>();
    // Dividing by the speed keeps the pace equal on long and short legs: 500 units take 0.25
    // seconds.
    engine::Tweens::LocalMove(node(), to, engine::Vec3::Distance(from, to) / kSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            TurretLineAnimation* flight = self.get();
            if (!flight) return;
            flight->Count += 1;
            flight->StartAnimation();
        });
}

void TurretLineAnimation::FinishAnimation() {
    // The callback runs while the node still exists; the node's destruction is the last step.
    if (Call) Call(Index);
    if (Trail) {
        engine::Tweens::Kill(Trail);
        Trail->SetLocalScale({kTrailScale, kTrailScale, kTrailScale});
    }
    engine::Tweens::Kill(node());
    engine::Node::Destroy(node());
}

}  // namespace game
