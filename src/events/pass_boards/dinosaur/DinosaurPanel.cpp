/*
 * Runs the Dinosaur board on top of PassStripPanel, with a grid that changes from round to round.
 * The saved Round picks a RoundShape, from which come the grid size, the chest's anchor, the
 * tiles, the strip's locks and the key's place. Play centres on the door, a piece that can be
 * neither dragged, merged nor moved: once its record is marked Upgrade, it glows, the hand points
 * at it and a tap starts the upgrade. The rest answers the base panel's hooks for opening, taps,
 * refreshes, guides and closing, and reads the player's record afresh through Dino().
 */
#include "events/pass_boards/dinosaur/DinosaurPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

constexpr float kStripStep = 70;
constexpr const char* kTiles = "Tiles";
constexpr const char* kTileSprites[] = {"icon/board_tile_0", "icon/board_tile_1"};
constexpr float kTileGap = 2;

}  // namespace

// Additional holds the door's open state, so it is kept in the piece's record and not in the
// panel.
bool DinosaurPanel::IsOpen(const PassPiece& piece) { return IsDoor(piece) && piece.Data.Additional == AdditionalType::Upgrade; }

bool DinosaurPanel::IsDoor(const PassPiece& piece) { return piece.Data.ItemId == DinosaurRules::kDoor; }

DinosaurData& DinosaurPanel::Dino() { return RecordOf(Player().DinosaurData); }

// Only the five grid fields depend on the round. IxIyInit copies just those when the round
// changes, so another field made to depend on it must be copied there too.
PassBoardRow DinosaurPanel::Settings(int round) {
    const DinosaurRules::RoundShape& shape = DinosaurRules::Round(round);
    PassBoardRow s;
    s.Activity = Id(Activity::Dinosaur);
    s.Columns = shape.columns;
    s.Rows = shape.rows;
    s.Origin = shape.origin;
    s.Capacity = shape.columns * shape.rows;
    s.ChestAnchorCell = shape.ChestAnchorCell();
    s.BoardPiecePool = ConfigMgr::DinosaurPiecePool;
    s.SelectionTweenId = ConfigMgr::DinosaurChooseAnimationId;
    s.ChestTweenId = ConfigMgr::DinosaurChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::DinosaurPieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::DinosaurPieceIconAnimationId;
    s.FeedingStep = false;
    // The door's chain is barred from both merging and moving, which keeps the door on its cell;
    // PieceDraggable refuses the drag as well.
    s.MergeBlockedChain = DinosaurRules::kDoorChain;
    s.MoveBlockedChain = DinosaurRules::kDoorChain;
    s.HasDemandInput = false;
    s.RearmChain = -1;
    s.MergeBonusChains = {DinosaurRules::kChain, DinosaurRules::kFossilChain};
    s.DemandDoneIcon = -1;
    s.PairGuideItem = -1;
    s.TitleRow = 3094;
    s.DescRows[0] = 3126;
    s.DescRows[1] = 0;
    s.GuideSteps[0] = 241;
    s.CloseQueueNames = {"DinosaurPanel", "DinosaurStartPanel"};
    s.PooledFlightIcons = true;
    return s;
}

// Round 0 only gives the base a valid shape to start from; IxIyInit puts in the saved round's
// grid. firstX comes to -420, one step left of -350.
DinosaurPanel::DinosaurPanel()
    : PassStripPanel(Settings(0), {.firstPicture = DinosaurRules::kFirstItem, .pictures = DinosaurRules::kStripItems,
                                   .step = kStripStep, .firstX = -350 - kStripStep, .scale = 0.5f, .slideLimit = 85,
                                   .chain = DinosaurRules::kChain, .completeAbove = DinosaurRules::kCompleteLevel - 1}) {}

const PartTable<DinosaurPanel>& DinosaurPanel::Parts() {
    using P = DinosaurPanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        "DinosaurPanel",
        {ComponentPart<Image>("bg/Bg", &P::Bg, PartKind::Image), ComponentPart<Text>("bg/RoundText", &P::RoundText, PartKind::Text),
         NodePart("bg/Content/Key", &P::Key), PathPart<P>("bg/Content/Key/img2"), NodePart("bg/Finger", &P::Finger),
         PathPart<P>("bg/Content/Item/lock")});
    return table;
}

const DinosaurConfigs& DinosaurPanel::Configs() const { return DinosaurConfigs::Shipped(); }

// List is null while updatePieceData_ is off, so whoever uses the record must test it before
// reading or writing pieces.
PassRecord DinosaurPanel::Record() {
    PassRecord record = PassRecord::Of(Dino());
    // The dying board of a round change is not written back over the new round's.
    if (!updatePieceData_) record.List = nullptr;
    return record;
}

const std::vector<TreasuremapItemConfigs>& DinosaurPanel::PassRows() const { return Configs().Pass; }

void DinosaurPanel::FillRecord(PieceData& record) const {
    if (const GameDataMgr* tables = Tables()) DinosaurRules::GetDinosaurPieceData(record, *tables);
}

int& DinosaurPanel::StripLevel() { return Dino().Level; }

bool& DinosaurPanel::PopComplete() { return Dino().IsPopComplete; }

void DinosaurPanel::ShowComplete() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurStartPanel(false);
}

// --- the round's board

void DinosaurPanel::AwakeInit() {
    // The grid must be set before Resize, and both before the base's AwakeInit, or the board would
    // be sized for the constructor's round 0.
    IxIyInit();
    Board().Resize();
    PassStripPanel::AwakeInit();
}

void DinosaurPanel::OnBuilt() {
    PassStripPanel::OnBuilt();
    Parts().Bind(*this, *node());
    // Bg is bound by the line above, so a pass made before that skips the backdrop and the tiles;
    // this one lays them.
    IxIyInit();
}

void DinosaurPanel::IxIyInit() {
    const int round = Dino().Round;
    PassBoardRow& s = MutableSettings();
    const PassBoardRow next = Settings(round);
    s.Columns = next.Columns;
    s.Rows = next.Rows;
    s.Origin = next.Origin;
    s.Capacity = next.Capacity;
    s.ChestAnchorCell = next.ChestAnchorCell;
    Ix = s.Columns;
    Iy = s.Rows;
    if (Bg && !BgSpriteList.empty()) {
        // A round beyond the list shows the last picture, and a negative one the first.
        Bg->SetSprite(BgSpriteList[static_cast<size_t>(std::clamp(round, 0, static_cast<int>(BgSpriteList.size()) - 1))]);
        Bg->SetNativeSize();
    }
    TilesInit();
}

// Each round has a grid of its own, so its tiles are laid here rather than in the panel's asset:
// one a cell on the frame, under the pieces, in the other boards' chequer.
void DinosaurPanel::TilesInit() {
    if (!Bg || !PieceParent) return;
    engine::Node* tiles = Bg->node()->Find(kTiles);
    if (!tiles) tiles = Bg->node()->AddChild(kTiles);
    const PassBoardRow& s = settings();
    const int cells = s.Columns * s.Rows;
    // The loop covers cells and leftover tiles alike. Going from 56 cells to 42 places tiles 0 to
    // 41 again and hides 42 to 55, which stay for a later, larger grid.
    for (int cell = 0; cell < std::max(cells, tiles->childCount()); ++cell) {
        engine::Node* tile = cell < tiles->childCount() ? tiles->GetChild(cell) : nullptr;
        if (!tile) {
            tile = tiles->AddChild(std::to_string(cell));
            tile->AddComponent<engine::Image>()->SetRaycastTarget(false);
        }
        tile->SetActive(cell < cells);
        if (cell >= cells) continue;
        tile->SetSizeDelta({s.Pitch - kTileGap, s.Pitch - kTileGap});
        // The tiles hang under Bg and the pieces under PieceParent, so the cell's position goes
        // through world space to line the two up.
        tile->SetPosition(PieceParent->TransformPoint(Board().IndexChangePosition(cell)));
        // Odd sums take the second sprite. With 7 columns, cell 8 is column 1, row 1, sum 2, so it
        // gets the first.
        const int column = cell % s.Columns, row = cell / s.Columns;
        tile->GetComponent<engine::Image>()->SetSprite((column + row) % 2 ? kTileSprites[1] : kTileSprites[0]);
    }
}

void DinosaurPanel::RoundTextInit() {
    NodeLookup::Write(RoundText, LanguageText(239) + ": " + std::to_string(Dino().Round + 1) + "/4");
}

void DinosaurPanel::OnOpenProgress() {
    if (PieceParent) {
        // A scale tween left from earlier could hold the board at an in-between size, so it is
        // stopped before the full scale is set.
        engine::Tweens::Kill(PieceParent);
        PieceParent->SetLocalScale({1, 1, 1});
    }
    CheckHigh();
    CheckUpgrade();
}

void DinosaurPanel::OnOpenStrip() {
    PassStripPanel::OnOpenStrip();
    LocksInit();
}

void DinosaurPanel::OnOpenComplete() {
    RoundTextInit();
    PassStripPanel::OnOpenComplete();
    // The hand appears only if the board already has an open door; otherwise this call hides it.
    SetFingerStatus(true);
}

// --- pieces

bool DinosaurPanel::ProducerReady(const PassPiece& piece) const {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    if (!row || row->GenerateIds.empty() || piece.Data.Count < 1) return false;
    const PieceFunctionType cate = piece.Category();
    // A Box can produce at any level, a Tool only at its chain's top; both need a charge left and
    // something to generate.
    return cate == PieceFunctionType::Box || (cate == PieceFunctionType::Tool && row->Level >= row->MaxLevel);
}

// The order decides: a takeable piece goes to the main chest before its other uses are looked at,
// then an open door, then a Box. False means that the tap was not used here.
bool DinosaurPanel::PieceTapped(PassPiece& piece) {
    if (Takeable(piece)) {
        TakeToMainChest(piece, true);
        return true;
    }
    if (IsOpen(piece)) {
        StartUpgrade();
        return true;
    }
    if (piece.Category() != PieceFunctionType::Box) return false;
    piece.ToolOutput();
    return true;
}

// A touch closes the tutorial overlay at once, and the hand over the door steps aside.
void DinosaurPanel::TouchStart() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    SetFingerStatus(false);
}

bool DinosaurPanel::PieceDraggable(const PassPiece& piece) const { return !IsDoor(piece); }

void DinosaurPanel::OpenBoxedNeighbour(PassPiece& piece) {
    // The round lists the cells whose lock opens in one go; on any other cell a neighbour's merge
    // only runs BoxUnlock.
    const auto& cells = DinosaurRules::Round(Dino().Round).openingFully;
    if (std::find(cells.begin(), cells.end(), piece.Data.Index) != cells.end()) piece.CompleteLock();
    else piece.BoxUnlock();
}

void DinosaurPanel::PieceRefreshed(PassPiece& piece) {
    // Both effects are set either way, so a refresh also clears a glow that no longer applies.
    piece.SetEffect(PassPiece::Effect::Take, Takeable(piece));
    piece.SetEffect(PassPiece::Effect::Upgrade, IsOpen(piece));
    if (IsDoor(piece) && piece.Icon) piece.Icon->SetSprite(kDoorSprite);
}

// Takes the first door in the order of the map's keys, or null when the board has none; the key
// and the hand both rely on that null.
PassPiece* DinosaurPanel::FirstDoor() const {
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (PassPiece* piece = pieces.Find(cell); piece && IsDoor(*piece)) return piece;
    return nullptr;
}

void DinosaurPanel::ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) {
    UpdateHigh(position, icon, level, chain);
    CheckUpgrade();
}

// --- the strip's locks, the key and the hand

void DinosaurPanel::LocksInit() {
    const DinosaurRules::RoundShape& shape = DinosaurRules::Round(Dino().Round);
    if (Items)
        for (int i = 0; i < Items->childCount(); ++i) {
            engine::Node* lock = Items->GetChild(i)->Find("lock");
            if (!lock) continue;
            engine::Tweens::Kill(lock);
            lock->SetLocalPosition({});
            lock->SetLocalEulerAngles({});
            // Pictures up to and including lockLimit are free. With a limit of 4, pictures 0 to 4
            // show no lock and those from 5 on do.
            lock->SetActive(i > shape.lockLimit);
        }
    // Rounds count from 0, so this is the fourth and last one, which has no key.
    if (Dino().Round > 2) {
        if (Key) {
            engine::Tweens::Kill(Key);
            Key->SetActive(false);
        }
        return;
    }
    // KeyAnimation always shows the key, so SetKeyStatus has to come second to hide it again when
    // the door is already open.
    KeyAnimation(shape.lockLimit);
    SetKeyStatus();
}

void DinosaurPanel::KeyAnimation(int value) {
    if (!Key) return;
    engine::Tweens::Kill(Key);
    Key->SetActive(true);
    // With firstX -420 and step 70, value 4 puts the key at x = -140, on the strip's own spacing.
    // It then bobs between -38 and -28 without end, so whoever hides it kills the tween too.
    Key->SetLocalPosition({shape().firstX + shape().step * static_cast<float>(value), -38, 0});
    engine::Tweens::LocalMoveY(Key, -28, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);
}

void DinosaurPanel::SetKeyStatus() {
    const PassPiece* door = FirstDoor();
    if (!Key || !door || !IsOpen(*door)) return;
    engine::Tweens::Kill(Key);
    Key->SetActive(false);
}

void DinosaurPanel::SetFingerStatus(bool value) {
    const PassPiece* door = value ? FirstDoor() : nullptr;
    const bool shown = door && IsOpen(*door);
    NodeLookup::Show(Finger, shown);
    if (!shown || !Finger) return;
    // The door's position is local to the board, so the board's own offset is added to bring it
    // into the frame around it. The last vector sets the hand slightly right of and below the
    // door.
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    Finger->SetLocalPosition(door->node()->localPosition() + offset + engine::Vec3{25, -40, 0});
}

// --- flights, guides and the shell panels

engine::Vec3 DinosaurPanel::InPanel(const engine::Node* at) const {
    if (!at) return {};
    engine::Vec3 p = PrefabParent ? PrefabParent->InverseTransformPoint(at->position()) : at->position();
    p.z = 0;
    return p;
}

void DinosaurPanel::DinosaurPickAnimation(engine::Vec3 start, int count, const std::string& sprite) {
    if (!ChestIcon) return;
    // The burst can end after the panel has closed, so the callback goes through a handle and then
    // does nothing.
    const auto self = handle<DinosaurPanel>();
    PassBoardFlights::Burst(*this, start, InPanel(ChestIcon->node()), count, ChestIcon->node()->localScale().x, sprite,
                            [self] {
                                if (DinosaurPanel* panel = self.get()) panel->ChestInit(true);
                            });
}

void DinosaurPanel::GuideInit() {
    DinosaurData& dino = Dino();
    // A board closed while it was still opening shows no guide: the step would point at nothing.
    if (!dino.IsGuide || !Chest || !node()->activeInHierarchy()) return;
    // Cleared only once the guide can really be shown, so an early return leaves it for the next
    // opening.
    dino.IsGuide = false;
    const engine::Vec3 at = Chest->localPosition();
    ShowGuideRow(241, [at](GuideItemConfigs& row) {
        row.Size = {150, 150};
        row.Position = {at.x, at.y};
        row.FingerPosition = at - engine::Vec3{0, 40, 0};
    });
}

void DinosaurPanel::ChestPieceTaken(PassPiece& piece) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    const PassPiece* other = Board().Pieces().Find(17);
    // The guide needs two different first items, the one just taken and one on cell 17. The flag
    // is cleared after these checks, so a miss leaves it set for a later piece.
    if (!flags.dinosaur1 || piece.Data.ItemId != DinosaurRules::kFirstItem || !other ||
        other->Data.ItemId != DinosaurRules::kFirstItem || other == &piece)
        return;
    flags.dinosaur1 = false;
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    const engine::Vec3 a = Board().IndexChangePosition(piece.Data.Index) + offset;
    const engine::Vec3 b = Board().IndexChangePosition(17) + offset;
    ShowGuideRow(242, [a, b](GuideItemConfigs& row) {
        row.TalkPosition = {0, std::max(a.y, b.y) + 350, 0};
        // The window is centred between the two pieces with 50 to spare on each side. Cells at (0,
        // 0) and (140, 0) give a centre of (70, 0) and a size of 240 by 100.
        row.Position = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        row.Size = {std::fabs(a.x - b.x) + 100, std::fabs(a.y - b.y) + 100};
        row.StartFingerPosition = a;
        row.FinishFingerPosition = b;
    });
}

void DinosaurPanel::MergeGuide(const PassPiece& piece) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (piece.Data.ItemId != DinosaurRules::kFirstItem + 1 || !flags.dinosaur2) return;
    flags.dinosaur2 = false;
    // The chest's tween is stopped before the chest is hidden, and the collect button takes its
    // place as the guide's target. The row gets a handle, which is empty if there is no button.
    engine::Tweens::Kill(settings().ChestTweenId);
    NodeLookup::Show(Chest, false);
    NodeLookup::Show(CollectBtn, true);
    const engine::NodeHandle target = CollectBtn ? CollectBtn->handle() : engine::NodeHandle{};
    ShowGuideRow(243, [target](GuideItemConfigs& row) { row.UpTransfrom = target; });
}

void DinosaurPanel::ChestTapped() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
}

void DinosaurPanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurPassPanel();
}

void DinosaurPanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurPickPanel();
}

void DinosaurPanel::OpenWelfare() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurWelfarePanel();
}

void DinosaurPanel::ClearExtras() {
    // A door opening cut short by the close keeps its glow; its mask must not outlive the panel.
    if (upgradeDelay_.IsActive())
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    upgradeDelay_.Kill();
    if (Key) engine::Tweens::Kill(Key);
    if (PopParent)
        for (int i = PopParent->childCount() - 1; i >= 0; --i) engine::Node::Destroy(PopParent->GetChild(i));
}

}  // namespace game
