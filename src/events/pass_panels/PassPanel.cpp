/*
 * Runs a pass track panel from setup to close. AwakeInit binds the parts, counts the track's total
 * points and builds one row per level; each Init then compares the event record's new and old
 * points to set Now, the row reached, and Last, the row shown before. The rows are drawn at Last,
 * and once the opening animation ends the list scrolls from Last toward Now under a top mask.
 * PlayAnimation does a single step, so the walk goes on only when it is called again with the next
 * row's index. Buying a pass redraws the rows and buttons.
 */
#include "events/pass_panels/PassPanel.h"

#include <algorithm>

#include "core/PassTrack.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanelRows.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

// Language rows shared by all copies of the panel; of the labels taken from the language table,
// just the title has a row of its own per copy.
constexpr int kBtnRow = 239;
constexpr int kDesc1Row = 31009;
constexpr int kDesc2Row = 647;
constexpr int kDesc3Row = 648;
constexpr float kContentMargin = 10;
constexpr const char* kVipEffect = "prefab/VipMonopolyPass";

}  // namespace

const PartTable<PassPanel>& PassPanel::Parts() {
    using P = PassPanel;
    using engine::Text;
    // The PathPart entries fill no member: their nodes are looked up by path later, in ViewInit
    // and VipEffect, so a path changed here must change there too.
    static const PartTable<P> table(
        "PassPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
         ComponentPart<Text>("bg/Buy1Btn/VipText", &P::VipText, PartKind::Text),
         ComponentPart<Text>("bg/Buy2Btn/SuperText", &P::SuperText, PartKind::Text),
         ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Text>("bg/Progress/LevelText", &P::LevelText, PartKind::Text),
         NodePart("bg/Progress/ProgressTop", &P::ProgressTop), NodePart("bg/Buy1Btn", &P::Buy1Btn),
         NodePart("bg/Buy2Btn", &P::Buy2Btn), NodePart("bg/Scroll/Content", &P::Content),
         NodePart("bg/Scroll/Content/Items", &P::Items), NodePart("bg/Scroll/Content/Items/Item", &P::Item),
         PathPart<P>("bg/Scroll/Content/progress/img4"), PathPart<P>("bg/effect1"), PathPart<P>("bg/effect2"),
         ButtonPart("bg/Buy1Btn", &P::OnClickedBuy1Btn), ButtonPart("bg/Buy2Btn", &P::OnClickedBuy2Btn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// Built anew for each call because the paths depend on the copy: with GoButton "StartBtn" it binds
// the click on "bg/StartBtn" and the label "bg/StartBtn/BtnText".
PartTable<PassPanel> PassPanel::CopyParts(const PassPanelRow& copy) {
    using P = PassPanel;
    std::vector<Part<P>> parts{ButtonPart("bg/" + copy.GoButton, &P::OnClickedGoBtn),
                               ComponentPart<engine::Text>("bg/" + copy.GoButton + "/BtnText", &P::BtnText, PartKind::Text)};
    if (copy.MirrorsTimer) parts.push_back(ComponentPart<engine::Text>("bg/TimeText", &P::TimeText, PartKind::Text));
    return PartTable<P>("PassPanel", std::move(parts));
}

std::string PassPanel::NameOf(const PassEvent& event) { return event.Name + "PassPanel"; }

int PassPanel::Rows() const { return static_cast<int>(event_->PassRows().size()); }

// Gives null for an index outside the children, -1 included, and for a child without a PassItem,
// so callers test the result instead of the index.
PassItem* PassPanel::Row(int index) const {
    if (!Items || index < 0 || index >= Items->childCount()) return nullptr;
    return Items->GetChild(index)->GetComponent<PassItem>();
}

// --- creation

void PassPanel::AwakeInit() {
    // Both binds come first, since ContentInit and SetLanguageInit use the members they fill.
    // PassCount must be set before Init, where NowInit and LastInit compare points with it.
    Parts().Bind(*this, *node());
    CopyParts(*copy_).Bind(*this, *node());
    PassCount = PassTrack::Total(event_->PassRows());
    ContentInit();
    SetLanguageInit();
}

void PassPanel::ContentInit() {
    const int n = Rows();
    if (Content) {
        const CanvasMgr* mgr = canvasMgr();
        // The canvas width needs both the copy's flag and a canvas manager; otherwise the layout's
        // width is kept. For 30 rows the height is 194 * 30 + 10 = 5830.
        const float width = copy_->CanvasWidth && mgr ? mgr->GetCanvasSize().x : Content->sizeDelta().x;
        Content->SetSizeDelta({width, kRowPitch * static_cast<float>(n) + kContentMargin});
    }
    const std::vector<engine::Node*> rows = TemplateRows::Match(Items, Item, n);
    // Copies are named by their row, so a script can reach each one.
    for (size_t i = 1; i < rows.size(); ++i) {
        // The loop starts at 1, so the first row keeps the name and place it has in the asset. Row
        // i is centred half a pitch below its top edge: row 1 at -97 - 194 = -291, row 2 at -485.
        rows[i]->SetName("Item" + std::to_string(i));
        rows[i]->SetLocalPosition({0, -kRowPitch / 2 - kRowPitch * static_cast<float>(i), 0});
        rows[i]->SetLocalEulerAngles({0, 0, 0});
    }
    VipEffect();
    ViewInit(n);
}

void PassPanel::VipEffect() {
    for (const char* path : {"bg/effect1", "bg/effect2"}) {
        // A missing parent or prefab skips just that effect. This runs from AwakeInit and not from
        // Init, so opening the panel again adds no second pair.
        engine::Node* parent = node()->Find(path);
        engine::Node* made = parent ? engine::Resources::Instantiate(kVipEffect, parent) : nullptr;
        if (!made) continue;
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalEulerAngles({0, 0, 0});
    }
}

void PassPanel::ViewInit(int count) {
    // The end mark sits on the bottom edge of the last row: with 30 rows, row 29 is centred at
    // -5723 and the mark lies 97 lower, at -5820.
    if (engine::Node* end = Content ? Content->Find("progress/img4") : nullptr)
        end->SetLocalPosition({0, -kRowPitch * static_cast<float>(count), 0});
}

void PassPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    auto text = [mgr](int row) { return mgr ? mgr->LanguageText(row) : std::string(); };
    NodeLookup::Write(TitleText, text(copy_->TitleRow));
    NodeLookup::Write(Desc1Text, text(kDesc1Row));
    NodeLookup::Write(Desc2Text, text(kDesc2Row));
    NodeLookup::Write(Desc3Text, text(kDesc3Row));
    NodeLookup::Write(BtnText, text(kBtnRow));
    const PassPrices prices = PassEvents::PricesOf(*event_);
    NodeLookup::Write(VipText, StoreTables::Shipped().PriceText(prices.Vip));
    NodeLookup::Write(SuperText, StoreTables::Shipped().PriceText(prices.Super));
}

// --- opening

void PassPanel::Init(const std::any&) {
    // The order matters: LastInit limits Last by the Now that NowInit sets, and ItemsInit draws
    // the rows from Last.
    BtnInit();
    NowInit();
    LastInit();
    ItemsInit();
    // The callback holds a handle, not a plain pointer, because the panel may be gone when the
    // animation ends.
    ShowAni([self = handle<PassPanel>()] {
        if (PassPanel* panel = self.get()) panel->PlayAnimationStart();
    });
    if (copy_->MirrorsTimer) StartCountDown();
}

void PassPanel::BtnInit() {
    const PassRecord record = PassEvents::RecordOf(*event_);
    // A record without the flag hides the button just as an owned pass does, so a button that
    // shows has a flag for Buy to set.
    NodeLookup::Show(Buy1Btn, record.IsVip && !*record.IsVip);
    NodeLookup::Show(Buy2Btn, record.IsSuperVip && !*record.IsSuperVip);
}

void PassPanel::NowInit() {
    const auto& rows = event_->PassRows();
    const int points = *PassEvents::RecordOf(*event_).New;
    Now = PassEvents::ReachedRow(rows, points);
    if (Now < 0) engine::Log::Warning(NameOf(*event_), ": no row is reached at ", points, " points; row 0 is shown");
    const int n = static_cast<int>(rows.size());
    int have = 0;
    int need = 0;
    float width = copy_->BarWidth;
    // Below the total with a row still ahead, the bar measures progress inside the next level. If
    // Now is 1, Sum gives 10 and row 2 costs 20, then 14 points show "4/20", and a 344 wide bar
    // fills to 68.8.
    if (points < PassCount && Now + 1 < n) {
        need = rows[static_cast<size_t>(Now + 1)].Count;
        have = points - PassTrack::Sum(rows, Now);
        // A next row that costs nothing fills the bar instead of dividing by zero.
        width = need > 0 ? static_cast<float>(have) / static_cast<float>(need) * copy_->BarWidth : copy_->BarWidth;
        if (copy_->BarCapped) width = std::min(copy_->BarWidth, width);
        // Now counts from 0 and the label names the next level from 1, hence + 2: with Now at 1 it
        // shows 3, and with no row reached it shows 1.
        NodeLookup::Write(LevelText, Now + 2);
    } else {
        // A finished track shows the last row's count on both sides and keeps the full width; an
        // empty table gives "0/0" and level 0.
        have = need = n > 0 ? rows.back().Count : 0;
        NodeLookup::Write(LevelText, n);
    }
    NodeLookup::Write(ProgressText, std::to_string(have) + "/" + std::to_string(need));
    if (ProgressTop) ProgressTop->SetSizeDelta({width, kBarHeight});
}

void PassPanel::LastInit() {
    const PassRecord record = PassEvents::RecordOf(*event_);
    // With no new points, or a track that was already complete, Last equals Now and the walk ends
    // at once. Otherwise the min keeps Last from starting past Now.
    if (*record.New == *record.Old || *record.Old >= PassCount) Last = Now;
    else Last = std::min(Now, PassEvents::ReachedRow(event_->PassRows(), *record.Old));
    if (!Content) return;
    // A move still running from an earlier opening would pull the content away from the place set
    // next.
    engine::Tweens::Kill(Content);
    Content->SetLocalPosition({0, GetContentPositionY(-RowY(Last)), 0});
}

void PassPanel::ItemsInit() {
    // Rows are drawn for Last rather than Now, so newly reached levels keep their old look until
    // the walk gets to them.
    for (int i = 0; Items && i < Items->childCount(); ++i)
        if (PassItem* row = Row(i)) row->Init(i, Last, true);
}

float PassPanel::RowY(int index) const {
    const PassItem* row = Row(std::max(0, index));
    if (!row || !Content) return 0;
    // Measured in the content's own space, so the result stays the same however far the list is
    // scrolled.
    return Content->InverseTransformPoint(row->node()->position()).y;
}

float PassPanel::GetContentPositionY(float iy) const {
    const CanvasMgr* mgr = canvasMgr();
    const float m = ((mgr ? mgr->GetCanvasSize().y : 0) - kMaskedHeight) * 0.5f;
    const float h = Content ? Content->sizeDelta().y : 0;
    // Keeps the list from scrolling past either end. On a canvas 1920 high m is (1920 - 788) / 2 =
    // 566, so with a height of 5830 the result stays within 566 to 5264: 97 becomes 566 and 2037
    // is kept. If the content is shorter than 2 * m, the upper limit h - m wins.
    return std::min(h - m, std::max(m, iy));
}

// --- the walk

void PassPanel::PlayAnimationStart() {
    // The record holds pointers, so this writes the stored points themselves. They are levelled
    // before the first step, so a panel closed halfway does not replay the walk at its next
    // opening.
    PassRecord record = PassEvents::RecordOf(*event_);
    *record.Old = *record.New;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    PlayAnimation(Last);
}

// The argument is the index of the row already reached. When it is Now or beyond, the walk
// finishes without a step.
void PassPanel::PlayAnimation(int value) {
    if (value >= Now) return PlayAnimationFinish();
    PassItem* next = Row(value + 1);
    if (!next || !Content) {
        engine::Log::Warning(NameOf(*event_), ": row ", value + 1, " is missing; the walk stops");
        // Stopping has to go through the finish as well, or the top mask would stay up.
        return PlayAnimationFinish();
    }
    engine::Tweens::Kill(Content);
    engine::Tweens::LocalMoveY(Content, GetContentPositionY(-RowY(value + 1)), kStepSeconds).SetEase(engine::Ease::Linear);
    // A walk from -1 has no row to leave, so only row 0 plays its part.
    if (PassItem* row = Row(value)) row->PlayAnimation1();
    next->PlayAnimation2();
}

void PassPanel::PlayAnimationFinish() {
    Last = Now;
    if (Content) engine::Tweens::Kill(Content);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

// --- buttons

// The flag is set even when the answer comes after the panel is gone: the pass is paid for.
void PassPanel::Buy(bool super) {
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const PassPrices prices = PassEvents::PricesOf(*event_);
    const int id = super ? prices.Super : prices.Vip;
    const std::string tag = copy_->TagPrefix + std::to_string(id);
    // The callback takes copies of what it needs and reaches the panel only through the handle, so
    // a late answer never touches a destroyed panel. With prefix "1032_2_" and price id 5 the tag
    // is "1032_2_5".
    bridge->Buy(id, tag, [held = handle<PassPanel>(), event = event_, analytics = copy_->Analytics, tag, super] {
        if (analytics)
            if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(tag);
        const PassRecord record = PassEvents::RecordOf(*event);
        *(super ? record.IsSuperVip : record.IsVip) = true;
        if (PassPanel* panel = held.get()) {
            panel->ItemsInit();
            panel->BtnInit();
        }
    }, nullptr);
}

void PassPanel::OnClickedGoBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Read before anything closes, so that closing this panel or the event's board cannot change
    // the answer used at the end.
    const bool boardShowing = mgr && mgr->IsCheckerboardPanelStatus();
    OnClickedCloseBtn();
    BasePanel* board = PassEvents::CachedBoard(*event_);
    if (board && board->node()->activeSelf()) board->OnClickedCloseBtn();
    if (mgr && !boardShowing) mgr->ShowCheckerboardPanel("");
}

void PassPanel::OnClickedCloseBtn() {
    // The rows must still be there for their effects to be cleared, so this comes before the base
    // class closes the panel.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void PassPanel::ClosePanel() {
    for (int i = 0; Items && i < Items->childCount(); ++i)
        if (PassItem* row = Row(i)) row->ClearEffect();
    // The cast gives null both for no cached board and for a board of another type; neither is
    // refreshed.
    if (auto* board = dynamic_cast<PassBoardPanel*>(PassEvents::CachedBoard(*event_))) board->PassInit();
    StopCountDown();
}

// --- the HUD's timer

void PassPanel::UpdateCall() { NodeLookup::Write(TimeText, "<sprite=0>" + PassEvents::HudTimerText(*event_)); }

}  // namespace game
