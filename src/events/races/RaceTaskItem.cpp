#include "events/races/RaceTaskItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/PassTrack.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BaileyData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "events/common/ClaimPulse.h"
#include "events/common/EventStripCard.h"
#include "events/common/MilestoneClaim.h"
#include "events/races/BaileyEvent.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {

// One card: its series (none for the milestone track), its node's name and what a tap opens.
struct RaceCardRow {
    int activity = 0;
    const char* name = "";
    const RaceRow* race = nullptr;
    void (*open)(CanvasMgr&) = nullptr;
};

namespace {

constexpr const char* kOwner = "RaceTaskItem";

void OpenSailboat(CanvasMgr& mgr) { RaceEvent::ShowSailboatPanel(mgr, false); }
void OpenSand(CanvasMgr& mgr) {
    RaceEvent::Refresh(RaceRows::Sand(), false);
    mgr.ShowSandPanel();
}
void OpenBailey(CanvasMgr& mgr) { mgr.ShowBaileyPanel(false); }

const std::vector<RaceCardRow>& Rows() {
    static const std::vector<RaceCardRow> rows = {
        {Id(Activity::Sailboat), "SailboatTaskItem", &RaceRows::Sailboat(), OpenSailboat},
        {Id(Activity::Sand), "SandTaskItem", &RaceRows::Sand(), OpenSand},
        {Id(Activity::Bailey), "BaileyTaskItem", nullptr, OpenBailey},
    };
    return rows;
}

void SetBar(engine::Node* top, float part) {
    if (!top) return;
    top->SetSizeDelta({RaceTaskItem::kBarWidth * std::clamp(part, 0.0f, 1.0f), RaceTaskItem::kBarHeight});
}

}  // namespace

RaceTaskItem* RaceTaskItem::Find(int activity) {
    for (const auto& root : engine::World::Get().roots())
        for (RaceTaskItem* card : root->GetComponentsInChildren<RaceTaskItem>(true))
            if (card->row_ && card->row_->activity == activity) return card;
    return nullptr;
}

void RaceTaskItem::Awake() {
    const engine::Node& root = *node();
    TimeText = NodeLookup::TextAt(root, "TimeText", kOwner);
    ProgressText = NodeLookup::TextAt(root, "Bar/ProgressText", kOwner);
    Top = NodeLookup::NodeAt(root, "Bar/Top", kOwner);
    Btn = NodeLookup::NodeAt(root, "Btn", kOwner);
    BtnText = NodeLookup::TextAt(root, "Btn/BtnText", kOwner);
    BtnBlack = NodeLookup::At<engine::Image>(root, "Btn/BtnBlack", kOwner);
    Guang = NodeLookup::NodeAt(root, "Guang", kOwner);
    ProgressIcon = NodeLookup::NodeAt(root, "ProgressIcon", kOwner);
    for (size_t i = 0; i < RankList.size(); ++i) RankList[i] = NodeLookup::NodeAt(root, "RankList" + std::to_string(i), kOwner);
    for (size_t i = 0; i < Rewards.size(); ++i) Rewards[i] = NodeLookup::NodeAt(root, "btn/img" + std::to_string(7 - i), kOwner);
    if (Btn) ListenTo(*Btn, [this] { OnClickedBtn(); });
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void RaceTaskItem::Init() {
    const std::string& name = node()->name();
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&name](const RaceCardRow& r) { return name == r.name; });
    row_ = it == rows.end() ? nullptr : &*it;
    if (!row_) {
        engine::Log::Error(kOwner, ": no card row is named ", name);
        return;
    }
    NodeLookup::Write(BtnText, PanelParts::Text(CanvasMgr::getInstance(), kBtnRow));
    for (engine::Node* marker : RankList) NodeLookup::Show(marker, false);
    for (engine::Node* reward : Rewards) NodeLookup::Show(reward, false);
    if (!pulsing_) ButtonAnimation();
    UpdateProgress();
    UpdateTime();
    ProgressIconInit();
}

void RaceTaskItem::UpdateProgress() {
    if (!row_) return;
    if (row_->race) RaceProgress();
    else MilestoneProgress();
    UpdateRanking();
}

void RaceTaskItem::RaceProgress() {
    const RaceRecord record = RaceEvent::Record(*row_->race);
    const int target = RaceEvent::Target(*row_->race);
    const float part = target > 0 ? static_cast<float>(record.Count) / static_cast<float>(target) : 0.0f;
    SetBar(Top, part);
    NodeLookup::Write(ProgressText, std::to_string(std::min(target, record.Count)) + "/" + std::to_string(target));
    ShowClaim(target > 0 && part >= 1);
}

void RaceTaskItem::MilestoneProgress() {
    const MilestoneClaim::Rows& steps = BaileyEvent::Steps();
    const BaileyData& data = BaileyEvent::Data();
    Count = MilestoneClaim::FirstOpen(steps, data.GetList);
    if (steps.empty()) return;
    const int before = PassTrack::Sum(steps, Count - 1);
    const int need = steps[static_cast<size_t>(Count)].Count;
    const int have = data.Count - before;
    SetBar(Top, need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
    NodeLookup::Write(ProgressText, std::to_string(have) + "/" + std::to_string(need));
    // The schedule's item is read only while the track runs: the card of a board without the
    // director must not make one.
    if (!BaileyEvent::Running()) return;
    const std::vector<CommodityItem> items = MilestoneClaim::Resolve(steps[static_cast<size_t>(Count)].Items, BaileyEvent::Network());
    for (size_t i = 0; i < Rewards.size(); ++i) {
        NodeLookup::Show(Rewards[i], i < items.size());
        auto* icon = Rewards[i] ? Rewards[i]->GetComponent<engine::Image>() : nullptr;
        if (i >= items.size() || !icon) continue;
        UtilTools::getInstance().SetSprite(icon, items[i]);
        UtilTools::SetAdaptIconSize(icon, {kRewardSize, kRewardSize});
    }
}

void RaceTaskItem::UpdateRanking() {
    if (!row_ || !row_->race) return;
    const int ranking = RaceEvent::Record(*row_->race).Ranking;
    for (size_t i = 0; i < RankList.size(); ++i) NodeLookup::Show(RankList[i], static_cast<int>(i) == ranking);
}

void RaceTaskItem::UpdateTime() {
    if (!row_) return;
    EventStripCard::WriteTime(TimeText, row_->activity);
    const Interface* hud = Interface::getInstance();
    if (row_->race) {
        node()->SetActive(RaceEvent::Running(*row_->race));
        return;
    }
    const bool open = BaileyEvent::Data().GetList.size() < BaileyEvent::Steps().size();
    node()->SetActive(hud && hud->BaileyStage == ActivityStage::Ing && open);
    ShowClaim(Top && Top->rect().width >= kBarWidth);
}

void RaceTaskItem::ProgressIconInit() {
    const Interface* hud = Interface::getInstance();
    const bool peak = hud && hud->PeakBtn && hud->PeakBtn->activeInHierarchy();
    NodeLookup::SetIcon(ProgressIcon, peak ? "icon/badge_icon" : "icon/gold");
}

void RaceTaskItem::ShowClaim(bool shown) {
    NodeLookup::Show(Btn, shown);
    NodeLookup::Show(Guang, shown);
}

void RaceTaskItem::ButtonAnimation() {
    if (!Btn) return;
    pulsing_ = true;
    ClaimPulse::Start(Btn, BtnBlack);
}

void RaceTaskItem::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr && row_ && row_->open) row_->open(*mgr);
}

}  // namespace game
