/*
 * Adapts the shared pass strip board to the cake event. The overrides give the base class the cake
 * record, pass rows, strip level and shell panels, fetching the record anew through Cake on each
 * use. The demand bubble is a tween chain from PopShowAnimation through PopHideAnimation to
 * HidePop, where each stage kills the one before. The guide methods each spend a flag in the
 * player's data, and the second and third work out their frame from where the pieces currently
 * stand.
 */
#include "events/pass_boards/cake/CakePanel.h"

#include <algorithm>
#include <cmath>

#include "core/Activity.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

CakeData& Cake() { return RecordOf(Player().CakeData); }

// Every setting but the activity is the engine's default.
PassBoardRow Settings() {
    PassBoardRow s;
    s.Activity = Id(Activity::Cake);
    return s;
}

}  // namespace

CakePanel::CakePanel()
    : PassStripPanel(Settings(), {.firstPicture = kFirstPicture, .pictures = kPictures, .step = kPictureStep, .firstX = -280,
                                  .scale = 0.5f, .slideLimit = 85, .chain = CakeRules::kCakeChain, .completeAbove = 9}) {}

const PartTable<CakePanel>& CakePanel::Parts() {
    using P = CakePanel;
    // The table is built once and shared; it holds member pointers, which OnBuilt binds to each
    // panel's own nodes.
    static const PartTable<P> table(
        "CakePanel", {NodePart("bg/Pop", &P::Pop), ComponentPart<engine::Image>("bg/Pop/PopIcon", &P::PopIcon, PartKind::Image)});
    return table;
}

PassRecord CakePanel::Record() { return PassRecord::Of(Cake()); }

const std::vector<TreasuremapItemConfigs>& CakePanel::PassRows() const { return CakeConfigs::Shipped().Pass; }

void CakePanel::FillRecord(PieceData& record) const {
    if (const GameDataMgr* tables = Tables()) CakeRules::GetCakePieceData(record, *tables);
}

// Pop and PopIcon are null until this binding, which the bubble methods allow for.
void CakePanel::OnBuilt() {
    PassStripPanel::OnBuilt();
    Parts().Bind(*this, *node());
}

void CakePanel::OnOpenProgress() {
    PassStripPanel::OnOpenProgress();
    HidePop();
}

// The reference leads into the player's record, so a level the base class writes is stored there
// directly.
int& CakePanel::StripLevel() { return Cake().Level; }

bool& CakePanel::PopComplete() { return Cake().IsPopComplete; }

void CakePanel::ShowComplete() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakeStartPanel(false);
}

// --- the demand bubble

void CakePanel::PopShowAnimation(engine::Vec3 position, int itemId) {
    if (!Pop) return;
    Pop->SetActive(true);
    if (PopIcon) {
        const MergeItemInfoExcelItem* row = Row(itemId);
        PopIcon->SetSprite(row ? row->Icon : std::string());
        PopIcon->SetNativeSize();
    }
    // A chain left from an earlier demand would otherwise shrink or deactivate the bubble that is
    // being shown now.
    engine::Tweens::Kill(Pop);
    Pop->SetLocalScale({0, 0, 0});
    // The point is converted into the parent's space before the offset is added, so 50 and 30 are
    // local units.
    engine::Node* space = Pop->parent() ? Pop->parent() : node();
    Pop->SetLocalPosition(space->InverseTransformPoint(position) + engine::Vec3{50, 30, 0});
    // One showing takes 2.8 seconds: 0.3 of delay, 0.3 growing, 2 of waiting and 0.2 shrinking.
    engine::Tweens::Scale(Pop, 1, 0.3f).SetDelay(0.3f).OnComplete([this] { PopHideAnimation(); });
}

void CakePanel::PopHideAnimation() {
    if (!Pop) return;
    engine::Tweens::Kill(Pop);
    engine::Tweens::Scale(Pop, 0, 0.2f).SetDelay(2).OnComplete([this] { HidePop(); });
}

void CakePanel::HidePop() {
    if (!Pop) return;
    engine::Tweens::Kill(Pop);
    Pop->SetActive(false);
}

// --- guides

engine::Vec3 CakePanel::CellPoint(int cell) const {
    // Cell positions are shifted by the piece holder's local offset; without a holder the shift is
    // zero.
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    return Board().IndexChangePosition(cell) + offset;
}

void CakePanel::GuideInit() {
    CakeData& cake = Cake();
    CanvasMgr* mgr = canvasMgr();
    // The manager is checked before the flag is cleared, so this guide is not spent while nothing
    // can show it.
    if (!cake.IsGuide || !mgr) return;
    cake.IsGuide = false;
    mgr->ShowGuidePanel(settings().GuideSteps[0]);
}

void CakePanel::TwoGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.cake1) return;
    flags.cake1 = false;
    const int item = settings().PairGuideItem;
    int from = -1;
    int to = -1;
    const PassBoardMap& pieces = Board().Pieces();
    // Looks for a normal piece of the guide's item and a normal piece whose DTool list contains
    // that item. The loop does not stop early, so the last match of each kind in key order is
    // used.
    for (const int cell : pieces.Keys()) {
        const PassPiece* piece = pieces.Find(cell);
        if (!piece || piece->Data.Status != PieceState::Normal) continue;
        if (piece->Data.ItemId == item) from = cell;
        if (std::find(piece->Data.DTool.begin(), piece->Data.DTool.end(), item) != piece->Data.DTool.end()) to = cell;
    }
    CanvasMgr* mgr = canvasMgr();
    const int step = settings().GuideSteps[1];
    if (from < 0 || to < 0 || !mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    const engine::Vec3 a = CellPoint(from);
    const engine::Vec3 b = CellPoint(to);
    GuideItemConfigs& row = mgr->GuideData.List[step];
    // The frame is centred between the two cells and 100 larger than their distance on each axis:
    // cells at (0, 0) and (100, 0) give centre (50, 0) and size 200 by 100. The row is a
    // reference, so the manager's shared list is changed too.
    row.Position = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    row.Size = {std::fabs(a.x - b.x) + 100, std::fabs(a.y - b.y) + 100};
    row.StartFingerPosition = a;
    row.FinishFingerPosition = b;
    mgr->ShowGuidePanel(step, row);
}

void CakePanel::ThreeGuideInit(PassPiece& piece) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.cake2) return;
    flags.cake2 = false;
    CanvasMgr* mgr = canvasMgr();
    const int step = settings().GuideSteps[2];
    // The step indexes the guide list, so a list too short for it ends the method before the
    // lookup.
    if (!mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    const engine::Vec3 a = CellPoint(piece.Data.Index);
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.Position = {a.x, a.y};
    row.Size = {110, 110};
    // The finger points 30 below the cell's centre, inside the 110 square frame.
    row.FingerPosition = {a.x, a.y - 30, 0};
    mgr->ShowGuidePanel(step, row);
}

// --- shell panels and the HUD

void CakePanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakePassPanel();
}

void CakePanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakePickPanel();
}

void CakePanel::OpenWelfare() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakeWelfarePanel();
}

}  // namespace game
