/*
 * Treats the player's ChestData as a stack of item ids: new items go on at the back, the icon
 * shows the back one, and a tap takes that one out. AddChest and ReduceChest both end in
 * ChestIconInit, which stops the running tweens, redraws icon and count, and starts the animation
 * again. A tap goes from OnClickedChestBtn to ReduceChest, which places the piece on the board
 * first and shortens the list only if that worked. ChestGuide may then open a tutorial step for
 * the item, with the flags in OperateData keeping each step to one showing.
 */
#include "board/TaskChest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/CheckerboardPanel.h"
#include "board/ChestContents.h"
#include "board/Piece.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

const engine::Vec2 kChestIconBox{90, 90};
const engine::Vec3 kChestIconPlace{0, -2, 0};
constexpr float kChestPopSeconds = 0.5f;
constexpr float kChestLoopWait = 3;
constexpr float kChestLoopScale = 1.15f;
constexpr float kChestLoopStep = 0.3f;
constexpr float kChestGuideDelay = 0.7f;
constexpr float kTalkRise = 220;
// Item ids checked when a chest item lands: the first may start guide step 9, the second step 12,
// the third step 100.
constexpr int kEnergyItem = 1003;
constexpr int kSpeedItem = 132;
constexpr int kCardItem = 170;

}  // namespace

// The idle loop is a sequence found by its id, the pop a tween found by the icon's node. Both
// write the icon's scale, so neither may survive into the next redraw.
void TaskChest::KillAllAnimation(const TaskMgr& strip) {
    engine::Tweens::Kill(ConfigMgr::CheckerboardChestAnimationId);
    if (strip.ChestIcon) engine::Tweens::Kill(strip.ChestIcon->node());
}

void TaskChest::ChestIconInit(TaskMgr& strip, bool isAnimation) {
    KillAllAnimation(strip);
    std::vector<int>& chest = Player().ChestData;
    // Runs before the list is counted or drawn, and writes the save only if something was dropped.
    if (ChestContents::DropUnknown(chest, strip.tables()) > 0) strip.Save();
    if (chest.empty()) {
        NodeLookup::Show(strip.Chest, false);
        return;
    }
    NodeLookup::Show(strip.Chest, true);
    NodeLookup::Write(strip.ChestText, static_cast<int>(chest.size()));
    const CheckerboardPanel* board = strip.board();
    if (engine::Image* icon = strip.ChestIcon) {
        const MergeItemInfoExcelItem* row = board ? board->Row(chest.back()) : nullptr;
        icon->SetSprite(row ? row->Icon : std::string());
        icon->SetNativeSize();
        // Worked out from the node's size, so SetNativeSize has to come first. The x result serves
        // all three axes, which keeps the picture's proportions.
        const float scale = UtilTools::BackIconAutoSize(icon->node()->size(), kChestIconBox).x;
        icon->node()->SetLocalPosition(kChestIconPlace);
        icon->node()->SetLocalScale({scale, scale, scale});
        if (isAnimation) ChestIconAnimation(strip, scale);
        else ChestIconLoopAnimation(strip, scale);
    }
    // The energy item may lie anywhere in the chest, not just on top. Without room on the board
    // the step has to wait, since the tap it asks for would place nothing.
    const bool holdsEnergy = std::find(chest.begin(), chest.end(), kEnergyItem) != chest.end();
    if (RecordOf(Player().OperateData).firstOpenChest && holdsEnergy && board && board->IsCreatePiece()) FirstOpenGuide(strip);
}

// Masks the screen for 0.7 s, longer than the 0.5 s pop, so the finger points at an icon already
// at its full size.
void TaskChest::FirstOpenGuide(TaskMgr& strip) {
    CanvasMgr* mgr = strip.canvasMgr();
    if (!mgr) return;
    mgr->ShowTopMask();
    TaskMgr* held = &strip;
    ExtendTools::SetTimeOut(&strip, [held] {
        CanvasMgr* m = held->canvasMgr();
        if (!m || !held->Chest) return;
        m->HideTopMask();
        RecordOf(Player().OperateData).firstOpenChest = false;
        GuideItemConfigs& step = m->GuideData.List[8];
        step.UpTransfrom = held->Chest->handle();
        step.FingerPosition = held->EffectPosition(held->Chest);
        m->ShowGuidePanel(8, step);
    }, kChestGuideDelay);
}

void TaskChest::ChestIconAnimation(TaskMgr& strip, float scale) {
    engine::Node* icon = strip.ChestIcon->node();
    icon->SetLocalScale({0, 0, 0});
    const TaskMgr* held = &strip;
    // The loop starts only once the pop is over; run together they would both drive the same
    // scale.
    engine::Tweens::Scale(icon, scale, kChestPopSeconds).SetEase(engine::Ease::OutBack).OnComplete([held, scale] {
        ChestIconLoopAnimation(*held, scale);
    });
}

void TaskChest::ChestIconLoopAnimation(const TaskMgr& strip, float scale) {
    if (!strip.ChestIcon) return;
    engine::Node* icon = strip.ChestIcon->node();
    auto seq = engine::Tweens::Sequence();
    seq.AppendInterval(kChestLoopWait);
    // Two pulses after the wait: with a fitted scale of 0.8 the icon swells to 0.92 and back
    // twice, and a round lasts 3 + 4 * 0.3 = 4.2 s.
    for (int i = 0; i < 2; ++i) {
        seq.Append(engine::Tweens::Scale(icon, scale * kChestLoopScale, kChestLoopStep).SetEase(engine::Ease::Linear));
        seq.Append(engine::Tweens::Scale(icon, scale, kChestLoopStep).SetEase(engine::Ease::Linear));
    }
    seq.SetLoops(-1).SetId(ConfigMgr::CheckerboardChestAnimationId);
}

// The new item lands at the back, so it becomes the icon at once and is the next to come out.
void TaskChest::AddChest(TaskMgr& strip, int itemId) {
    Player().ChestData.push_back(itemId);
    PlayerDataManager::Save();
    ChestIconInit(strip, true);
}

void TaskChest::OnClickedChestBtn(TaskMgr& strip) {
    CheckerboardPanel* board = strip.board();
    if (!board) return;
    if (board->IsCreatePiece()) {
        ReduceChest(strip);
        return;
    }
    // No room: the chest stays as it is and a text appears at the icon, or at the panel's origin
    // if there is no icon.
    const engine::Image* icon = strip.ChestIcon;
    const engine::Vec3 at = icon ? board->node()->InverseTransformPoint(icon->node()->position()) : engine::Vec3{};
    board->ShowCheckerboardText(at, CheckerboardPanelTextType::EmptyPiece, 0);
}

engine::Vec3 TaskChest::ChestIconPosition(const TaskMgr& strip) {
    const CheckerboardPanel* board = strip.board();
    if (!strip.ChestIcon || !board || !board->PieceParent) return {};
    return board->PieceParent->InverseTransformPoint(strip.ChestIcon->node()->position());
}

void TaskChest::ReduceChest(TaskMgr& strip) {
    std::vector<int>& chest = Player().ChestData;
    CheckerboardPanel* board = strip.board();
    if (chest.empty() || !board) return;
    CanvasMgr* mgr = strip.canvasMgr();
    if (mgr) mgr->ShowTopMask();
    // Gathered before the new piece is made, so the merge step below can't pair that piece with
    // itself.
    std::vector<engine::Vec3> energy;
    for (const int cell : board->Pieces.Keys()) {
        const Piece* p = board->Pieces.Find(cell);
        if (p->Data.ItemId == kEnergyItem && p->Data.Status == PieceState::Normal)
            energy.push_back(GuideCellPosition(strip, cell));
    }
    const int itemId = chest.back();
    const MergeItemInfoExcelItem* row = board->Row(itemId);
    Piece* made = row ? board->CreatePiece(UtilTools::getInstance().PieceDataOutputAndStatus(*row), kChestOutCell, true, true, -1)
                      : nullptr;
    if (!made) {
        // A chest item the board cannot take stays in the chest; the step that lifted the chest
        // ends all the same, since the chest was its only way on.
        engine::Log::Error("TaskMgr: chest item ", itemId, " could not be placed; it stays in the chest");
        if (mgr) mgr->HideTopMask();
        if (mgr) mgr->CloseGuidePanel();
        return;
    }
    // Taken off only now that the piece stands on the board, then saved, then redrawn from the
    // shortened list.
    chest.pop_back();
    strip.Save();
    ChestIconInit(strip, true);
    // Must come before ChestGuide, or it would close the step just opened there.
    if (mgr) mgr->CloseGuidePanel();
    const engine::Vec3 at = GuideCellPosition(strip, made->Data.Index);
    ChestGuide(strip, itemId, at, energy);
}

// A cell's centre where the overlay draws: the board panel's space, through the piece layer's
// own offset and scale, so a step's hole sits on the piece the player is to tap.
engine::Vec3 TaskChest::GuideCellPosition(const TaskMgr& strip, int cell) {
    const CheckerboardPanel* board = strip.board();
    const engine::Vec3 world = board->PieceParent->TransformPoint(CheckerboardPanel::IndexChangePosition(cell));
    return board->node()->InverseTransformPoint(world);
}

void TaskChest::ChestGuide(const TaskMgr& strip, int itemId, engine::Vec3 at, const std::vector<engine::Vec3>& energy) {
    CanvasMgr* mgr = strip.canvasMgr();
    if (!mgr) return;
    UserOperateData& flags = RecordOf(Player().OperateData);
    // Puts hole and finger on the piece and the talk box 220 above it: a piece at y -50 gets its
    // talk at y 170.
    auto pointAt = [mgr, at](int step) {
        GuideItemConfigs& s = mgr->GuideData.List[static_cast<size_t>(step)];
        s.FingerPosition = at;
        s.Position = {at.x, at.y};
        s.TalkPosition = {0, at.y + kTalkRise, 0};
        mgr->HideTopMask();
        mgr->ShowGuidePanel(step, s);
    };
    if (itemId == kSpeedItem && flags.secondClickChest) {
        flags.secondClickChest = false;
        return pointAt(12);
    }
    // Needs an installed pack owner and a high enough level; until then card1 stays set, so a
    // later card item can still start the step.
    const PieceTapHooks::Handlers* packs = PieceTapAction::InstalledHooks().PackOwner();
    if (itemId == kCardItem && flags.card1 && packs && Player().Level >= packs->packLevel) {
        flags.card1 = false;
        return pointAt(100);
    }
    mgr->HideTopMask();
    // With no older energy piece there is nothing to merge with; the flag stays set for a later
    // one.
    if (itemId != kEnergyItem || !flags.firstClickChest || energy.empty()) return;
    flags.firstClickChest = false;
    const engine::Vec3 from = energy.front();
    GuideItemConfigs& s = mgr->GuideData.List[9];
    // The hole spans both pieces with 50 to spare on each side: from (-100, 200) to (50, 80) it is
    // 250 by 220, centred on (-25, 140).
    s.Size = {std::abs(from.x - at.x) + 100, std::abs(from.y - at.y) + 100};
    s.Position = {(from.x + at.x) / 2, (from.y + at.y) / 2};
    s.StartFingerPosition = from;
    s.FinishFingerPosition = at;
    mgr->ShowGuidePanel(9, s);
}

}  // namespace game
