/*
 * Sets up one pooled balloon from its entry in the saved layout and passes taps on to the panel.
 * Init may run many times on the same node, so it first clears what an earlier use left behind,
 * then places the balloon, picks its pictures and starts the sway. The balloon knows its layout
 * entry by Index, and the panel uses that index to resolve the hit.
 */
#include "events/balloon/BalloonItem.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/data/BalloonData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void BalloonItem::Awake() {
    const engine::Node& root = *node();
    Icon = NodeLookup::At<engine::Image>(root, "Icon", ConfigMgr::BalloonItem);
    Pole = NodeLookup::At<engine::Image>(root, "Pole", ConfigMgr::BalloonItem);
    Btn = NodeLookup::NodeAt(root, "btn", ConfigMgr::BalloonItem);
    if (Btn) ListenTo(*Btn, [this] { OnClickedEventBtn(); });
}

void BalloonItem::Init(int index) {
    Index = index;
    IsTouch = true;
    node()->SetActive(true);
    // A tween left from an earlier use would go on changing the scale, so it is killed before the
    // scale is set.
    engine::Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    const auto& list = BalloonEvent::Data().List;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const BalloonItemData& data = list[static_cast<size_t>(index)];
    node()->SetLocalPosition({static_cast<float>(data.x), static_cast<float>(data.y), 0});
    NodeLookup::SetIcon(Icon ? Icon->node() : nullptr, "icon/balloon_icon_" + std::to_string(data.Type));
    NodeLookup::SetIcon(Pole ? Pole->node() : nullptr, "icon/balloon_pole_" + std::to_string(data.Pole));
    if (!Icon) return;
    engine::Node* icon = Icon->node();
    engine::Tweens::Kill(icon);
    // The two random numbers keep the balloons from swaying in step. With a = 7 and b = 8 the icon
    // swings from -7 to 7 degrees in 8 / 5 = 1.6 seconds, then back, without end.
    const auto a = static_cast<float>(engine::Random::Range(5, 10));
    const auto b = static_cast<float>(engine::Random::Range(5, 10));
    icon->SetLocalEulerAngles({0, 0, -a});
    engine::Tweens::LocalRotateZ(icon, a, b / 5).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// IsTouch is tested here but cleared in Throw, once a dart has really been spent; a tap that opens
// the store for want of darts leaves the balloon tappable.
void BalloonItem::OnClickedEventBtn() {
    if (!IsTouch) return;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (BalloonPanel* panel = mgr ? BalloonEvent::Panel(*mgr) : nullptr) panel->Throw(*this);
}

}  // namespace game
