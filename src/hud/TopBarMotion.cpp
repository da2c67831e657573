/*
 * Slides the four HUD zones in and out by tweens and folds the settings column. A slide first
 * kills the tweens still running on the zones, so a reversal halfway starts from where they stand.
 * The second button column and the rider have tweens of their own, killed by id, and follow the
 * zones through SlideColumn and Ride. Expand and Recover both go through KillFold, which also
 * records the state in IsExpand.
 */
#include "hud/TopBarMotion.h"

#include <initializer_list>
#include <utility>

#include "core/ConfigMgr.h"
#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/Tweens.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kExpandSeconds = 0.3f;
constexpr const char* kColumnSlideId = "InterfaceColumnSlide";
constexpr const char* kRiderSlideId = "InterfaceRiderSlide";

void KillTweens(std::initializer_list<engine::Node*> nodes) {
    for (engine::Node* n : nodes)
        if (n) engine::Tweens::Kill(n);
}

void FoldColumn(engine::Node* mask, engine::Node* black, engine::Node* icon, engine::Vec2 size, float angle) {
    // The shared id lets KillFold stop the sequence as a whole, besides the tweens on its nodes.
    auto sequence = engine::Tweens::Sequence().SetId(ConfigMgr::InterfaceExpandAnimationId);
    if (mask) sequence.Append(engine::Tweens::Size(mask, size, kExpandSeconds));
    if (black) sequence.Join(engine::Tweens::Size(black, size, kExpandSeconds));
    if (icon) sequence.Join(engine::Tweens::LocalRotate(icon, {0, 0, angle}, kExpandSeconds));
    sequence.Play();
}

}  // namespace

const PartTable<TopBarMotion>& TopBarMotion::Parts() {
    static const PartTable<TopBarMotion> table("Interface", {
        NodePart("Top", &TopBarMotion::Top),
        NodePart("Left", &TopBarMotion::Left),
        NodePart("right", &TopBarMotion::Right),
        NodePart("Bottom", &TopBarMotion::Bottom),
        NodePart("right/UpDownBtn/UpdownIcon", &TopBarMotion::UpdownIcon),
        NodePart("right/setof", &TopBarMotion::SetMaskRect),
        NodePart("right/SetBlack", &TopBarMotion::SetBlack),
    });
    return table;
}

void TopBarMotion::SlideColumn(bool out) {
    if (!Left) return;
    // Layout positions are read once, at the first slide. Reading them again later could catch
    // buttons in mid-slide or at 0 and lose their way back. The buttons must therefore be in place
    // before the first call.
    if (!columnKept_) {
        columnKept_ = true;
        for (const auto& child : Left->children())
            if (child->localPosition().x > 0) column_.push_back({child->handle(), child->localPosition().x});
    }
    engine::Tweens::Kill(kColumnSlideId);
    // A button at x 120 goes to 0 on the way out and back to 120 on the way in. Buttons destroyed
    // since then are skipped through their handles.
    for (const auto& [held, x] : column_)
        if (engine::Node* button = held.get())
            engine::Tweens::LocalMoveX(button, out ? 0 : x, kSlideSeconds).SetEase(engine::Ease::Linear).SetId(kColumnSlideId);
}

void TopBarMotion::SetRider(engine::Node* rider) {
    // Null releases the rider. Its present height is taken as the one to return to, so it must be
    // at rest in its layout place when set.
    rider_ = rider ? rider->handle() : engine::NodeHandle();
    if (rider) riderY_ = rider->localPosition().y;
}

void TopBarMotion::Ride(engine::Vec2 size, bool out, bool at_once) {
    engine::Node* rider = rider_.get();
    if (!rider) return;
    engine::Tweens::Kill(kRiderSlideId);
    // On a canvas 1280 high, a rider 80 high goes out to 640 + 80 = 720.
    const float y = out ? size.y / 2 + rider->size().y : riderY_;
    // The earlier slide is killed above, or it would go on moving the rider away from this
    // position.
    if (at_once) rider->SetLocalPosition({rider->localPosition().x, y, rider->localPosition().z});
    else engine::Tweens::LocalMoveY(rider, y, kSlideSeconds).SetEase(engine::Ease::Linear).SetId(kRiderSlideId);
}

void TopBarMotion::SlideIn(engine::Vec2 size, bool isOnlyTop, std::function<void()> done) {
    KillTweens({Top, Bottom, Right, Left});
    // With isOnlyTop the other zones had their tweens killed too, so they stay where they were at
    // that moment.
    if (!isOnlyTop) {
        SlideColumn(false);
        Ride(size, false, false);
        // Targets are offsets from the canvas edges, half the size from the centre. At height 1280
        // the bottom zone rests at 117 - 640 = -523 and goes out to -920.
        if (Bottom) engine::Tweens::LocalMoveY(Bottom, 117 - size.y / 2, kSlideSeconds).SetEase(engine::Ease::Linear);
        if (Right) engine::Tweens::LocalMoveX(Right, size.x / 2 - 70, kSlideSeconds).SetEase(engine::Ease::Linear);
        if (Left) engine::Tweens::LocalMoveX(Left, 73 - size.x / 2, kSlideSeconds).SetEase(engine::Ease::Linear);
    }
    // done hangs on the top zone's tween, so without that node it is not called.
    if (!Top) return;
    engine::Tweens::LocalMoveY(Top, size.y / 2 - 96, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

void TopBarMotion::SlideOut(engine::Vec2 size, std::function<void()> done) {
    KillTweens({Top, Bottom, Right, Left});
    Ride(size, true, false);
    if (Top) engine::Tweens::LocalMoveY(Top, size.y / 2 + 100, kSlideSeconds).SetEase(engine::Ease::Linear);
    if (Bottom) engine::Tweens::LocalMoveY(Bottom, -280 - size.y / 2, kSlideSeconds).SetEase(engine::Ease::Linear);
    if (Right) engine::Tweens::LocalMoveX(Right, size.x / 2 + 110, kSlideSeconds).SetEase(engine::Ease::Linear);
    // The left zone carries done here, and its button column is one of its children, so both
    // depend on this node.
    if (!Left) return;
    SlideColumn(true);
    engine::Tweens::LocalMoveX(Left, -115 - size.x / 2, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

void TopBarMotion::SetShown(bool shown, engine::Vec2 size) {
    for (engine::Node* zone : {Top, Bottom, Right, Left}) NodeLookup::Show(zone, shown);
    // The rider is not among the zones and is not hidden; it is placed above the screen or back at
    // once.
    Ride(size, !shown, true);
}

void TopBarMotion::KillFold(bool expanded) {
    // Callable on its own: it then stops the fold where it is and sets the state without resizing
    // anything.
    IsExpand = expanded;
    KillTweens({SetMaskRect, SetBlack, UpdownIcon});
    engine::Tweens::Kill(ConfigMgr::InterfaceExpandAnimationId);
}

void TopBarMotion::Expand() {
    KillFold(true);
    // Opening changes the height from 180 to 430 at the same width of 90 and gives the icon half a
    // turn; Recover reverses both.
    FoldColumn(SetMaskRect, SetBlack, UpdownIcon, {90, 430}, 180);
}

void TopBarMotion::Recover() {
    KillFold(false);
    FoldColumn(SetMaskRect, SetBlack, UpdownIcon, {90, 180}, 0);
}

}  // namespace game
