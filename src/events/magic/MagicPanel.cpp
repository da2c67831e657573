/*
 * Runs the line board's screen, from drawing a round to starting the next. A tapped cell opens the
 * reward panel, whose callback starts a chain: done mark, line marks and, on a full board, the
 * finish wave and the closing curtains. The unlock button then opens the curtains on the new
 * round. A top mask is up during the chain and the fly-in, and the step that ends them has to hide
 * it. The cells read PieceItems, so it is refreshed before they are drawn, and guide steps wait
 * until the board is open.
 */
#include "events/magic/MagicPanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/CheckerboardPanel.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/MagicData.h"
#include "core/data/UserOperateData.h"
#include "core/data/PieceType.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/magic/MagicEvent.h"
#include "events/magic/MagicItem.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;

constexpr float kCurtainTime = 0.4f;
// Delay between neighbouring diagonals of the finish wave.
constexpr float kWaveStep = 0.05f;
constexpr int kCellCoins = 8;
constexpr int kLineEnergyIcons = 2;
// Half the overlay's bubble with its speaker, and its gap under the panel.
constexpr float kTalkHalfHeight = 150;
constexpr float kTalkGap = 20;

// Scale 1 covers the board and 0 leaves it open. A running tween is killed first, as it would go
// on to overwrite the scale set here.
void SetCurtain(Node* curtain, float x) {
    if (!curtain) return;
    engine::Tweens::Kill(curtain);
    curtain->SetLocalScale({x, 1, 1});
}

// The position in the animation list tells the kind of line: 0 a row, 1 a column, 2 the main
// diagonal, and anything after that the other diagonal. The value is the row or column number and
// plays no part for diagonals.
std::array<int, MagicRules::kSide> LineCells(size_t entry, int value) {
    switch (entry) {
        case 0: return MagicRules::RowCells(value);
        case 1: return MagicRules::ColumnCells(value);
        case 2: return MagicRules::MainDiagonal();
        default: return MagicRules::AntiDiagonal();
    }
}

}  // namespace

const PartTable<MagicPanel>& MagicPanel::Parts() {
    using P = MagicPanel;
    using engine::Text;
    static const PartTable<P> table(
        "MagicPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/ProgressBg/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnDescText", &P::BtnDescText, PartKind::Text),
         ComponentPart<Text>("bg/PackBtn/PackTimeText", &P::PackTimeText, PartKind::Text), NodePart("bg/ProgressBg/Top", &P::Top),
         NodePart("bg/Board/Content", &P::Content), NodePart("bg/Board/Content/Item", &P::Item),
         NodePart("bg/Board/LeftCurtain", &P::LeftCurtain), NodePart("bg/Board/RightCurtain", &P::RightCurtain),
         NodePart("bg/Btn", &P::Btn), NodePart("bg/PackBtn/PackTip", &P::PackTip), ButtonPart("bg/Btn", &P::OnClickedUnlockBtn),
         ButtonPart("bg/StartBtn", &P::OnClickedStartBtn), ButtonPart("bg/PackBtn", &P::OnClickedPackBtn),
         ButtonPart("bg/DemandBtn", &P::OnClickedDemandBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void MagicPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
    NodeLookup::Write(BtnDescText, PanelParts::Text(mgr, kBtnDescRow));
    if (!Content || !Item) return;
    Item->SetLocalPosition(MagicItem::CellPosition(0));
    // The item already in the layout serves as cell 0 and copies follow from 1, so the order of
    // children is the cell index that Cell() relies on.
    for (int i = 1; i < MagicRules::kCells; ++i) {
        Node* copy = Node::Instantiate(*Item, Content);
        copy->SetName("Item" + std::to_string(i));
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({});
        if (auto* image = copy->GetComponent<engine::Image>()) {
            // Odd cells get picture 2 and even ones picture 1. With an odd number of cells to a
            // side this gives a chequered board, since the colour also changes from the end of one
            // row to the start of the next.
            image->SetSprite(std::string("icon/magic_icon_") + (i % 2 == 1 ? "2" : "1"));
            image->SetNativeSize();
        }
    }
}

// Takes the cell by its place among the content's children, so nothing else may be put between
// them. Gives null outside the range or for a child without the component, and callers skip such
// cells.
MagicItem* MagicPanel::Cell(int index) const {
    if (!Content || index < 0 || index >= static_cast<int>(Content->children().size())) return nullptr;
    return Content->children()[static_cast<size_t>(index)]->GetComponent<MagicItem>();
}

// The order matters: the finished round is settled first, then an event that is over closes the
// panel before a countdown or a guide can start. After that come the piece counts and the board
// draw, and the cells last, because they show both.
void MagicPanel::Init(const std::any&) {
    MagicData& data = MagicEvent::Data();
    if (MagicRules::CheckFinish(data)) PlayerDataManager::Save();
    if (MagicEvent::IsOver()) {
        ClosePanel();
        // The base version is called by name because this class's own override would run
        // ClosePanel a second time.
        BasePanel::OnClickedCloseBtn();
        return;
    }
    // IsEvent marks a round whose board is still covered, so the curtains and the unlock button
    // both follow it.
    Curtains(data.IsEvent ? 1.0f : 0.0f);
    NodeLookup::Show(Btn, data.IsEvent);
    RoundText();
    const engine::Handle<MagicPanel> held = handle<MagicPanel>();
    // A wait left over from an earlier opening is dropped; the guide's own flag is still set in
    // that case and starts the steps again.
    cellStepDue_ = false;
    // The steps speak of the board, so they wait for it to stand open in front of the player.
    ShowAni([held] {
        MagicPanel* panel = held.get();
        if (!panel) return;
        panel->GuideInit();
        panel->CheckGuide();
    });
    StopCountDown();
    StartCountDown();
    RefreshPieceItems();
    MagicEvent::RefreshData(false);
    ProgressInit();
    ContentInit();
    PackTipInit();
}

void MagicPanel::UpdateCall() {
    EventStripCard::WriteTime(TimeText, MagicRules::kActivity);
    // Copies the text just written, so both countdowns read the same.
    if (TimeText && PackTimeText) PackTimeText->SetText(TimeText->text());
}

void MagicPanel::RefreshPieceItems() { PieceItems = MagicEvent::PieceCounts(); }

void MagicPanel::ProgressInit() {
    const int done = static_cast<int>(MagicEvent::Data().Complete.size());
    NodeLookup::Write(ProgressText, std::to_string(done) + "/" + std::to_string(MagicRules::kCells));
    // The cast comes before the division, which would otherwise give 0 until the board is full.
    // With 10 of 25 cells done the bar takes 0.4 of its width.
    if (Top) Top->SetSize({static_cast<float>(done) / MagicRules::kCells * kBarWidth, kBarHeight});
}

void MagicPanel::RoundText() {
    std::string text = PanelParts::Text(canvasMgr(), kRoundRow);
    const std::string round = std::to_string(MagicEvent::Data().Level + 1);
    // The mark is three characters long and gives way to the round number, so Level 0 reads as
    // round 1. A text without the mark is shown unchanged.
    if (const size_t at = text.find("|A|"); at != std::string::npos) text.replace(at, 3, round);
    NodeLookup::Write(DescText, text);
}

void MagicPanel::ContentInit() {
    for (int i = 0; i < MagicRules::kCells; ++i)
        if (MagicItem* cell = Cell(i)) cell->Init(i);
}

void MagicPanel::Curtains(float scale) {
    SetCurtain(LeftCurtain, scale);
    SetCurtain(RightCurtain, scale);
}

void MagicPanel::PackTipInit() { NodeLookup::Show(PackTip, MagicEvent::Data().BuyIndex < 3); }

// Works out the reward and keeps its lines and the cell index in the panel, because StartAnimation
// takes no arguments and runs later, from the reward panel's callback. An index without an item
// opens nothing.
void MagicPanel::ShowRewardPanel(int index, bool isGray) {
    const MagicData& data = MagicEvent::Data();
    if (index < 0 || index >= static_cast<int>(data.Items.size())) return;
    const MagicRules::Reward reward =
        MagicRules::CellReward(data, index, MagicEvent::TaskCoin(data.Items[static_cast<size_t>(index)]));
    AnimationList = reward.lines;
    // Arms the one pass that LineAnimationFinish lets through for this hand-in.
    IsFinishLineAnimationCount = true;
    AnimationIndex = index;
    const engine::Handle<MagicPanel> held = handle<MagicPanel>();
    if (CanvasMgr* mgr = canvasMgr())
        mgr->ShowMagicRewardPanel(reward.list, index, [held] {
            if (MagicPanel* panel = held.get()) panel->StartAnimation();
        }, isGray);
}

void MagicPanel::RefreshCells() {
    // The counts come first, since the cells judge their status by them.
    RefreshPieceItems();
    for (int i = 0; i < MagicRules::kCells; ++i)
        if (MagicItem* cell = Cell(i)) cell->Refresh();
}

void MagicPanel::StartAnimation() {
    ProgressInit();
    RefreshCells();
    CanvasMgr* mgr = canvasMgr();
    // From here the mask has to come down at one of three ends: in the callback below when no line
    // was made, in LineAnimationFinish when the board is not full, or after the curtains have
    // closed.
    if (mgr) mgr->ShowTopMask();
    MagicItem* done = Cell(AnimationIndex);
    const engine::Handle<MagicPanel> held = handle<MagicPanel>();
    const auto after = [held] {
        MagicPanel* panel = held.get();
        if (!panel) return;
        // A negative entry means that no line of that kind was completed.
        const bool line = std::any_of(panel->AnimationList.begin(), panel->AnimationList.end(), [](int v) { return v >= 0; });
        if (line) return panel->LineAnimation();
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        panel->FlyIcons(panel->AnimationIndex, static_cast<int>(PieceType::Coin), kCellCoins);
    };
    // A missing cell skips its mark but not the rest, so the mask still comes down.
    if (!done) return after();
    done->CompleteAnimation(after);
}

void MagicPanel::LineAnimation() {
    const engine::Handle<MagicPanel> held = handle<MagicPanel>();
    for (size_t entry = 0; entry < AnimationList.size(); ++entry) {
        if (AnimationList[entry] < 0) continue;
        const std::array<int, MagicRules::kSide> cells = LineCells(entry, AnimationList[entry]);
        // Rows and columns send energy icons from their cells, while a diagonal sends a single
        // item from its last cell.
        const bool straight = entry < 2;
        for (int k = 0; k < MagicRules::kSide; ++k) {
            const int cell = cells[static_cast<size_t>(k)];
            MagicItem* item = Cell(cell);
            if (!item) continue;
            item->LineAnimation(k, [held, k, cell, straight] {
                MagicPanel* panel = held.get();
                if (!panel) return;
                // The last cell has the longest delay, so its end stands for the whole line.
                if (k == MagicRules::kSide - 1) panel->LineAnimationFinish();
                const bool handedIn = cell == panel->AnimationIndex;
                if (straight) {
                    // In a straight line of five, the cell just handed in sends 8 coin icons and
                    // the other four send 2 energy icons each.
                    panel->FlyIcons(cell, static_cast<int>(handedIn ? PieceType::Coin : PieceType::Energy),
                                    handedIn ? kCellCoins : kLineEnergyIcons);
                    return;
                }
                if (k == MagicRules::kSide - 1) {
                    const UtilTools& tools = UtilTools::getInstance();
                    const MergeItemInfoExcelItem* row = MagicEvent::Item(MagicRules::kDiagonalItem);
                    const CanvasMgr* m = panel->canvasMgr();
                    MagicItem* at = panel->Cell(cell);
                    // The flight needs the item's row, a canvas, the cell and both routes; if one
                    // is absent it is left out and the chain goes on.
                    if (row && m && at && tools.rewardRoutes.ItemBezier && tools.rewardRoutes.BackTargetPosition)
                        tools.rewardRoutes.ItemBezier(m->PrefabSpacePosition(at->node()), tools.rewardRoutes.BackTargetPosition(),
                                                      row->Icon, 1, 0.5f, false, 0);
                }
                if (handedIn) panel->FlyIcons(cell, static_cast<int>(PieceType::Coin), kCellCoins);
            });
        }
    }
}

void MagicPanel::LineAnimationFinish() {
    // One hand-in can complete several lines, and each of them reports here. The first report
    // clears the flag and the later ones return, so the finish wave starts once.
    if (!std::exchange(IsFinishLineAnimationCount, false)) return;
    // The last open cell of a board also completes its row, so a full board gets here by way of
    // the line marks.
    if (static_cast<int>(MagicEvent::Data().Complete.size()) < MagicRules::kCells) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
        return;
    }
    FinishAnimation();
}

void MagicPanel::FinishAnimation() {
    // Reset before the loop, because a missing cell is counted inside it.
    FinishCount = 0;
    for (int i = 0; i < MagicRules::kCells; ++i) {
        MagicItem* cell = Cell(i);
        if (!cell) {
            FinishAnimationFinish();
            continue;
        }
        // Row plus column sets the delay, so the wave runs from the first corner to the opposite
        // one. With five to a side, cell 7 is row 1, column 2 and starts after 0.15 seconds,
        // together with cells 3, 11 and 15.
        const float delay = static_cast<float>(i / MagicRules::kSide + i % MagicRules::kSide) * kWaveStep;
        const engine::Handle<MagicItem> held = cell->handle<MagicItem>();
        ExtendTools::SetTimeOut(this, [held] {
            if (MagicItem* c = held.get()) c->FinishAnimation();
        }, delay);
    }
}

void MagicPanel::FinishAnimationFinish() {
    // Goes on at the report that completes the count. Earlier ones wait, and a surplus one does
    // not start the next round again.
    if (++FinishCount != MagicRules::kCells) return;
    // The next board is drawn into the record here, but the cells keep their old look until the
    // curtains have closed over them.
    MagicEvent::RefreshData(true);
    ProgressInit();
    RoundText();
    CloseCurtains();
}

void MagicPanel::CloseCurtains() {
    Curtains(0);
    const engine::Handle<MagicPanel> held = handle<MagicPanel>();
    if (RightCurtain) engine::Tweens::Scale(RightCurtain, engine::Vec3{1, 1, 1}, kCurtainTime).SetEase(engine::Ease::Linear);
    // Both curtains move for the same time, so the left one's end serves for the pair. Setting
    // them to 1 again also ends the right one's tween if it is a moment behind.
    const auto closed = [held] {
        MagicPanel* panel = held.get();
        if (!panel) return;
        panel->Curtains(1);
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
        // After the last round there is no board to show, so the panel closes here instead of
        // offering the unlock button.
        if (MagicEvent::IsOver()) {
            panel->ClosePanel();
            panel->BasePanel::OnClickedCloseBtn();
            return;
        }
        panel->RefreshPieceItems();
        // The cells change to the new round while they are covered; the piece counts are read
        // again just before, as the cells depend on them.
        panel->ContentInit();
        NodeLookup::Show(panel->Btn, true);
    };
    // Without a left curtain there is no tween to wait for, and the mask would stay up if this
    // step were skipped.
    if (!LeftCurtain) return closed();
    engine::Tweens::Scale(LeftCurtain, engine::Vec3{1, 1, 1}, kCurtainTime).SetEase(engine::Ease::Linear).OnComplete(closed);
}

void MagicPanel::OnClickedUnlockBtn() {
    MagicData& data = MagicEvent::Data();
    data.IsEvent = false;
    // Saved before the animation, so a panel closed in mid-opening finds its board uncovered next
    // time.
    PlayerDataManager::Save();
    NodeLookup::Show(Btn, false);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    Curtains(1);
    if (RightCurtain) engine::Tweens::Scale(RightCurtain, engine::Vec3{0, 1, 1}, kCurtainTime).SetEase(engine::Ease::Linear);
    const engine::Handle<MagicPanel> held = handle<MagicPanel>();
    if (LeftCurtain)
        engine::Tweens::Scale(LeftCurtain, engine::Vec3{0, 1, 1}, kCurtainTime).SetEase(engine::Ease::Linear).OnComplete([held] {
            if (MagicPanel* panel = held.get()) panel->Curtains(0);
        });
    // The curtain time is passed as the delay, so the first icon sets off when the curtains have
    // opened.
    for (int i = 0; i < MagicRules::kCells; ++i)
        if (MagicItem* cell = Cell(i)) cell->LaunchAnimation(kCurtainTime);
    // The landing of the last cell takes the mask down; with no such cell it has to happen here.
    if (!Cell(MagicRules::kCells - 1))
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void MagicPanel::FlyIcons(int cell, int type, int count) const {
    const UtilTools& tools = UtilTools::getInstance();
    const MagicItem* item = Cell(cell);
    const CanvasMgr* mgr = canvasMgr();
    if (item && mgr && tools.rewardRoutes.IconBezier) tools.rewardRoutes.IconBezier(mgr->PrefabSpacePosition(item->node()), type, count, nullptr);
}

// The checkerboard is opened only if it is not already showing; this panel closes in both cases.
void MagicPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr && !mgr->IsCheckerboardPanelStatus()) mgr->ShowCheckerboardPanel(MagicEvent::kPanel);
    OnClickedCloseBtn();
}

void MagicPanel::OnClickedPackBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMagicPackPanel();
}

void MagicPanel::OnClickedDemandBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMagicDemandPanel();
}

void MagicPanel::OnClickedCloseBtn() {
    ClosePanel();
    TickingPanel::OnClickedCloseBtn();
}

// Shared by the close button and the ends of the event in Init and CloseCurtains. The strip card
// is refreshed last, since hand-ins made here change its progress and tip.
void MagicPanel::ClosePanel() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(MagicEvent::kStartPanel);
    MagicEvent::RefreshTaskItem();
}

void MagicPanel::ShowGuide(int step) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // The position is written into the shared guide row before the step is shown. A list too short
    // for the step skips the write but still asks for the step.
    if (mgr->GuideData.List.size() > static_cast<size_t>(step)) mgr->GuideData.List[static_cast<size_t>(step)].TalkPosition = TalkUnderPanel();
    mgr->ShowGuidePanel(step);
}

// The steps speak of the board and its cells: their bubble stands under the panel, clear of
// the title, the countdown and every cell.
engine::Vec3 MagicPanel::TalkUnderPanel() const {
    const Node* bg = node()->Find("bg");
    // Half the height below the centre is the panel's lower edge. With the centre at 0 and a
    // height of 1000 the edge is at -500 and the bubble's centre at -670.
    const float bottom = bg ? bg->localPosition().y - bg->sizeDelta().y / 2 : 0;
    return {0, bottom - kTalkHalfHeight - kTalkGap, 0};
}

void MagicPanel::GuideInit() {
    const CanvasMgr* mgr = canvasMgr();
    if (MagicEvent::Data().IsGuide && mgr && GuidePanel::MayStart(*mgr, this)) ShowGuide(MagicEvent::kPanelGuideStep);
}

// The cell step asks for a tap on a cell: under the curtains there is none to see, so it waits
// for the items to land. The flag stays set until the step shows, so a board left covered
// teaches again at its next opening.
void MagicPanel::TwoGuideInit() {
    MagicData& data = MagicEvent::Data();
    if (!data.IsGuide) return;
    // The pending flag matters besides IsEvent: the unlock button clears IsEvent at once, while
    // the icons are still in flight, and a call in that time must go on waiting.
    if (data.IsEvent || cellStepDue_) {
        cellStepDue_ = true;
        if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
        return;
    }
    // Cleared and saved before the step shows, so the step is not taught again at a later opening.
    data.IsGuide = false;
    PlayerDataManager::Save();
    ShowGuide(MagicEvent::kSecondGuideStep);
}

void MagicPanel::BoardOpened() {
    const CanvasMgr* mgr = canvasMgr();
    // The flag is cleared before TwoGuideInit runs, which would take a set flag as a reason to
    // wait again. It is cleared even when the guide may not start; IsGuide then stays set and the
    // steps return at the next opening.
    if (!std::exchange(cellStepDue_, false) || !mgr || !GuidePanel::MayStart(*mgr, this)) return;
    TwoGuideInit();
}

void MagicPanel::ThreeGuideInit() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
}

// A one-time hint that lifts the first ready cell. It waits until the opening guide is finished
// and the curtains are open. With no cell ready the flag stays set, and a later opening tries
// again.
void MagicPanel::CheckGuide() {
    const MagicData& data = MagicEvent::Data();
    UserOperateData& operate = RecordOf(Player().OperateData);
    if (!operate.magic1 || data.IsGuide || data.IsEvent) return;
    for (int i = 0; i < MagicRules::kCells; ++i) {
        MagicItem* cell = Cell(i);
        if (!cell || !cell->IsReady()) continue;
        operate.magic1 = false;
        PlayerDataManager::Save();
        if (CanvasMgr* mgr = canvasMgr()) {
            const engine::Vec3 talk = TalkUnderPanel();
            // The cell's world position is turned into the panel's own space for the finger. The
            // talk position is a local value, which is fine because ShowLiftedStep copies it.
            MagicEvent::ShowLiftedStep(*mgr, *cell->node(), node()->InverseTransformPoint(cell->node()->position()),
                                       MagicEvent::kCellGuideRow, &talk);
        }
        return;
    }
}

}  // namespace game
