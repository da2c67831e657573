/*
 * Runs the merge board: it builds the pieces from the saved records, settles every drop, shows the
 * idle hint and drives the per-frame updates. Pieces, the grid from cell to piece, is the state
 * nearly all of this shares. A change to it is followed by ApplicationPause, which copies the grid
 * into the player's record list, and mostly by CheckAuto, which lets pieces put out items by
 * themselves. FindSceneObjects has to bind the nodes, tables and pool before pieces can be made.
 * Closing the board records, saves and then hides it.
 */
#include "board/CheckerboardPanel.h"

#include <algorithm>
#include <cmath>

#include "board/BackpackExpansionPanel.h"
#include "board/BoardCells.h"
#include "board/BoardGuide.h"
#include "board/BoardIdleHint.h"
#include "board/BoardPopText.h"
#include "board/BoardRunnerView.h"
#include "board/BoardToolDrop.h"
#include "board/CheckerboardInfoBar.h"
#include "board/Piece.h"
#include "board/engine/BoardDrops.h"
#include "board/engine/BoardGrid.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kDescRow = 25;
constexpr float kBackpackFlightSeconds = 0.15f;
constexpr int kEmptyTaskRow = 281;

using engine::FindInWorld;


}  // namespace

CheckerboardPanel* CheckerboardPanel::Find() { return FindInWorld<CheckerboardPanel>(); }

// One set of hooks for the whole program, built on the first call and handed out by reference, so
// a hook set through it is seen by every later caller.
CheckerboardHooks& CheckerboardPanel::InstalledHooks() {
    static CheckerboardHooks installed;
    return installed;
}

// Gives 0 while no clock is installed, so callers need no test of their own.
int CheckerboardPanel::Now() {
    const auto& now = UtilTools::getInstance().Now;
    return now ? now() : 0;
}

void CheckerboardPanel::PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

const MergeItemInfoExcelItem* CheckerboardPanel::Row(int itemId) const {
    return tables_ ? tables_->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
}

// Walks the whole table and returns the first row with both values. Null means either that no
// tables are bound yet or that no row matches, so the result has to be tested.
const MergeItemInfoExcelItem* CheckerboardPanel::Row(int mergeType, int level) const {
    if (!tables_) return nullptr;
    for (const MergeItemInfoExcelItem& row : tables_->MergeItemInfoExcelData.items)
        if (row.MergeType == mergeType && row.Level == level) return &row;
    return nullptr;
}

// Asks the canvas manager first and falls back to the tables when there is none. With neither, the
// text is empty.
std::string CheckerboardPanel::LanguageText(int row) const {
    if (const CanvasMgr* mgr = canvasMgr()) return mgr->LanguageText(row);
    return tables_ ? tables_->BackLanuageText(row) : std::string();
}

// --- building and opening

const PartTable<CheckerboardPanel>& CheckerboardPanel::Parts() {
    using P = CheckerboardPanel;
    // Built once and shared by all panels; Bind then fills the members of one panel. The PathPart
    // entries have no member behind them: code here such as AwakeInit looks those nodes up by path
    // when it needs them.
    static const PartTable<P> table("CheckerboardPanel",
                                    {NodePart("bg/PieceParent", &P::PieceParent), NodePart("bg/PrefabParent", &P::PrefabParent),
                                     NodePart("bg/PopParent", &P::PopParent), NodePart("bg/PieceParent/Choose", &P::Choose),
                                     NodePart("bg/PopText", &P::PopText), NodePart("bg/knapsack", &P::KnapsackBtn),
                                     NodePart("bg/Finger", &P::Finger), NodePart("bg/CastleContent", &P::CastleContent),
                                     NodePart("bg/PiggyDiamond", &P::PiggyDiamond), NodePart("bg/Challenge", &P::Challenge),
                                     PathPart<P>("bg/PiggyDiamond/Icon"), PathPart<P>("bg/Challenge/Icon"),
                                     PathPart<P>("bg/home"), PathPart<P>("bg/tip"),
                                     PathPart<P>("bg/EmptyTask/img/text", PartKind::Text),
                                     PathPart<P>("bg/DescText", PartKind::Text)});
    return table;
}

void CheckerboardPanel::SetStrip(TaskMgr& strip) { strip_ = strip.handle<TaskMgr>(); }

// May be null, both before SetStrip was called and when the handle no longer leads to a strip,
// which is why each use here tests it first.
TaskMgr* CheckerboardPanel::Strip() const { return strip_.get(); }

void CheckerboardPanel::BtnInit(int cell) {
    if (CheckerboardInfoBar* bar = CheckerboardInfoBar::Of(*this)) bar->BtnInit(cell);
}

void CheckerboardPanel::FindSceneObjects() {
    engine::Node* root = node();
    Parts().Bind(*this, *root);
    // Tables and pool are looked up only while unset, so a second call, as Init may make, keeps
    // the ones already in use.
    if (!tables_ && canvasMgr()) tables_ = canvasMgr()->GetGameDataMgr();
    if (!pool_) pool_ = FindInWorld<PoolMgr>();
    // With no pool in the world the panel makes its own as a child node. CreatePiece depends on
    // this, as it takes every piece from the pool.
    if (!pool_) {
        pool_ = root->AddChild("PoolMgr")->AddComponent<PoolMgr>();
        pool_->Init();
    }
    if (GameMgr* director = FindInWorld<GameMgr>()) director_ = director->handle<GameMgr>();
}

void CheckerboardPanel::AwakeInit() {
    FindSceneObjects();
    // The bottom buttons depend on the canvas size, measured from its centre. At a height of 1624
    // y is 120 - 812 = -692, which is 120 above the lower edge. At 1824 the factor is 1.2 and y is
    // 120 - 912 + 240 = -552, so a taller canvas lifts the row. At 1424 the factor is 0.6 and y is
    // 120 - 712 - 120 = -712, right on the edge.
    if (const CanvasMgr* mgr = canvasMgr()) {
        const engine::Vec2 size = mgr->GetCanvasSize();
        const float f = size.y > 1624 ? 1.2f : 0.6f;
        const float y = 120 - size.y / 2 - (1624 - size.y) * f;
        if (engine::Node* home = node()->Find("bg/home")) home->SetLocalPosition({65 - size.x / 2, y, 0});
        if (KnapsackBtn) KnapsackBtn->SetLocalPosition({size.x / 2 - 65, y, 0});
        if (engine::Node* tip = node()->Find("bg/tip")) tip->SetLocalPosition({0, y, 0});
    }
    // Needs PieceParent and the pool, so it comes after FindSceneObjects.
    CreateAllPiece();
    TaskActivityInit();
    NodeLookup::Write(NodeLookup::TextAt(*node(), "bg/EmptyTask/img/text", "CheckerboardPanel"), LanguageText(kEmptyTaskRow));
}

void CheckerboardPanel::Init(const std::any& data) {
    // An unset PieceParent shows that the nodes were not bound yet, so opening the panel does not
    // rely on AwakeInit having run.
    if (!PieceParent) FindSceneObjects();
    PlaySound("SwitchToBoard");
    PiecesOutputTimeInit();
    SetChooseIndex(-1);
    NodeLookup::Write(NodeLookup::TextAt(*node(), "bg/DescText", "CheckerboardPanel"), LanguageText(kDescRow));
    // IsUpdate lets the idle count run, while IsTaskUpdate opens the gate at the top of Update.
    // Both are needed before the hint can come up.
    IsUpdate = true;
    ChooseIndex = -1;
    OperateInterval = 0;
    IsTaskDisappear = false;
    IsTaskUpdate = true;
    if (TaskMgr* strip = Strip()) strip->Init();
    eventHooks.ForEachWidget([](int, const BoardEventWidget& slot) {
        if (slot.init) slot.init(0);
    });
    AppearNewPieceCheck(1);
    SetFingerStatus(true);
    BoardGuide* guide = BoardGuide::Of(*this);
    if (guide) guide->GuideInit(0, {});
    // The pointer form of any_cast gives null instead of throwing, so empty data or data of
    // another type reaches the guide as an empty string.
    const std::string* panel = std::any_cast<std::string>(&data);
    if (guide) guide->ActiveityGuide(panel ? *panel : std::string());
    if (CheckerboardInfoBar* bar = CheckerboardInfoBar::Of(*this)) bar->BoostInit();
    if (TaskMgr* strip = Strip()) strip->CheckInsertTask();
    IsUpdatePiggyDiamond = true;
    IsUpdateChallenge = true;
}

void CheckerboardPanel::CreateAllPiece() {
    // A copy, because ApplicationPause clears and refills the very list these records come from.
    // Walking the original would break if anything on the way recorded the board.
    const std::vector<PieceData> saved = PlayerDataManager::playerData().PieceDataList;
    for (const PieceData& data : saved) CreatePiece(data, data.Index, false, false, -1);
    // Rebuilds the list from what really stands on the grid, so a record that CreatePiece turned
    // down is no longer in it. It runs once after the loop, since pieces made with isOut false are
    // not recorded one by one.
    ApplicationPause();
    CheckAuto();
}

// Puts a new piece on the grid and returns it, or null if it was left out. A customIndex of 0 or
// more decides the cell. Otherwise isOut asks for a cell near index, and a restored piece takes
// index itself. For example, index 10 with customIndex 3 lands on cell 3, whatever isOut says.
Piece* CheckerboardPanel::CreatePiece(PieceData info, int index, bool isOut, bool isChest, int customIndex) {
    RemoveAutoOperateList();
    int cell = index;
    if (customIndex >= 0) cell = customIndex;
    else if (isOut) cell = BackClosestIndex(BoardCells::Column(index), BoardCells::Row(index), -1, false);
    const MergeItemInfoExcelItem* row = Row(info.ItemId);
    // All refusals on the item or the cell come before the pool is touched, so a refused item
    // takes no node out of it. The Contains test keeps the rule of one piece per cell.
    if (!row || cell < 0 || cell >= kCells || Pieces.Contains(cell)) {
        engine::Log::Error("CheckerboardPanel: item ", info.ItemId, " cannot go to cell ", cell,
                           row ? " (no free cell there)" : " (no merge item row)", "; it is left out");
        return nullptr;
    }
    // The record must carry the cell chosen above, as later moves, merges and the saved list all
    // read the cell from Data.Index.
    info.Index = cell;
    if (info.Status == PieceState::Normal)
        UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(row->MergeType), row->Level);
    engine::Node* made = TakeFromPool(ConfigMgr::PiecePool);
    Piece* piece = made ? made->GetComponent<Piece>() : nullptr;
    if (!piece) {
        engine::Log::Error("CheckerboardPanel: the piece pool gave no piece; item ", info.ItemId, " is left out");
        return nullptr;
    }
    made->SetActive(true);
    made->SetParent(PieceParent, false);
    piece->SetBoard(this);
    piece->SetRaycastEnabled(false);
    piece->Init(info, *row);
    Pieces.Add(cell, piece);
    // A restored piece is finished at once, without flight or recording; CreateAllPiece records
    // all of them together.
    if (!isOut) {
        piece->GenerateFinish();
        return piece;
    }
    const TaskMgr* strip = isChest ? Strip() : nullptr;
    // The flight starts at the strip's chest icon for a chest item, or else at index, the cell
    // that put the item out, not at the cell where it lands.
    piece->OutputAnimation(strip ? strip->ChestIconPosition() : IndexChangePosition(index));
    AppearNewPieceCheck(info.ItemId);
    ApplicationPause();
    return piece;
}

engine::Vec3 CheckerboardPanel::IndexChangePosition(int index) { return BoardCells::Centre(index); }

engine::Vec3 CheckerboardPanel::GetPiecePosition(int index) const {
    const Piece* piece = Pieces.Find(index);
    return piece ? piece->node()->position() : engine::Vec3{};
}

void CheckerboardPanel::AppearNewPieceCheck(int itemId) {
    if (TaskMgr* strip = Strip()) strip->AppearNewPieceCheck(itemId);
}

// Rewrites the whole record list from the grid, in the order of its keys. It changes only the data
// in memory; writing it out takes PlayerDataManager::Save, which callers add where they need it.
void CheckerboardPanel::ApplicationPause() {
    auto& list = PlayerDataManager::playerData().PieceDataList;
    list.clear();
    for (const int cell : Pieces.Keys()) list.push_back(Pieces.Find(cell)->Data);
}

// The engine's pause reaches every behaviour: the board's records go into the save first.
void CheckerboardPanel::OnApplicationPause(bool paused) {
    // Does nothing on resume. A hidden board is skipped too, because LeaveBoard has already
    // recorded and saved it before hiding the node.
    if (!paused || !node()->activeInHierarchy()) return;
    ApplicationPause();
    PlayerDataManager::Save();
}

// Differs from NoNextClosePanel only in the last step, which tells the canvas manager to go on
// with its next call.
void CheckerboardPanel::ClosePanel() {
    LeaveBoard();
    if (canvasMgr()) canvasMgr()->RemoveBulletBox(CanvasMgr::kNextCall);
}

void CheckerboardPanel::NoNextClosePanel() { LeaveBoard(); }

void CheckerboardPanel::LeaveBoard() {
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    HideAni();
    if (PopParent)
        for (const auto& text : PopParent->children()) {
            engine::Tweens::Kill(text.get());
            engine::Node::DestroyImmediate(text.get());
        }
    IsUpdate = false;
    // Pieces still moving for the hint are put back before the list is cleared, since afterwards
    // nothing here knows which cells they were.
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) piece->Revert(true);
    AutoOperateList.clear();
    // The save has to follow the recording, or it would write the list as it stood before.
    ApplicationPause();
    PlayerDataManager::Save();
    ClearCastleContent();
    ClearFruitContent();
    if (CanvasMgr* mgr = canvasMgr()) mgr->SetCheckCheckerboardPanelStatus(false);
    DisableInit();
    if (CanvasMgr* mgr = canvasMgr()) mgr->CheckPanelStatus(CanvasMgr::kCheckerboardPanel);
    node()->SetActive(false);
}

// --- selection

void CheckerboardPanel::SetChooseIndex(int value) {
    ChooseIndex = value;
    if (value < 0) BtnInit(-1);
    if (!Choose) return;
    if (value < 0) {
        Choose->SetActive(false);
        return;
    }
    Choose->SetLocalPosition(IndexChangePosition(value));
}

void CheckerboardPanel::SetChooseStatus(bool value) {
    if (Choose) Choose->SetActive(value && ChooseIndex >= 0);
}

void CheckerboardPanel::ChoooseAnimation(int index) {
    if (!Choose || index < 0) return;
    // A quick second tap may find the last pulse half done. It is stopped and the scale set back
    // to 1, so that each pulse runs from 1 to 1.1 and back in 0.2 seconds instead of starting at a
    // leftover size.
    engine::Tweens::Kill(ConfigMgr::CheckerboardChooseAnimationId);
    Choose->SetActive(true);
    Choose->SetLocalPosition(IndexChangePosition(index));
    Choose->SetLocalScale({1, 1, 1});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(Choose, 1.1f, 0.1f))
        .Append(engine::Tweens::Scale(Choose, 1, 0.1f))
        .SetId(ConfigMgr::CheckerboardChooseAnimationId);
}

// Lets a piece report a change without knowing what is selected; reports from other cells leave
// the bar as it is.
void CheckerboardPanel::UpdateBtnInit(int index) {
    if (index == ChooseIndex) BtnInit(index);
}

// --- drag and drop

engine::Vec3 CheckerboardPanel::BackPiecePosition(engine::Vec2 screen) const {
    if (!PieceParent) return {screen.x, screen.y, 0};
    engine::Vec3 local = PieceParent->InverseTransformPoint({screen.x, screen.y, 0});
    local.z = 0;
    return local;
}

// Ends the hint on all its cells. The pressed piece gets Revert, the others RevretAnimation. The
// list is cleared last because it is the only note of who takes part.
void CheckerboardPanel::StopHintPieces(int pressed) {
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) cell == pressed ? piece->Revert(true) : piece->RevretAnimation();
    AutoOperateList.clear();
}

void CheckerboardPanel::PieceBeginDrag(int index) {
    OperateInterval = 0;
    // Stops the idle count for as long as the piece is held; PieceEndDrag starts it again from 0.
    IsUpdate = false;
    StopHintPieces(index);
    BtnInit(index);
    SetFingerStatus(false);
}

void CheckerboardPanel::PieceEndDrag() {
    OperateInterval = 0;
    IsUpdate = true;
}

// Asks the same two questions as the start of PositionCheckPiece, so the cell shown during a drag
// is the one a drop there would merge with. It changes nothing, and -1 means no partner. Keep the
// two in step.
int CheckerboardPanel::PositionCheckCandidate(const Piece& piece, engine::Vec3 p) const {
    const std::vector<PieceExchangeData> list = BoardCells::DropCandidates(piece, p);
    const PieceExchangeData* partner = BoardCells::MergePartner(Pieces, piece, list);
    return partner ? partner->index : -1;
}

// Settles a drop by trying outcomes in a fixed order: merge, exchange with a piece, move to a free
// cell, backpack. The first that fits ends it.
void CheckerboardPanel::PositionCheckPiece(Piece& piece, engine::Vec3 p) {
    const std::vector<PieceExchangeData> list = BoardCells::DropCandidates(piece, p);
    if (const PieceExchangeData* partner = BoardCells::MergePartner(Pieces, piece, list)) {
        PieceMerge(piece, *Pieces.Find(partner->index));
        return;
    }
    if (list.empty()) {
        KnapsackPieceIntersect(piece);
        return;
    }
    // All candidates are tried for an exchange before any is tried as a free cell. An occupied
    // cell with enough overlap therefore wins even when a free one stands earlier in the list.
    // While a guide panel shows, GuideStatus is false and both loops pass everything over, which
    // leaves merging and the backpack check.
    for (const PieceExchangeData& c : list) {
        const Piece* target = Pieces.Find(c.index);
        if (target && !target->IsOperate() && c.area >= ConfigMgr::PieceExchangeArea && target->IsMove() && GuideStatus()) {
            ExchangePiece(piece, c);
            return;
        }
    }
    for (const PieceExchangeData& c : list) {
        if (c.area >= ConfigMgr::PieceChangeArea && !Pieces.Contains(c.index) && GuideStatus()) {
            ChangePieceIndex(piece, c.index);
            return;
        }
    }
    KnapsackPieceIntersect(piece);
}

void CheckerboardPanel::PieceMerge(Piece& piece1, Piece& piece2) {
    // Runs while both pieces are still whole and on the grid, as the dragged one is gone a moment
    // later.
    if (hooks.mergeEvents) hooks.mergeEvents(piece1, piece2);
    // The cell is freed before the piece is destroyed, so the grid does not hold a destroyed
    // piece. piece2 stays where it is and becomes the result.
    Pieces.Remove(piece1.Data.Index);
    piece1.Destroy();
    piece2.MergeBegin();
    PieceBoxInit(piece2.Data.Index);
    CheckAuto();
    // Read after MergeBegin, so the strip and the guide below are given the item the piece holds
    // once the merge has begun.
    AppearNewPieceCheck(piece2.Data.ItemId);
    ApplicationPause();
    if (BoardGuide* guide = BoardGuide::Of(*this)) guide->GuideInit(piece2.Data.ItemId, piece2.node()->position());
}

// A merge opens the boxes next to it: each neighbour in the Boxed state goes to Disable. Empty
// cells and pieces in other states are left alone.
void CheckerboardPanel::PieceBoxInit(int index) {
    for (const int cell : BoardGrid::Standard().Neighbours(index)) {
        Piece* piece = Pieces.Find(cell);
        if (!piece || piece->Data.Status != PieceState::Boxed) continue;
        PlaySound("SandBreak");
        piece->SetPieceDataStatus(PieceState::Disable);
        piece->ShowEffect(Piece::Effect::BoxExplosion);
    }
}

void CheckerboardPanel::ExchangePiece(Piece& piece1, const PieceExchangeData& info) {
    const int index = info.index;
    // The cell the displaced piece will take. It is worked out while the grid still shows the old
    // arrangement.
    const int index2 = BoardCells::BackExchangePieceIndex(Pieces, info, piece1.Data.Index);
    Piece* piece2 = Pieces.Find(index);
    if (!piece2) return;
    // The tool waits on its cell while its confirm is open, so the confirm still finds it.
    if (BoardToolDrop::Drop(*this, piece1, *piece2)) {
        piece1.ReturnPositionAniamtion();
        return;
    }
    SetChooseIndex(index);
    MovePieces(piece1, index, *piece2, index2);
}

void CheckerboardPanel::MovePieces(Piece& piece1, int index, Piece& piece2, int index2) {
    // The grid changes first and the pieces are told afterwards. Recording waits until both have
    // their new cell, because it copies their Data.
    BoardDrops::Exchange(Pieces, piece1, index, piece2, index2);
    piece1.PieceMoveFinishChangeIndex(index);
    piece2.PieceMoveFinishChangeIndex(index2);
    ApplicationPause();
    CheckAuto();
}

int CheckerboardPanel::BackClosestIndex(int ix, int iy, int index, bool isContain) const {
    return BoardCells::BackClosestIndex(Pieces, ix, iy, index, isContain);
}

void CheckerboardPanel::ChangePieceIndex(Piece& piece, int index) {
    SetChooseIndex(index);
    BoardDrops::Move(Pieces, piece, index);
    piece.PieceMoveFinishChangeIndex(index);
    CheckAuto();
    ApplicationPause();
}

// Only frees the cell; destroying the piece is the caller's work, as AddToBackpack shows. With
// state true the strip also checks its tasks again, now that an item has gone.
void CheckerboardPanel::DeleteIndex(int index, bool state) {
    Pieces.Remove(index);
    CheckAuto();
    ApplicationPause();
    if (state) AppearNewPieceCheck(1);
}

void CheckerboardPanel::KnapsackPieceIntersect(Piece& piece) {
    // The piece's position is relative to PieceParent, and adding the parent's own brings it into
    // the space of the backpack button, so the two can be compared.
    const engine::Vec3 pos = piece.node()->localPosition() + (PieceParent ? PieceParent->localPosition() : engine::Vec3{});
    const engine::Vec3 btn = KnapsackBtn ? KnapsackBtn->localPosition() : engine::Vec3{};
    if (!KnapsackBtn || !UtilTools::IntersectRect(pos, btn, {90, 90}, {100, 100})) {
        piece.ReturnPositionAniamtion();
        return;
    }
    // The piece goes back to its cell in every case, including those refused below. AddToBackpack
    // then takes it from there.
    piece.ReturnPositionAniamtion();
    if (piece.Data.ItemId == BackpackExpansionPanel::kItemId) {
        BackpackExpansionPanel::Show(canvasMgr(), *this, piece);
        return;
    }
    const bool burialBox = piece.Category() == PieceFunctionType::Box && piece.Data.Status == PieceState::Burial;
    // Bubbles and buried boxes cannot be stored, and nothing can while a guide panel shows. The
    // expansion item was handled above and is not held back by this.
    if (piece.Data.Status == PieceState::Bubble || burialBox || !GuideStatus()) return;
    KnapsackData& backpack = RecordOf(PlayerDataManager::playerData().KnapsackData);
    // Count is the number of slots. With 8 slots and 7 records the piece goes in as the eighth;
    // with 8 records the player gets a notice at the button instead.
    if (static_cast<int>(backpack.List.size()) >= backpack.Count) {
        ShowCheckerboardText(btn, CheckerboardPanelTextType::Knapsack, 0);
        return;
    }
    AddToBackpack(piece);
}

void CheckerboardPanel::AddToBackpack(Piece& piece) {
    // Cell, record and icon are copied out, and the flight is started, before Destroy, since all
    // of them are read from the piece.
    const int cell = piece.Data.Index;
    const PieceData data = piece.Data;
    const std::string sprite = piece.MergeInfo ? piece.MergeInfo->Icon : std::string();
    const CanvasMgr* mgr = canvasMgr();
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    if (mgr && routes.ItemBezier && KnapsackBtn)
        routes.ItemBezier(mgr->PrefabSpacePosition(piece.node()), mgr->PrefabSpacePosition(KnapsackBtn), sprite, 0,
                          kBackpackFlightSeconds, false, 0);
    piece.Destroy();
    DeleteIndex(cell, true);
    SetChooseIndex(-1);
    // The item leaves the board's list in DeleteIndex and joins the backpack before the single
    // Save, so the saved data holds it in one place.
    RecordOf(PlayerDataManager::playerData().KnapsackData).List.push_back(data);
    PlayerDataManager::Save();
    AppearNewPieceCheck(1);
}

// True when the player may move pieces freely, which includes a board without a guide.
bool CheckerboardPanel::GuideStatus() const {
    const BoardGuide* guide = BoardGuide::Of(*this);
    return !(guide && guide->PanelShowing());
}

void CheckerboardPanel::ShowCheckerboardText(engine::Vec3 p, CheckerboardPanelTextType type, int count) {
    if (PopText && PopParent) BoardPopText::Rise(*PopText, *PopParent, p, BoardPopText::BackLanuage(*this, type, count));
}

void CheckerboardPanel::PlayReduceEffect(int index) {
    if (Piece* piece = Pieces.Find(index)) piece->ReduceEffect();
}

void CheckerboardPanel::RemoveReduceEffect(int index) {
    if (Piece* piece = Pieces.Find(index)) piece->AmplifyEffect();
}

void CheckerboardPanel::RemoveDecomposeAndUpgradationEffect() {
    for (const int cell : Pieces.Keys()) {
        Piece* piece = Pieces.Find(cell);
        piece->RemoveEffect(Piece::Effect::Decompose);
        piece->RemoveEffect(Piece::Effect::Upgradation);
        piece->SetIconOpacity(false);
    }
}

// --- update loop

bool CheckerboardPanel::UpdateWholeTime() const {
    const GameMgr* director = director_.get();
    return !director || director->GetUpdateWholeTime();
}

void CheckerboardPanel::Update() {
    if (!UpdateWholeTime() || !IsTaskUpdate) return;
    const int now = Now();
    const SettingData& settings = RecordOf(PlayerDataManager::playerData().SettingData);
    if (IsUpdate && settings.Guide) {
        ++OperateInterval;
        // The count is in frames and tested for equality, so the hint comes once per idle spell.
        // GivePlayersHint then clears IsUpdate and the count stands still until something sets it
        // again.
        if (OperateInterval == ConfigMgr::CheckerboardOperateInterval) GivePlayersHint();
    }
    for (const int cell : Pieces.Keys())
        if (Piece* piece = Pieces.Find(cell)) piece->ItemUpdate(now, TaskList);
    // Runs the slow work on every kSlowTickFrames-th frame that gets past the gate above. If the
    // constant were 30, the count would reach 30 on the thirtieth frame, pass 29, and be set back
    // to 0.
    if (++TargetCount > kSlowTickFrames - 1) SlowTick(now);
    UpdatePiggyDiamondPosition();
    UpdateChallengePosition();
}

void CheckerboardPanel::SlowTick(int now) {
    TargetCount = 0;
    if (TaskMgr* strip = Strip()) strip->SlowTick();
    for (const auto& call : ActivityList)
        if (call) call();
    for (const int cell : Pieces.Keys())
        if (Piece* piece = Pieces.Find(cell)) piece->UpdateOutputCount(now);
}

void CheckerboardPanel::CheckAuto() {
    for (const int cell : Pieces.Keys()) {
        // Asked again before each piece, because an item put out by one may take the room the next
        // would need.
        if (!IsCreatePiece()) return;
        if (Piece* piece = Pieces.Find(cell)) piece->CheckAutoOutput();
    }
}

// Ends the hint and restarts the idle count from 0. CreatePiece calls it first, so a hint does not
// go on pointing at a board that is changing.
void CheckerboardPanel::RemoveAutoOperateList() {
    IsUpdate = false;
    OperateInterval = 0;
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) piece->RevretAnimation();
    AutoOperateList.clear();
    IsUpdate = true;
}

// Like RemoveAutoOperateList but keeps the list, so a later StopHintPieces or LeaveBoard still
// reaches those pieces.
void CheckerboardPanel::AgainUpdate() {
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) piece->RevretAnimation();
    OperateInterval = 0;
    IsUpdate = true;
}

void CheckerboardPanel::GivePlayersHint() {
    IsUpdate = false;
    std::vector<int> pair = BoardIdleHint::ChoosePair(Pieces);
    // With no pair to offer, no piece moves and only the finger is brought up to date.
    if (!pair.empty()) {
        AutoOperateList = std::move(pair);
        PieceAutoAnimation();
    }
    SetFingerStatus(true);
}

void CheckerboardPanel::PieceAutoAnimation() { BoardIdleHint::PieceAutoAnimation(Pieces, AutoOperateList); }

void CheckerboardPanel::SetFingerStatus(bool status) {
    if (status) {
        if (BoardGuide* guide = BoardGuide::Of(*this)) guide->FingerInit();
        return;
    }
    // The finger's sequence is stopped by its id and the node's own tweens separately, before the
    // node is hidden. Showing it is left to the guide, which decides where it belongs.
    engine::Tweens::Kill(ConfigMgr::GuideCheckerboardFingerAnimationId);
    if (Finger) {
        engine::Tweens::Kill(Finger);
        Finger->SetActive(false);
    }
}

// Runs once per raised output1 flag, which it lowers first. Normal tools that generate items but
// have no output time yet, a value below 1, start counting from now. A time of 0 becomes the
// present time, while one of 5000 stays.
void CheckerboardPanel::PiecesOutputTimeInit() {
    UserOperateData& flags = RecordOf(PlayerDataManager::playerData().OperateData);
    if (!flags.output1) return;
    flags.output1 = false;
    const int now = Now();
    for (const int cell : Pieces.Keys()) {
        Piece* piece = Pieces.Find(cell);
        const auto* row = piece->MergeInfo;
        if (piece->Category() == PieceFunctionType::Tool && row && !row->GenerateIds.empty() &&
            piece->Data.Status == PieceState::Normal && piece->Data.OutputTime < 1)
            piece->Data.OutputTime = now;
    }
}

// --- pools

engine::Node* CheckerboardPanel::TakeFromPool(const std::string& name) { return pool_ ? pool_->GetPool(name) : nullptr; }

void CheckerboardPanel::GiveToPool(const std::string& name, engine::Node* node) {
    if (pool_) pool_->PutPool(name, node);
}

// The tracks' tips: the merge chain's come from a pool of their own.
void CheckerboardPanel::CreateCaseleChild(int chain) {
    const bool merge = chain == static_cast<int>(PieceType::CastleMerge);
    eventHooks.CreateTip(*this, CastleContent, Id(Activity::Castle), CastleTipList, chain,
                         merge ? ConfigMgr::CastleMergeItem : ConfigMgr::CastleOtherItem);
}

// Fruit tips hang under the same CastleContent node as the castle ones; the activity id, the list
// and the pools keep them apart.
void CheckerboardPanel::CreateFruitChild(int chain) {
    const bool merge = chain == static_cast<int>(PieceType::CastleMerge);
    eventHooks.CreateTip(*this, CastleContent, Id(Activity::Fruit), FruitTipList, chain,
                         merge ? ConfigMgr::FruitMergeItem : ConfigMgr::FruitOtherItem);
}

// The reverse of BackPiecePosition: it takes a cell's centre out of PieceParent's space. On false,
// with no board showing or a cell outside 0 to kCells - 1, x and y are left untouched.
bool CheckerboardPanel::RunnerCellPoint(int cell, float& x, float& y) {
    const CheckerboardPanel* board = Find();
    if (!board || !board->PieceParent || !board->node()->activeInHierarchy() || cell < 0 || cell >= kCells) return false;
    const engine::Vec3 p = board->PieceParent->TransformPoint(IndexChangePosition(cell));
    x = p.x;
    y = p.y;
    return true;
}

// Gives a fixed line of text when no board is active, so the caller always has something to print.
std::string CheckerboardPanel::RunnerDescribe() {
    const CheckerboardPanel* board = Find();
    return board && board->node()->activeInHierarchy() ? BoardRunnerView::Describe(board->Pieces)
                                                       : std::string("no merge board is showing\n");
}

}  // namespace game
