/*
 * Drives an event card on the order strip from a static table that ties a node's name to a race
 * series or a milestone track. Awake looks up the child nodes, and Init then finds the table row
 * by name and fills the card, so Awake has to come first. UpdateProgress and UpdateTime later
 * redraw it from the event's current data through that row. The bar's width is shared state: for
 * Bailey and Seabed, UpdateTime decides from it whether the claim button shows.
 */
#include "events/races/RaceTaskItem.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/CheckerboardPanel.h"
#include "board/RoleFigure.h"
#include "core/Activity.h"
#include "core/PassTrack.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/AnnaData.h"
#include "core/data/BaileyData.h"
#include "core/data/CharacterType.h"
#include "core/data/SeabedData.h"
#include "engine/Ease.h"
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
#include "events/races/anna/AnnaEvent.h"
#include "events/races/seabed/SeabedEvent.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/IconBox.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {

// What the card of a milestone track reads: its steps, points, claimed steps, whether it runs,
// the schedule's item a Network reward stands for and the points' icon (null: the coins').
struct MilestoneCardRow {
    // These are functions rather than values, so each redraw reads the track's current state from
    // one constant row.
    const MilestoneClaim::Rows& (*steps)() = nullptr;
    int (*points)() = nullptr;
    const std::vector<int>& (*claimed)() = nullptr;
    bool (*running)() = nullptr;
    CommodityItem (*network)() = nullptr;
    const char* icon = nullptr;
    bool byReached = false;  // works toward the row after the last reached (Anna) rather than the first unclaimed
};

// One card: its series or its milestone track, its node's name, what a tap opens, and the
// character its figure shows (none: no figure) with the clip it plays before its entrance.
struct RaceCardRow {
    int activity = 0;
    const char* name = "";
    // Each row sets either `race` or `milestone`, and the methods branch on which one is not null.
    const RaceRow* race = nullptr;
    void (*open)(CanvasMgr&) = nullptr;
    const MilestoneCardRow* milestone = nullptr;
    std::optional<CharacterType> role{};
    const char* firstClip = nullptr;
};

namespace {

constexpr const char* kOwner = "RaceTaskItem";
const engine::Vec2 kProgressIconBox{40, 40};

void OpenSailboat(CanvasMgr& mgr) { RaceEvent::ShowSailboatPanel(mgr, false); }
void OpenSand(CanvasMgr& mgr) {
    RaceEvent::Refresh(RaceRows::Sand(), false);
    mgr.ShowSandPanel();
}
void OpenBailey(CanvasMgr& mgr) { mgr.ShowBaileyPanel(false); }
void OpenSeabed(CanvasMgr& mgr) { mgr.ShowSeabedPanel(); }
void OpenAnna(CanvasMgr& mgr) { mgr.ShowAnnaPanel(); }

const MilestoneCardRow kBaileyCard{&BaileyEvent::Steps, [] { return BaileyEvent::Data().Count; },
                                   []() -> const std::vector<int>& { return BaileyEvent::Data().GetList; },
                                   &BaileyEvent::Running, &BaileyEvent::Network};
const MilestoneCardRow kSeabedCard{&SeabedEvent::Milestones, [] { return SeabedEvent::Data().Count; },
                                   []() -> const std::vector<int>& { return SeabedEvent::Data().GetList; },
                                   &SeabedEvent::Running, &SeabedEvent::Network, "icon/seabed_oxygen"};
const MilestoneCardRow kAnnaCard{&AnnaEvent::Rows, [] { return AnnaEvent::Data().Count; },
                                 []() -> const std::vector<int>& { return AnnaEvent::Data().GetList; },
                                 &AnnaEvent::Running, &AnnaEvent::Network, AnnaEvent::kBatSprite, true};

const std::vector<RaceCardRow>& Rows() {
    // Cards keep pointers into this vector, so it must not change after it is built. Fields left
    // out of a row keep their defaults; Anna's card thus has no figure.
    static const std::vector<RaceCardRow> rows = {
        {Id(Activity::Sailboat), "SailboatTaskItem", &RaceRows::Sailboat(), OpenSailboat, nullptr, CharacterType::Jacob},
        {Id(Activity::Sand), "SandTaskItem", &RaceRows::Sand(), OpenSand, nullptr, CharacterType::Jacob, "plot-stand"},
        {Id(Activity::Bailey), "BaileyTaskItem", nullptr, OpenBailey, &kBaileyCard, CharacterType::Bailey},
        {Id(Activity::Seabed), SeabedEvent::kCard, nullptr, OpenSeabed, &kSeabedCard, CharacterType::Queen},
        {Id(Activity::Anna), AnnaEvent::kCard, nullptr, OpenAnna, &kAnnaCard},
    };
    return rows;
}

void SetBar(engine::Node* top, float part) {
    if (!top) return;
    // Clamping keeps overshoot inside the frame and makes a full bar exactly kBarWidth wide, which
    // UpdateTime tests for. Half progress gives 82.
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
    RoleNode = NodeLookup::NodeAt(root, "Role", kOwner);
    for (size_t i = 0; i < RankList.size(); ++i) RankList[i] = NodeLookup::NodeAt(root, "RankList" + std::to_string(i), kOwner);
    // The names count down, so the first reward goes to "btn/img7" and the third to "btn/img5".
    for (size_t i = 0; i < Rewards.size(); ++i) Rewards[i] = NodeLookup::NodeAt(root, "btn/img" + std::to_string(7 - i), kOwner);
    if (Btn) ListenTo(*Btn, [this] { OnClickedBtn(); });
    // A tap on the card itself does the same as a tap on its button.
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void RaceTaskItem::Init() {
    // The node must bear its table name before Init runs. With an unknown name `row_` stays null,
    // and the update and click methods do nothing.
    const std::string& name = node()->name();
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&name](const RaceCardRow& r) { return name == r.name; });
    row_ = it == rows.end() ? nullptr : &*it;
    if (!row_) {
        engine::Log::Error(kOwner, ": no card row is named ", name);
        return;
    }
    NodeLookup::Write(BtnText, PanelParts::Text(CanvasMgr::getInstance(), kBtnRow));
    // Both sets start hidden because each kind of card shows only its own: a race card never
    // touches the rewards, and a milestone card never touches the place markers.
    for (engine::Node* marker : RankList) NodeLookup::Show(marker, false);
    for (engine::Node* reward : Rewards) NodeLookup::Show(reward, false);
    // Init may run again on the same card; the flag keeps a second pulse from starting on the
    // button.
    if (!pulsing_) ButtonAnimation();
    RoleInit();
    // Progress comes before time, since UpdateTime reads the bar width that UpdateProgress sets.
    UpdateProgress();
    UpdateTime();
    ProgressIconInit();
}

void RaceTaskItem::RoleInit() {
    NodeLookup::Show(RoleNode, row_->role.has_value());
    if (!row_->role) return;
    Role = RoleFigure::Picture(RoleNode, *row_->role);
    // The clip has to start before the entrance on the next line.
    if (row_->firstClip) RoleFigure::Play(Role, row_->firstClip, false);
    RoleFigure::Appear(Role);
}

void RaceTaskItem::UpdateProgress() {
    if (!row_) return;
    if (row_->race) RaceProgress();
    else if (row_->milestone) MilestoneProgress(*row_->milestone);
    UpdateRanking();
}

void RaceTaskItem::RaceProgress() {
    const RaceRecord record = RaceEvent::Record(*row_->race);
    const int target = RaceEvent::Target(*row_->race);
    // Without race rows the target is 0; the bar then stays empty and the claim button hidden.
    const float part = target > 0 ? static_cast<float>(record.Count) / static_cast<float>(target) : 0.0f;
    SetBar(Top, part);
    // Points past the target are cut from the text: 130 of 100 reads "100/100".
    NodeLookup::Write(ProgressText, std::to_string(std::min(target, record.Count)) + "/" + std::to_string(target));
    ShowClaim(target > 0 && part >= 1);
}

void RaceTaskItem::MilestoneProgress(const MilestoneCardRow& track) {
    const MilestoneClaim::Rows& steps = track.steps();
    // The code below indexes `steps` and reads its last element, so an empty track leaves the card
    // as it is.
    if (steps.empty()) return;
    const int n = static_cast<int>(steps.size());
    const int points = track.points();
    // Bailey's and Seabed's cards work toward the first unclaimed step; Anna's toward the row
    // after the last reached one, whose rewards it shows.
    const int reached = PassTrack::Reached(steps, points);
    Count = track.byReached ? reached : MilestoneClaim::FirstOpen(steps, track.claimed());
    // Once the last row is reached there is none after it, so the index is held at n - 1 and that
    // row's rewards stay on show.
    const int next = track.byReached ? std::min(reached + 1, n - 1) : Count;
    if (track.byReached && reached + 1 >= n) {
        const int c = steps.back().Count;
        SetBar(Top, 1);
        NodeLookup::Write(ProgressText, std::to_string(c) + "/" + std::to_string(c));
    } else {
        // Each step's Count is its own cost, not a running total. With costs 10, 20, 30 and 35
        // points, the third step has 35 - 30 = 5 and reads "5/30". If Bailey's first step is still
        // unclaimed, the text reads "35/10" and the bar is full, which brings up the claim button.
        const int before = PassTrack::Sum(steps, next - 1);
        const int need = steps[static_cast<size_t>(next)].Count;
        const int have = points - before;
        SetBar(Top, need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
        NodeLookup::Write(ProgressText, std::to_string(have) + "/" + std::to_string(need));
    }
    // The schedule's item is read only while the track runs: the card of a board without the
    // director must not make one.
    if (!track.running()) return;
    const std::vector<CommodityItem> items = MilestoneClaim::Resolve(steps[static_cast<size_t>(next)].Items, track.network());
    for (size_t i = 0; i < Rewards.size(); ++i) {
        // Slots without an item are hidden, and items beyond the third are not drawn.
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
    // At most one marker shows, the one whose index equals the place, so place 0 lights
    // "RankList0".
    for (size_t i = 0; i < RankList.size(); ++i) NodeLookup::Show(RankList[i], static_cast<int>(i) == ranking);
}

void RaceTaskItem::UpdateTime() {
    if (!row_) return;
    EventStripCard::WriteTime(TimeText, row_->activity);
    if (row_->race) {
        // A race card hides itself when its event is not running, and shows again if this is
        // called while it runs.
        node()->SetActive(RaceEvent::Running(*row_->race));
        return;
    }
    if (!row_->milestone) return;
    const MilestoneCardRow& track = *row_->milestone;
    // A milestone card also goes away once every step is claimed, even while the track still runs.
    node()->SetActive(track.running() && track.claimed().size() < track.steps().size());
    // Anna's check compares a count with an index: when row 2 is reached, three rows are earned,
    // so two claims still show the button and three hide it. The other tracks show it when the bar
    // is full, so their bar must be up to date here.
    if (track.byReached) ShowClaim(static_cast<int>(track.claimed().size()) <= PassTrack::Reached(track.steps(), track.points()));
    else ShowClaim(Top && Top->rect().width >= kBarWidth);
}

void RaceTaskItem::AimFlights(CheckerboardPanel& board, int activity) {
    // The board keeps the callback and may call it after the card is gone. The handle then yields
    // null and the position falls back to the origin, where a captured `this` would dangle.
    const engine::Handle<RaceTaskItem> held = handle<RaceTaskItem>();
    board.eventHooks.Widget(activity).iconPosition = [held] {
        const RaceTaskItem* card = held.get();
        // The position is worked out on each call, so it follows a card that has moved. Without a
        // progress icon the card's own node is the goal.
        const engine::Node* icon = card && card->ProgressIcon ? card->ProgressIcon : card ? card->node() : nullptr;
        return icon ? icon->TransformPoint({0, 0, 0}) : engine::Vec3{};
    };
}

void RaceTaskItem::ProgressIconInit() {
    // Fitted to the bar's end: a tall picture (the oxygen tank) would run over the figure below.
    if (row_ && row_->milestone && row_->milestone->icon) return IconBox::Set(ProgressIcon, row_->milestone->icon, kProgressIconBox);
    const Interface* hud = Interface::getInstance();
    // Without a HUD, or with its PeakBtn inactive, `peak` is false.
    const bool peak = hud && hud->PeakBtn && hud->PeakBtn->activeInHierarchy();
    IconBox::CoinOrBadge(ProgressIcon, peak);
}

void RaceTaskItem::ShowClaim(bool shown) {
    NodeLookup::Show(Btn, shown);
    NodeLookup::Show(Guang, shown);
}

void RaceTaskItem::ButtonAnimation() {
    if (!Btn) return;
    // Set only when there is a button, so a card without one can try again on the next Init.
    pulsing_ = true;
    ClaimPulse::Start(Btn, BtnBlack);
}

void RaceTaskItem::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // A tap is ignored while there is no canvas manager or the card has no row.
    if (mgr && row_ && row_->open) row_->open(*mgr);
}

}  // namespace game
