/*
 * Plays a lid being peeled off a turret slot and then reports that slot through a callback. Init
 * dresses the three images and starts a chain of steps, each begun by the previous one's
 * completion: a small nudge, the peel, the fade, the finish. GameDestory stops the tweens and
 * delivers the callback, whether the chain ended or was cut short.
 */
#include "events/loong/PieceLid.h"

#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/loong/LoongEvent.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

engine::Node* Of(engine::Image* image) { return image ? image->node() : nullptr; }

}  // namespace

void PieceLid::Init(int color, int code, int index, std::function<void(int)> call) {
    TurretIndex = index;
    Call = std::move(call);
    Photo1 = NodeLookup::At<engine::Image>(*node(), "Photo1", "PieceLid");
    Photo2 = NodeLookup::At<engine::Image>(*node(), "Photo2", "PieceLid");
    Photo3 = NodeLookup::At<engine::Image>(*node(), "Photo3", "PieceLid");
    // Color 3 and code 2 give Photo1 the sprite lid_3_2_2, Photo2 lid_3_1_2 and Photo3 lid_3_3_2.
    const std::string suffix = "_" + std::to_string(code);
    const std::string base = "lid_" + std::to_string(color) + "_";
    const std::pair<engine::Image*, const char*> parts[] = {{Photo1, "2"}, {Photo2, "1"}, {Photo3, "3"}};
    for (const auto& [image, part] : parts) {
        if (!image) continue;
        engine::Tweens::Kill(image);
        image->SetColor({1, 1, 1, 1});
        image->SetSprite(LoongEvent::Sprite(base + part + suffix));
        image->SetNativeSize();
    }
    // Photo3 carries the animation, so without it the lid ends here and the callback still runs;
    // index and callback are therefore stored first.
    if (!Photo3) return GameDestory();
    engine::Node* lid = Photo3->node();
    engine::Tweens::Kill(lid);
    lid->SetLocalPosition({0, 0, 0});
    lid->SetLocalEulerAngles({0, 0, 0});
    lid->SetLocalScale({1, 1, 1});
    if (!Material) Material = engine::Material::Shared(kMaterial);
    // Each lid skews its own copy, since changing the shared material would bend every lid that
    // uses it.
    material_ = std::make_shared<engine::Material>(*Material);
    material_->SetFloat(kSkew, 0);
    Photo3->SetMaterial(material_);
    StartAnimation();
}

void PieceLid::StartAnimation() {
    const engine::Handle<PieceLid> self = handle<PieceLid>();
    engine::Tweens::LocalMove(Photo3->node(), {10, 10, 0}, kStep).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (PieceLid* lid = self.get()) lid->SecondAnimation();
    });
}

// Move, skew, squeeze and turn run together for one step, so the turn's completion alone marks the
// end of all four. A lid 100 wide slides to x = 185.
void PieceLid::SecondAnimation() {
    if (!Photo3 || !material_) return;
    engine::Node* lid = Photo3->node();
    const float w = lid->size().x;
    engine::Tweens::LocalMove(lid, {2 * w - 15, -10, 0}, kStep).SetEase(engine::Ease::Linear);
    engine::Tweens::MaterialFloat(material_.get(), kSkew, -0.5f, kStep).SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(lid, engine::Vec3{0.8f, 1, 1}, kStep).SetEase(engine::Ease::Linear);
    const engine::Handle<PieceLid> self = handle<PieceLid>();
    engine::Tweens::LocalRotate(lid, {0, 0, -25}, kStep).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (PieceLid* l = self.get()) l->ThreeAnimation();
    });
}

void PieceLid::ThreeAnimation() {
    if (Photo1) engine::Tweens::Fade(Photo1, 0, kStep).SetEase(engine::Ease::Linear);
    if (Photo2) engine::Tweens::Fade(Photo2, 0, kStep).SetEase(engine::Ease::Linear);
    if (!Photo3) return FinishAnimation();
    const engine::Handle<PieceLid> self = handle<PieceLid>();
    engine::Tweens::Fade(Photo3, 0, kStep).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (PieceLid* lid = self.get()) lid->FinishAnimation();
    });
}

void PieceLid::FinishAnimation() {
    GameDestory();
    engine::Node::Destroy(node());
}

// The callback is taken before it runs, so a lid cleared from inside its own end runs it once.
void PieceLid::GameDestory() {
    // Fades are keyed to the image and movement to its node, so both need killing.
    for (engine::Image* image : {Photo1, Photo2, Photo3}) {
        if (!image) continue;
        engine::Tweens::Kill(image);
        engine::Tweens::Kill(Of(image));
    }
    // The skew tween holds a raw pointer to the copy and has to stop before the copy is released
    // below.
    if (material_) engine::Tweens::Kill(material_.get());
    if (auto call = std::exchange(Call, nullptr)) call(TurretIndex);
    if (Photo3 && material_) Photo3->SetMaterial(Material);
    material_.reset();
}

}  // namespace game
