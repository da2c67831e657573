/*
 * Shows the event's card in the board's strip: progress, next rewards, countdown and a button that
 * lights when a milestone is owed. Awake binds the nodes, Init does a full refresh, and
 * UpdateProgress and UpdateTime redraw from the shared record. The card never changes that record;
 * its button opens the panel, where claims are made.
 */
#include "events/christmastree/ChristmasTreeTaskItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/UtilTools.h"
#include "core/data/ChristmasTreeData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WorldFind.h"
#include "events/christmastree/ChristmasTreeEvent.h"
#include "events/common/ClaimPulse.h"
#include "events/common/EventStripCard.h"
#include "events/common/MilestoneClaim.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr const char* kOwner = "ChristmasTreeTaskItem";

}  // namespace

ChristmasTreeTaskItem* ChristmasTreeTaskItem::Find() { return engine::FindInWorld<ChristmasTreeTaskItem>(); }

void ChristmasTreeTaskItem::Awake() {
    const engine::Node& root = *node();
    TimeText = NodeLookup::TextAt(root, "TimeText", kOwner);
    ProgressText = NodeLookup::TextAt(root, "Bar/ProgressText", kOwner);
    Top = NodeLookup::NodeAt(root, "Bar/Top", kOwner);
    Btn = NodeLookup::NodeAt(root, "Btn", kOwner);
    BtnText = NodeLookup::TextAt(root, "Btn/BtnText", kOwner);
    BtnBlack = NodeLookup::At<engine::Image>(root, "Btn/BtnBlack", kOwner);
    Guang = NodeLookup::NodeAt(root, "Guang", kOwner);
    Icon = NodeLookup::NodeAt(root, "Icon", kOwner);
    // Slots are bound in descending order, so Rewards[0] is img6 and Rewards[1] is img5; the first
    // reward item goes to the highest-numbered image.
    for (size_t i = 0; i < Rewards.size(); ++i) Rewards[i] = NodeLookup::NodeAt(root, "btn/img" + std::to_string(6 - i), kOwner);
    if (Btn) ListenTo(*Btn, [this] { OnClickedBtn(); });
    NodeLookup::Write(BtnText, PanelParts::Text(CanvasMgr::getInstance(), kBtnRow));
    // Keeps the pulse from being started a second time if Awake runs again.
    if (!pulsing_ && Btn) {
        pulsing_ = true;
        ClaimPulse::Start(Btn, BtnBlack);
    }
}

void ChristmasTreeTaskItem::Init() {
    UpdateProgress();
    UpdateTime();
    if (!Icon) return;
    // Ends any scale animation still running on the icon before restoring its resting size, which
    // that animation would otherwise overwrite.
    engine::Tweens::Kill(Icon);
    Icon->SetLocalScale({kIconScale, kIconScale, 1});
}

void ChristmasTreeTaskItem::UpdateProgress() {
    const ChristmasTreeData& data = ChristmasTreeEvent::Data();
    const ChristmasTreeItemConfigs* tree = ChristmasTreeRules::Current(ChristmasTreeEvent::Configs(), data);
    // Without a current tree or milestones there is nothing to index below, so the card hides
    // itself.
    if (!tree || tree->Reward.empty()) {
        node()->SetActive(false);
        return;
    }
    const ChristmasTreeProgress at = ChristmasTreeRules::Progress(*tree, data.Count);
    Count = at.reached;
    // With 5 of 20 coins the part is 0.25 and the bar takes a quarter of its width. A need of zero
    // gives 1 and avoids the division.
    const float part = at.need > 0 ? static_cast<float>(at.progress) / static_cast<float>(at.need) : 1.0f;
    if (Top) Top->SetSizeDelta(at.full ? engine::Vec2{kBarWidth, kFullHeight} : engine::Vec2{kBarWidth * std::clamp(part, 0.0f, 1.0f), kBarHeight});
    NodeLookup::Write(ProgressText, std::to_string(at.progress) + "/" + std::to_string(at.need));
    const std::vector<CommodityItem> items =
        MilestoneClaim::Resolve(tree->Reward[static_cast<size_t>(at.step)].Items, ChristmasTreeEvent::Network());
    for (size_t k = 0; k < Rewards.size(); ++k) {
        NodeLookup::Show(Rewards[k], k < items.size());
        auto* icon = Rewards[k] ? Rewards[k]->GetComponent<engine::Image>() : nullptr;
        if (k >= items.size() || !icon) continue;
        UtilTools::getInstance().SetSprite(icon, items[k]);
        UtilTools::SetAdaptIconSize(icon, {kRewardSize, kRewardSize});
    }
    if (!at.full) UpdateTime();
}

// Decides visibility as well as the time text: the card hides when the event is not shown or no
// tree is left, and otherwise switches itself back on after an earlier hide.
void ChristmasTreeTaskItem::UpdateTime() {
    EventStripCard::WriteTime(TimeText, ChristmasTreeRules::kActivity);
    const ChristmasTreeConfigs& configs = ChristmasTreeEvent::Configs();
    const ChristmasTreeData& data = ChristmasTreeEvent::Data();
    if (!ChristmasTreeEvent::IsShown() || !ChristmasTreeRules::Current(configs, data)) {
        node()->SetActive(false);
        return;
    }
    node()->SetActive(true);
    SetBtnStatus(ChristmasTreeRules::Owed(configs, data));
}

// The button and Guang are switched together, so both show only while a reached milestone waits.
void ChristmasTreeTaskItem::SetBtnStatus(bool shown) {
    NodeLookup::Show(Btn, shown);
    NodeLookup::Show(Guang, shown);
}

void ChristmasTreeTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowChristmasTreePanel();
}

// Gives the point that coin flights aim at. It falls back to the card's own node when Icon is
// missing, and to the plain node position when there is no canvas to convert it.
engine::Vec3 ChristmasTreeTaskItem::GetPosition() const {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const engine::Node* at = Icon ? Icon : node();
    return mgr ? mgr->PrefabSpacePosition(at) : at->position();
}

}  // namespace game
