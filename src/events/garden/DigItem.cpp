#include "events/garden/DigItem.h"

#include <utility>

#include "core/data/GardenData.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr const char* kStand = "stand-a1";
constexpr const char* kDig = "stand-a2";
constexpr const char* kDug = "DestoryAnimationFinish";  // the dig clip's end

}  // namespace

engine::ClipPlayer* DigItem::Clips() const { return node()->GetComponent<engine::ClipPlayer>(); }

void DigItem::Awake() {
    Icon = NodeLookup::At<engine::Image>(*node(), "Icon", row_->tilePool);
    if (Icon) ListenTo(*Icon->node(), [this] { OnClickedEventBtn(); });
}

void DigItem::Init(int index, int count) {
    Index = index;
    Count = count;
    if (Icon) {
        Icon->SetRaycastTarget(true);
        engine::Tweens::Kill(Icon->node());
        Icon->node()->SetLocalScale({1, 1, 1});
    }
    engine::Tweens::Kill(node());
    node()->SetActive(true);
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalPosition(DigRules::TilePosition(index, count));
    // A tile from the pool may still wait for the end of an earlier dig.
    if (engine::ClipPlayer* clips = Clips()) {
        clips->RemoveEvent(kDug);
        Rest(*clips);
    }
}

// Nothing on the rest clip moves or fires, so its player sleeps until a dig: a full floor of
// resting tiles costs the frame nothing.
void DigItem::Rest(engine::ClipPlayer& clips) {
    if (clips.GetClip(kStand)) clips.Play(kStand);
    clips.SetEnabled(false);
}

void DigItem::DestoryAnimation(std::function<void()> done) {
    engine::ClipPlayer* clips = Clips();
    const engine::AnimationClip* dig = clips ? clips->GetClip(kDig) : nullptr;
    if (!dig) {
        if (done) done();
        return;
    }
    const engine::Handle<DigItem> self = handle<DigItem>();
    clips->OnEvent(kDug, [self, done = std::move(done)](const engine::AnimationClip::Argument&) {
        DigItem* tile = self.get();
        if (!tile) return;
        if (engine::ClipPlayer* c = tile->Clips()) {
            c->RemoveEvent(kDug);
            Rest(*c);
        }
        if (done) done();
    }, this);
    clips->SetEnabled(true);
    clips->Play(kDig);
    // What the clip shows: the sod sinks away over its one pass.
    if (Icon) engine::Tweens::Scale(Icon->node(), 0.0f, dig->length()).SetEase(engine::Ease::InBack);
}

bool DigItem::Tappable() const { return Icon && Icon->raycastTarget(); }

void DigItem::OnClickedEventBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !Tappable()) return;
    if (DigEvent::Data(*row_).Count < 1) {
        if (row_->search) mgr->ShowSearchPickPanel();
        else mgr->ShowGardenPickPanel();
        return;
    }
    Icon->SetRaycastTarget(false);
    if (DigPanel* board = DigEvent::Panel(*row_, *mgr)) board->EventGardenItem(Index);
}

}  // namespace game
