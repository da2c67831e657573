/*
 * Draws the reward track and task list of Castle or Fruit and plays the climb of the bar after
 * points are claimed. AwakeInit builds the rows once; Init refreshes levels, rows and tasks and
 * slides the panel in. Then ShowCompletePanel offers unclaimed steps, and its callback runs
 * CastleAnimation, which flies the icons, redraws with Init(false) and walks the bar row by row
 * until FinishAnimation. Data().Last holds the points the bar last showed and Data().Count the
 * present ones; their difference is what the climb plays. List and glows_ share one index per
 * track row.
 */
#include "events/castle/CastlePanel.h"

#include <algorithm>
#include <string>

#include "core/ExtendTools.h"
#include "core/PassTrack.h"
#include "core/UtilTools.h"
#include "core/data/CastleData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleRules.h"
#include "events/castle/CastleTaskItem.h"
#include "events/castle/CastleText.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "store/season/FeierPassItem.h"
#include "store/season/PassWalk.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

constexpr int kBtnRow = 10907;  // the VIP offer
constexpr int kDesc1Row = 329;
constexpr int kDesc2Row = 10908;  // the tasks heading
constexpr int kDesc3Row = 722;
// The index in GuideData.List of the step that points at the VIP button.
constexpr int kVipGuide = 24;
constexpr float kContentWidth = 660;
constexpr float kFirstRowY = -300;
constexpr float kBarWidth = 20;
constexpr float kBadgeHeight = 28;
constexpr float kSlideSeconds = 0.4f;
constexpr float kMoveSeconds = 0.4f;
// A multiplier above this counts as boosted: 1 shows the plain offer, 2 the boosted one.
constexpr float kBoost = 1.1f;
constexpr int kGlowFrames = 3;
constexpr engine::Color kReachedOutline{162 / 255.0f, 70 / 255.0f, 1 / 255.0f, 1};
constexpr engine::Color kOpenOutline{66 / 255.0f, 91 / 255.0f, 184 / 255.0f, 1};

// Row 0 stands at -300 and row 2 two row heights below it; y grows upwards.
float RowY(int i) { return kFirstRowY - CastlePanel::kRowHeight * static_cast<float>(i); }

const CastleRules::Rows& Track() { return CastleEvent::Track(); }

}  // namespace

const PartTable<CastlePanel>& CastlePanel::Parts() {
    using P = CastlePanel;
    using engine::Image;
    using engine::Text;
    // Built once and shared by all panels of this class: it holds member pointers, which Bind
    // fills for the panel it is given. The effect path has no member; AwakeInit finds that node
    // itself.
    static const PartTable<P> table(
        "CastlePanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         NodePart("bg/View/Content", &P::Content), NodePart("bg/View/Content/ProgressBottom", &P::ProgressBottom),
         NodePart("bg/View/Content/ProgressTop", &P::ProgressTop), NodePart("bg/View/Content/Items", &P::Items),
         NodePart("bg/View/Content/Items/Item", &P::Item),
         ComponentPart<Text>("bg/Badge/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Text>("bg/Badge/LevelText", &P::LevelText, PartKind::Text),
         NodePart("bg/Badge/ShowProgressBg/ShowProgressTop", &P::ShowProgressTop),
         ComponentPart<Image>("bg/Badge/LevelBg", &P::LevelBg, PartKind::Image),
         ComponentPart<Image>("bg/Badge/Icon", &P::Icon, PartKind::Image),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
         NodePart("bg/VipBtn", &P::VipBtn), ComponentPart<Image>("bg/VipBtn/VipBg", &P::VipBg, PartKind::Image),
         ComponentPart<Text>("bg/VipBtn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         NodePart("bg/Tasks/TaskContent", &P::TaskContent), NodePart("bg/Tasks/TaskContent/TaskItem", &P::TaskItem),
         NodePart("bg/Tasks/TaskContent/ReguiarItem", &P::ReguiarItem),
         NodePart("bg/Tasks/TaskContent/CompleteCastleTaskItem", &P::CompleteCastleTaskItem), PathPart<P>("bg/effect"),
         ButtonPart("bg/VipBtn", &P::OnClickedBuyBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void CastlePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, CastleText(row_->titleRow));
    NodeLookup::Write(BtnText, CastleText(kBtnRow));
    NodeLookup::Write(Desc1Text, CastleText(kDesc1Row));
    NodeLookup::Write(Desc2Text, CastleText(kDesc2Row));
    NodeLookup::Write(Desc3Text, CastleText(kDesc3Row));
    // The template is card 0 of the list; CastleContentInit adds copies until there are enough.
    if (TaskItem) TaskList.push_back(TaskItem->GetComponent<CastleTaskItem>());
    const int n = static_cast<int>(Track().size());
    if (Content) {
        Content->SetSizeDelta({kContentWidth, static_cast<float>(n) * kRowHeight + static_cast<float>(row_->contentExtra)});
        MoveContent(kViewHalf, 0);
    }
    // The bar runs from the first row to the last, so it spans the gaps: 5 rows give 4 row
    // heights, and an empty track gives 0.
    if (ProgressBottom) ProgressBottom->SetSizeDelta({34, static_cast<float>(std::max(0, n - 1)) * kRowHeight});
    ProgressCount = PassTrack::Total(Track());
    // The rows are the season pass's, reading and recording this event's claims.
    if (Item && Items) {
        for (int i = 0; i < n; ++i) {
            // The template itself serves as row 0; the other rows are copies of it.
            engine::Node* made = i == 0 ? Item : engine::Node::Instantiate(*Item, Items);
            if (i > 0) {
                made->SetName("Item" + std::to_string(i));
                made->SetLocalScale({1, 1, 1});
                made->SetLocalEulerAngles({0, 0, 0});
            }
            made->SetLocalPosition({0, RowY(i), 0});
            FeierPassItem* item = made->GetComponent<FeierPassItem>();
            if (item) {
                const CastleRow* owner = row_;
                // The function reads the record anew at each call and passes the two claim lists
                // by address, so the row works on the record itself and not on a copy. It keeps
                // the CastleRow, not the panel.
                item->claims = [owner] {
                    CastleData& data = owner->Data();
                    return FeierPassItem::Claims{&data.Normal, &data.Vip, data.IsVip};
                };
                const engine::Handle<CastlePanel> held = handle<CastlePanel>();
                item->claimed = [held] {
                    if (CastlePanel* panel = held.get()) panel->GlowCheck();
                };
            }
            // Pushed even when null, as is the glow below, so that index i means row i in both
            // lists.
            List.push_back(item);
            engine::Node* glow = made->Find("effect");
            // A copy of row 0 can already carry the glow that row 0 was given, so the prefab is
            // added only under an empty node.
            if (glow && glow->children().empty() && !engine::Resources::Instantiate("prefab/VipGoods", glow))
                engine::Log::Error(row_->Panel(), ": prefab/VipGoods is missing; reached rows do not glow");
            glows_.push_back(glow && !glow->children().empty() ? glow->children().front().get() : nullptr);
        }
    }
    CastleContentInit();
    if (engine::Node* at = node()->Find("bg/effect"))
        if (!engine::Resources::Instantiate("prefab/VipBreastplate", at))
            engine::Log::Error(row_->Panel(), ": prefab/VipBreastplate is missing");
    // The petals fall behind the panel's frame, over the dimmed screen.
    if (engine::Node* petals = engine::Resources::Instantiate("prefab/CherryBlossom", node())) petals->SetSiblingIndex(1);
    else engine::Log::Error(row_->Panel(), ": prefab/CherryBlossom is missing");
}

void CastlePanel::Init(const std::any& data) {
    // No value, or one that is not a bool, counts as true and plays the slide-in.
    // CastleAnimationFinish passes false: the panel is already open, and ShowCompletePanel would
    // drop the waiting finish callback.
    const bool* flag = std::any_cast<bool>(&data);
    const bool show = !flag || *flag;
    TargetCount = 0;
    if (Content) engine::Tweens::Kill(Content);
    if (show) {
        const engine::Handle<CastlePanel> held = handle<CastlePanel>();
        ShowAni([held] {
            if (CastlePanel* panel = held.get()) panel->ShowCompletePanel();
        });
    }
    // LevelInit must come before LastInit, which copies Level, and both before the rows, which are
    // drawn at LastLevel: after new points they still look as they did before the climb.
    LevelInit();
    LastInit();
    VipBtnInit();
    for (int i = 0; i < static_cast<int>(List.size()); ++i) {
        RowInit(i, LastLevel);
        SetIcon(i, i <= LastLevel);
    }
    UpdateCall();
    StartCountDown();
    CastleTaskInit();
    GlowCheck();
    if (row_->Data().IsGuide) GuideInit();
}

void CastlePanel::RowInit(int index, int level) {
    FeierPassItem* item = List[static_cast<size_t>(index)];
    const auto& rows = Track();
    if (item && index < static_cast<int>(rows.size())) item->Init(index, rows[static_cast<size_t>(index)], level);
}

void CastlePanel::SetIcon(int index, bool reached) const {
    const FeierPassItem* item = List[static_cast<size_t>(index)];
    if (!item) return;
    if (item->Flower) {
        item->Flower->SetSprite(reached ? "icon/castle_update_1" : "icon/castle_update_2");
        item->Flower->SetNativeSize();
    }
    if (item->LevelText) item->LevelText->SetOutlineColor(reached ? kReachedOutline : kOpenOutline);
}

void CastlePanel::LevelInit() {
    const auto& rows = Track();
    const int points = row_->Data().Count;
    // Level is an index: Level + 1 is the next row, and a value of -1 leaves Distance empty.
    Level = PassTrack::Reached(rows, points);
    Distance.clear();
    // The bar height at each reached row; StartAnimation climbs through these.
    for (int i = 0; i <= Level; ++i) Distance.push_back(kRowHeight * static_cast<float>(i));
    if (points < ProgressCount && Level + 1 < static_cast<int>(rows.size())) {
        const int need = rows[static_cast<size_t>(Level + 1)].Count;
        // Row counts are per step, so the points used by the rows up to Level are taken off: with
        // 130 points, 100 of them used and a next row of 50, the badge shows 30/50 and its bar is
        // 0.6 full.
        const int done = points - PassTrack::Sum(rows, Level);
        NodeLookup::Write(ProgressText, std::to_string(done) + "/" + std::to_string(need));
        const float fill = need > 0 ? static_cast<float>(done) / static_cast<float>(need) * kBadgeWidth : 0.0f;
        if (ShowProgressTop) ShowProgressTop->SetSizeDelta({std::min(kBadgeWidth, fill), kBadgeHeight});
        if (LevelBg) LevelBg->SetSprite("icon/castle_update_2");
        // Level is an index, and the badge shows the next row counted from 1: Level 0 gives 2, and
        // -1 gives 1.
        NodeLookup::Write(LevelText, Level + 2);
        if (LevelText) LevelText->SetOutlineColor(kOpenOutline);
    } else {
        // A finished track shows its last row as full, 50/50 for a last count of 50; an empty
        // track shows 0/0.
        const int last = rows.empty() ? 0 : rows.back().Count;
        NodeLookup::Write(ProgressText, std::to_string(last) + "/" + std::to_string(last));
        if (ShowProgressTop) ShowProgressTop->SetSizeDelta({kBadgeWidth, kBadgeHeight});
        if (LevelBg) LevelBg->SetSprite("icon/castle_update_1");
        NodeLookup::Write(LevelText, static_cast<int>(rows.size()) + 1);
        if (LevelText) LevelText->SetOutlineColor(kReachedOutline);
        row_->Data().IsCollectAll = true;
    }
    if (LevelBg) LevelBg->SetNativeSize();
}

void CastlePanel::LastInit() {
    const CastleData& data = row_->Data();
    // Nothing to climb: the points have not changed, or the bar had already reached the top. The
    // bar goes straight to Level.
    if (data.Count == data.Last || data.Last >= ProgressCount) {
        LastLevel = Level;
        if (ProgressTop) ProgressTop->SetSizeDelta({kBarWidth, static_cast<float>(std::max(0, Level)) * kRowHeight});
        Move();
        return;
    }
    // New points are waiting. The bar stays at the row the old points reached, so with row 2
    // before and row 5 now StartAnimation later climbs to 3, 4 and 5.
    const int i = PassTrack::Reached(Track(), data.Last);
    const float h = static_cast<float>(std::max(0, i)) * kRowHeight;
    if (ProgressTop) ProgressTop->SetSizeDelta({kBarWidth, h});
    MoveContent(Clamp(h), 0);
    LastLevel = i;
}

void CastlePanel::VipBtnInit() {
    const CastleData& data = row_->Data();
    const bool boosted = data.Mul > kBoost;
    NodeLookup::Show(VipBtn, !data.IsVip);
    NodeLookup::Show(Desc1Text ? Desc1Text->node() : nullptr, !boosted);
    NodeLookup::Show(Desc3Text ? Desc3Text->node() : nullptr, boosted);
    if (VipBg) {
        VipBg->SetSprite(boosted ? "icon/vip_icon_2" : "icon/vip_icon_1");
        VipBg->SetNativeSize();
    }
}

float CastlePanel::Clamp(float y) const {
    const float height = Content ? Content->sizeDelta().y : 0.0f;
    // Keeps the view inside the content. The max is applied last, so content shorter than the view
    // stays at its top.
    return std::max(kViewHalf, std::min(y, height - kViewHalf));
}

// `y` counts from the view's centre, as the track's heights do; the content hangs from the
// view's top edge, so it stands half a view lower.
void CastlePanel::MoveContent(float y, float seconds) {
    if (!Content) return;
    // The old tween is stopped first, or it would go on moving the content away from the new
    // place.
    engine::Tweens::Kill(Content);
    const engine::Vec2 to{0, y - kViewHalf};
    if (seconds <= 0) return Content->SetAnchoredPosition(to);
    const engine::NodeHandle held = Content->handle();
    engine::Tweens::AnchorPos(Content, to, seconds).SetEase(engine::Ease::OutQuad).OnComplete([held, to] {
        if (engine::Node* content = held.get()) content->SetAnchoredPosition(to);
    });
}

void CastlePanel::Move() {
    for (int i = 0; i < static_cast<int>(List.size()); ++i) {
        const FeierPassItem* item = List[static_cast<size_t>(i)];
        // The first row with a shown claim button wins, so the earliest one comes into view; with
        // none the content stays where it is.
        if (!item || !(NodeLookup::IsShown(item->NormalBtn) || NodeLookup::IsShown(item->VipBtn))) continue;
        MoveContent(Clamp(-RowY(i)), kMoveSeconds);
        return;
    }
}

void CastlePanel::Refresh() {
    VipBtnInit();
    for (int i = 0; i < static_cast<int>(List.size()); ++i) {
        // Rows are redrawn at Level, not LastLevel, and before Move, which looks at the buttons
        // they show.
        RowInit(i, Level);
        SetIcon(i, i <= Level);
    }
    Move();
    GlowCheck();
}

void CastlePanel::RefreshTask() {
    CastleContentInit();
    CastleTaskInit();
}

bool CastlePanel::IsGetReward(int index) const {
    const FeierPassItem* item = index >= 0 && index < static_cast<int>(List.size()) ? List[static_cast<size_t>(index)] : nullptr;
    // Compares the row's own Level, so during a climb a row counts only once it has been redrawn.
    // Of the two claim lists only Vip is looked at: a reached row stays marked until its VIP
    // reward is taken, with or without the VIP pass.
    return item && item->Level >= index && !ExtendTools::Contains(row_->Data().Vip, index);
}

void CastlePanel::Update() {
    // The glow depends on the scroll position, so it is checked again on every third frame.
    if (++TargetCount < kGlowFrames) return;
    TargetCount = 0;
    GlowCheck();
}

void CastlePanel::GlowCheck() {
    for (int i = 0; i < static_cast<int>(glows_.size()); ++i) {
        engine::Node* glow = glows_[static_cast<size_t>(i)];
        if (!glow) continue;
        const bool shown = Glows(i);
        if (glow->activeSelf() != shown) glow->SetActive(shown);
    }
}

bool CastlePanel::Glows(int index) const {
    const FeierPassItem* item = List[static_cast<size_t>(index)];
    if (!item || !IsGetReward(index)) return false;
    // The row's position is taken in the panel's own space, so it follows the scroll; a row
    // outside the band does not glow.
    const float y = node()->InverseTransformPoint(item->node()->position()).y;
    return y >= kGlowBottom && y <= kGlowTop;
}

void CastlePanel::ShowCompletePanel() {
    // A callback left from an earlier run is dropped, so FinishAnimation cannot call it.
    CastleAnimationFinishCall = nullptr;
    CanvasMgr* mgr = canvasMgr();
    if (!IsShowCompletePanel || !mgr) return;
    const engine::Handle<CastlePanel> held = handle<CastlePanel>();
    auto call = [held](int count, engine::Vec3 position, std::function<void()> finish) {
        if (CastlePanel* panel = held.get()) panel->CastleAnimation(count, position, std::move(finish));
    };
    if (row_->activity == CastleRow::Castle().activity) mgr->ShowCastleCompletePanel(call);
    else mgr->ShowFruitCompletePanel(call);
}

// A claim can be worth nothing; with no icon to land, the climb starts at once so the mask
// does not stay up.
void CastlePanel::CastleAnimation(int count, engine::Vec3, std::function<void()> finish) {
    CastleAnimationFinishCall = std::move(finish);
    CanvasMgr* mgr = canvasMgr();
    // The mask goes up before the flight and the climb; FinishAnimation takes it down.
    if (mgr) mgr->ShowTopMask();
    RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    if (count <= 0 || !flights || !Icon) return CastleAnimationFinish();
    const engine::Handle<CastlePanel> held = handle<CastlePanel>();
    flights->ActivityBezier({0, 0, 0}, mgr->PrefabSpacePosition(Icon->node()), count, Icon->sprite(), [held] {
        if (CastlePanel* panel = held.get()) panel->CastleAnimationFinish();
    });
}

void CastlePanel::CastleAnimationFinish() {
    // Init(false) reads Last while it still holds the old points and puts the bar there.
    // StartAnimation then overwrites Last, so the order cannot be swapped.
    Init(false);
    StartAnimation();
}

void CastlePanel::StartAnimation() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    // Recorded at the start: if the panel closes during the climb, the next opening shows the bar
    // at its end, unless new points came in.
    row_->Data().Last = row_->Data().Count;
    // Each leg ends by calling this again, so the loop picks the lowest reached row still above
    // the bar. The slack of 1 unit keeps a rounding error in the bar's height from starting the
    // same leg twice.
    const float current = BarHeight();
    for (int i = 0; i < static_cast<int>(Distance.size()); ++i)
        if (current < Distance[static_cast<size_t>(i)] - 1) return ProgressAnimation(i, Distance[static_cast<size_t>(i)]);
    FinishAnimation();
}

void CastlePanel::ProgressAnimation(int index, float height) {
    if (ProgressTop) engine::Tweens::Kill(ProgressTop);
    if (Content) engine::Tweens::Kill(Content);
    const engine::Handle<CastlePanel> held = handle<CastlePanel>();
    PassWalk::Leg leg;
    leg.bar = ProgressTop;
    leg.width = kBarWidth;
    leg.to = height;
    leg.pause = kRowPause;
    leg.scroll = [held](float h, float seconds) {
        if (CastlePanel* panel = held.get()) panel->MoveContent(panel->Clamp(h), seconds);
    };
    leg.arrived = [held, index] {
        if (CastlePanel* panel = held.get()) panel->ProgressAnimationFinish(index);
    };
    leg.next = [held] {
        if (CastlePanel* panel = held.get()) panel->StartAnimation();
    };
    // Without a bar BarHeight reads 0, so no leg would ever count as done; the climb ends at once
    // instead.
    if (!ProgressTop) return FinishAnimation();
    PassWalk::Climb(*this, std::move(leg));
}

void CastlePanel::ProgressAnimationFinish(int index) {
    if (index < 0 || index >= static_cast<int>(List.size())) return;
    RowInit(index, Level);
    SetIcon(index, true);
    if (FeierPassItem* item = List[static_cast<size_t>(index)]) item->FlowerAnimation();
}

// The first row stands at the bar's foot, so no climb reaches it; every reached row shows its
// claims once the climb is over.
void CastlePanel::FinishAnimation() {
    if (ProgressTop) engine::Tweens::Kill(ProgressTop);
    if (Content) engine::Tweens::Kill(Content);
    for (int i = 0; i <= Level && i < static_cast<int>(List.size()); ++i) {
        const FeierPassItem* item = List[static_cast<size_t>(i)];
        // Rows already redrawn on arrival are skipped.
        if (!item || item->Level >= i) continue;
        RowInit(i, Level);
        SetIcon(i, true);
    }
    LastLevel = Level;
    // The callback is taken out before it runs, so it runs once even if it leads back here.
    if (auto call = std::exchange(CastleAnimationFinishCall, nullptr)) call();
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void CastlePanel::CastleContentInit() {
    if (CompleteCastleTaskItem) {
        // The all-done card leaves the task list first, so it takes no place among the sibling
        // indices that CastleTaskInit gives out.
        CompleteCastleTaskItem->SetParent(node(), false);
        CompleteCastleTaskItem->SetActive(false);
    }
    CastleTaskItemCount = 0;
    // Lists of 3 and 2 targets and the merge task's 1 make 6, so 5 cards are needed below.
    for (const CastleConfigData& task : row_->Data().Configs) CastleTaskItemCount += static_cast<int>(task.List.size());
    // The merge task's card is the fixed one; the others take the copies.
    const size_t steps = static_cast<size_t>(std::max(0, CastleTaskItemCount - 1));
    while (TaskItem && TaskContent && TaskList.size() < steps) {
        engine::Node* copy = engine::Node::Instantiate(*TaskItem, TaskContent);
        copy->SetName("TaskItem" + std::to_string(TaskList.size()));
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({0, 0, 0});
        TaskList.push_back(copy->GetComponent<CastleTaskItem>());
    }
    // Cards beyond that number are hidden and kept for a later deal.
    for (size_t i = steps; i < TaskList.size(); ++i)
        if (TaskList[i]) TaskList[i]->node()->SetActive(false);
    if (ReguiarItem) ReguiarItem->SetAsLastSibling();
}

void CastlePanel::CastleTaskInit() {
    CastleContentInit();
    const CastleData& data = row_->Data();
    size_t next = 0;
    int top = 0;
    for (const CastleConfigData& task : data.Configs) {
        if (task.Type == PieceType::CastleMerge) {
            CastleTaskItem* merge = ReguiarItem ? ReguiarItem->GetComponent<CastleTaskItem>() : nullptr;
            if (merge) merge->Init(task.Type, task.List.empty() ? 0 : task.List.front(), task.Count, true);
            continue;
        }
        for (const int target : task.List) {
            CastleTaskItem* item = next < TaskList.size() ? TaskList[next++] : nullptr;
            if (!item) continue;
            // Open steps go to the front in deal order, done ones behind the merge card, which
            // CastleContentInit put last. With a count of 5, target 10 takes the next front place
            // and target 3 goes to the end.
            if (task.Count < target) item->node()->SetSiblingIndex(top++);
            else item->node()->SetAsLastSibling();
            item->Init(task.Type, target, task.Count, true);
        }
    }
    IsShowCompletePanel = CastleRules::Claimable(data);
    CastleTaskComplete();
}

void CastlePanel::CastleTaskComplete() {
    if (!CompleteCastleTaskItem) return;
    // The merge card is not in TaskList, so an unfinished merge task does not hold the all-done
    // card back.
    const bool working = std::any_of(TaskList.begin(), TaskList.end(), [](const CastleTaskItem* item) {
        return item && item->node()->activeSelf() && item->InProgress();
    });
    if (working) {
        CompleteCastleTaskItem->SetParent(node(), false);
        CompleteCastleTaskItem->SetActive(false);
        return;
    }
    CompleteCastleTaskItem->SetParent(TaskContent, false);
    CompleteCastleTaskItem->SetAsFirstSibling();
    CompleteCastleTaskItem->SetLocalScale({1, 1, 1});
    CompleteCastleTaskItem->SetLocalEulerAngles({0, 0, 0});
    CompleteCastleTaskItem->SetActive(true);
}

void CastlePanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    // The time is copied from the event's button on the top bar, so the two show the same
    // countdown.
    const engine::Text* countdown = hud ? hud->eventButtons().Text(row_->activity) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0> " + (countdown ? countdown->text() : std::string()));
    const CanvasMgr* mgr = canvasMgr();
    const int left = mgr ? static_cast<int>(mgr->refreshTime() - NetworkMgr::GetTime()) : 0;
    // A refresh time already past counts as 0 and not as a negative countdown.
    const std::string next = UtilTools::TimeCountDown(std::max(0, left));
    if (!TaskContent) return;
    for (const auto& child : TaskContent->children())
        if (child->activeSelf())
            if (CastleTaskItem* item = child->GetComponent<CastleTaskItem>()) item->UpdateTime(next);
}

void CastlePanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(row_->firstGuide);
    if (!mgr || mgr->GuideData.List.size() <= step) return;
    mgr->ShowGuidePanel(row_->firstGuide, mgr->GuideData.List[step]);
}

void CastlePanel::FinishGuide() {
    // Cleared before the checks below, so the guide does not start again at the next opening even
    // if the VIP step cannot be shown.
    row_->Data().IsGuide = false;
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !VipBtn || mgr->GuideData.List.size() <= static_cast<size_t>(kVipGuide)) return;
    GuideItemConfigs& guide = mgr->GuideData.List[kVipGuide];
    guide.PointAt(*VipBtn, *node());
    mgr->ShowGuidePanel(kVipGuide, guide);
}

void CastlePanel::OnClickedBuyBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // FinishGuide may have left a guide pointing at this button; it is closed before the reward
    // panel opens.
    mgr->CloseGuidePanel();
    const engine::Handle<CastlePanel> held = handle<CastlePanel>();
    CastleEvent::ShowRewardPanel(*mgr, *row_, true, [held] {
        if (CastlePanel* panel = held.get()) panel->Refresh();
    });
}

void CastlePanel::ShowAni(std::function<void()> call) {
    engine::Node* bg = node()->Find("bg");
    const CanvasMgr* mgr = canvasMgr();
    const float h = mgr ? mgr->GetCanvasSize().y : 1920;
    if (!bg) {
        // Without the background there is no slide, but the callback must still run.
        if (call) call();
        return;
    }
    engine::Tweens::Kill(bg);
    // On a canvas 1920 high the slide starts at -960.
    bg->SetLocalPosition({0, -h / 2, 0});
    const engine::NodeHandle held = bg->handle();
    engine::Tweens::LocalMoveY(bg, 0, kSlideSeconds).SetEase(engine::Ease::OutBack).OnComplete([held, call] {
        if (engine::Node* n = held.get()) n->SetLocalPosition({0, 0, 0});
        if (call) call();
    });
}

// Closing hands the pop-up queue on: the main panel's entry, and the refresh panel's when it
// led here.
void CastlePanel::HideAni(std::function<void()> call) {
    StopCountDown();
    engine::Node* bg = node()->Find("bg");
    CanvasMgr* mgr = canvasMgr();
    const float h = mgr ? mgr->GetCanvasSize().y : 1920;
    const engine::Handle<CastlePanel> held = handle<CastlePanel>();
    auto done = [held, call] {
        CastlePanel* panel = held.get();
        CanvasMgr* m = panel ? panel->canvasMgr() : nullptr;
        if (m) {
            m->HideTopMask();
            m->DisablePanelInit(panel->node()->name());
            m->RemoveBulletBox(panel->row().Panel());
            if (CastleEvent::GetRefreshPanelClose(panel->row())) {
                // The flag is cleared as it is used, so a later close of the main panel leaves the
                // refresh panel's queue entry alone.
                CastleEvent::SetRefreshPanelClose(panel->row(), false);
                m->RemoveBulletBox(panel->row().RefreshPanel());
            }
        }
        // Runs even if the panel is gone; OnClickedCloseBtn makes its own check.
        if (call) call();
    };
    if (!bg) return done();
    engine::Tweens::Kill(bg);
    engine::Tweens::LocalMoveY(bg, -h / 2, kSlideSeconds).SetEase(engine::Ease::InBack).OnComplete(done);
}

void CastlePanel::OnClickedCloseBtn() {
    // Its own guide steps only; another event's guide goes on.
    CanvasMgr* mgr = canvasMgr();
    const GuidePanel* guide = mgr ? mgr->GetGuidePanel() : nullptr;
    if (guide && mgr->GuidePanelStatus() && (guide->Index == row_->firstGuide || guide->Index == kVipGuide)) mgr->CloseGuidePanel();
    const engine::Handle<CastlePanel> held = handle<CastlePanel>();
    HideAni([held] {
        CastlePanel* panel = held.get();
        if (!panel) return;
        panel->DisableInit();
        panel->node()->SetActive(false);
    });
}

// The reverse of MoveContent: it gives back the y that was asked for.
float CastlePanel::ContentY() const { return Content ? Content->anchoredPosition().y + kViewHalf : 0.0f; }

float CastlePanel::BarHeight() const { return ProgressTop ? ProgressTop->sizeDelta().y : 0.0f; }

}  // namespace game
