/*
 * Turns a tap on a piece into its outcome. The piece's status decides first, then its category: a
 * producer makes an item, a collectable pays out, a prop changes timers or energy, a card draws
 * from the album, and a pick box opens its panel. Player() holds the energy and the timed bonuses
 * these paths read and change, while events join in through the handlers in hooks. A piece used up
 * here goes through RemovePiece, which destroys it, so whatever is needed afterwards is copied
 * beforehand.
 */
#include "board/PieceTapAction.h"

#include <algorithm>
#include <cstdlib>

#include "board/BackpackExpansionPanel.h"
#include "board/BoardCells.h"
#include "board/BoardGuide.h"
#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/PieceTimer.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kFirstBoxItem = 1004;
constexpr float kAccelerateStep = 0.08f;
constexpr int kAccelerateSeconds = 3600;
constexpr int kInfiniteEnergySeconds = 60;
constexpr int kUnlimitedSeconds = 1800;
constexpr int kCardLevelRow = 551;
constexpr int kSeasonCardRow = 723;

const RewardRoutes& Routes() { return UtilTools::getInstance().rewardRoutes; }

// While a HUD exists its answer counts. Without one, the stored end is compared with the board's
// clock, and the end second itself is no longer infinite.
bool EnergyInfinite() {
    const Interface* hud = Interface::getInstance();
    return hud ? hud->IsEnergyInfinite() : CheckerboardPanel::Now() < Player().InfiniteEnergyTime;
}


// Adds the parent's offset to the piece's own, which gives a position one level above the parent
// as long as the parent is neither scaled nor rotated.
engine::Vec3 BoardPosition(const Piece& piece) {
    const engine::Node* parent = piece.node()->parent();
    return piece.node()->localPosition() + (parent ? parent->localPosition() : engine::Vec3{});
}

}  // namespace

// Only a Normal piece reaches the category switch, so a piece on cooldown, boxed or disabled
// cannot produce or be collected. An AutoTool in Normal state ignores the tap.
void PieceTapAction::Tap(Piece& piece) {
    switch (piece.Data.Status) {
        case PieceState::Unlock: PieceTimer::UnlockClick(piece); return;
        case PieceState::Burial: BurialTap(piece); return;
        case PieceState::Normal: break;
        default: return;
    }
    switch (piece.Category()) {
        case PieceFunctionType::Tool:
        case PieceFunctionType::Box:
            CheckerboardPanel::PlaySound("ItemClick");
            ToolOutput(piece);
            return;
        case PieceFunctionType::Res: CollectCoin(piece); return;
        case PieceFunctionType::PickBox:
            BoardPanels::ShowPickBoxPanel(board_, piece.Data.Index, piece.Data.ItemId);
            return;
        case PieceFunctionType::Prop: PropClick(piece); return;
        case PieceFunctionType::Card: CardClick(piece); return;
        default: return;
    }
}

// Changes nothing on the piece; categories other than producers and boxes give no response.
void PieceTapAction::BurialTap(Piece& piece) const {
    const PieceFunctionType cate = piece.Category();
    const engine::Vec3 at = piece.node()->localPosition();
    if (cate == PieceFunctionType::Tool || cate == PieceFunctionType::AutoTool)
        board_.ShowCheckerboardText(at, CheckerboardPanelTextType::Charge, 0);
    else if (cate == PieceFunctionType::Box)
        board_.ShowCheckerboardText(at, CheckerboardPanelTextType::Open, 0);
}

// The price of one tap: 2 when the row is Double and the player has raised output on, else 1.
// EventOutputItems tests the same two conditions, so the double price and the higher item go
// together; change both or neither.
int PieceTapAction::ReduceEnergy(const Piece& piece) {
    return piece.MergeInfo && piece.MergeInfo->Double == 1 && Player().IsOutputLevelIncreased ? 2 : 1;
}

// Registers on demand: an unknown activity gets an empty entry, whereas Of leaves the list alone
// and answers with a shared empty one.
PieceTapHooks::Handlers& PieceTapHooks::For(int activity) {
    for (auto& [id, handlers] : handlers_)
        if (id == activity) return handlers;
    return handlers_.emplace_back(activity, Handlers{}).second;
}

const PieceTapHooks::Handlers& PieceTapHooks::Of(int activity) const {
    static const Handlers none;
    for (const auto& [id, handlers] : handlers_)
        if (id == activity) return handlers;
    return none;
}

// Type 0 matches no one, so handlers whose ownPiece is 0 cannot claim a piece by accident.
const PieceTapHooks::Handlers* PieceTapHooks::OwnerOf(int pieceType) const {
    if (pieceType == 0) return nullptr;
    for (const auto& [id, handlers] : handlers_)
        if (handlers.ownPiece == pieceType) return &handlers;
    return nullptr;
}

// A packLevel above 0 marks the album's handlers; the first such entry wins.
const PieceTapHooks::Handlers* PieceTapHooks::PackOwner() const {
    for (const auto& [id, handlers] : handlers_)
        if (handlers.packLevel > 0) return &handlers;
    return nullptr;
}

PieceTapHooks& PieceTapAction::InstalledHooks() {
    static PieceTapHooks installed;
    return installed;
}

// --- producing

void PieceTapAction::ToolOutput(Piece& piece) {
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    UserOperateData& flags = RecordOf(Player().OperateData);
    // A producer tap ends the step that pointed at the producer; only the first tap on the
    // first box goes on, to the chest's step, once its item is out.
    const bool tutorial = flags.firstBox && piece.Data.ItemId == kFirstBoxItem && board_.IsCreatePiece();
    if (!tutorial && board_.canvasMgr()) board_.canvasMgr()->CloseGuidePanel();
    const int cost = ReduceEnergy(piece);
    const bool tool = piece.Category() == PieceFunctionType::Tool;
    // Only a Tool costs energy; a Box skips this check and the charge further down.
    if (tool && Player().Energy < cost && !EnergyInfinite()) {
        if (CanvasMgr* mgr = board_.canvasMgr()) mgr->ShowNotEnoughEnergyPanel();
        return;
    }
    const int k = UtilTools::WeightCalculation(row.GenerateProb);
    const int n = static_cast<int>(row.GenerateIds.size());
    // A box without weights gives its items in list order instead of by chance.
    const bool ordered = row.GenerateProb.empty() && piece.Category() == PieceFunctionType::Box;
    // A weighted pick needs a valid index, no running timer and a remaining count. The test for n
    // being 0 also guards the ordered path, which takes a remainder by n.
    if (!((k >= 0 && k < n && piece.Data.Time < 0 && piece.Data.Count > 0) || ordered) || n == 0) return;
    if (!board_.IsCreatePiece()) {
        board_.ShowCheckerboardText(piece.node()->localPosition(), CheckerboardPanelTextType::EmptyPiece, 0);
        return;
    }
    int id = 0;
    if (ordered) {
        // OutputIndex walks the list and wraps: with 3 ids, index 4 gives entry 1.
        id = row.GenerateIds[static_cast<size_t>(std::abs(piece.Data.OutputIndex % n))];
    } else {
        id = row.GenerateIds[static_cast<size_t>(k)];
        // The charge comes after the count, timer and free-cell checks, so a tap refused there
        // costs nothing. Each event is told the price paid.
        if (tool) {
            if (Routes().ChangeEnergy) Routes().ChangeEnergy(-cost, true, true);
            for (const auto& event : hooks.All())
                if (event.second.toolTap) event.second.toolTap(cost, piece.node()->position());
        }
    }
    const MergeItemInfoExcelItem* out = EventOutputItems(piece, id);
    if (!out) {
        engine::Log::Error("PieceTapAction: producer ", piece.Data.ItemId, " names item ", id, ", which has no row");
        return;
    }
    PieceData info = UtilTools::getInstance().PieceDataOutputAndStatus(*out);
    // The random draw is made only for a Tool while the event hook reports that it is running.
    info.IsAliceEnergy = tool && hooks.activityEnergyIng && hooks.activityEnergyIng() &&
                         engine::Random::Value() <= ConfigMgr::PieceAliceEnergyRandom;
    const int cell = piece.Data.Index;
    board_.CreatePiece(info, cell, true, false, -1);
    // Comes after CreatePiece because it may destroy the producer; from here on, piece must not be
    // touched.
    OutputArticle(piece);
    if (BoardGuide* guide = tutorial ? BoardGuide::Of(board_) : nullptr) guide->PieceGuideInit();
}

const MergeItemInfoExcelItem* PieceTapAction::EventOutputItems(const Piece& piece, int id) const {
    const MergeItemInfoExcelItem* out = board_.Row(id);
    // With raised output, a level 3 item becomes level 4 of the same MergeType. At the end of the
    // chain there is no such row, and the item stays as it was.
    if (out && piece.MergeInfo->Double == 1 && Player().IsOutputLevelIncreased)
        if (const MergeItemInfoExcelItem* up = board_.Row(out->MergeType, out->Level + 1)) out = up;
    return out;
}

// Books one output, then picks the producer's fate: it goes on while a count is left, starts a
// cooldown if its row has one, or is removed.
void PieceTapAction::OutputArticle(Piece& piece) {
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    // During unlimited time a Double producer keeps its count, so it does not run down.
    if (!(Player().IsUnlimited && row.Double == 1)) --piece.Data.Count;
    ++piece.Data.OutputIndex;
    if (piece.Data.Count >= 1) {
        piece.RefreshPersistentEffects();
        board_.ApplicationPause();
        return;
    }
    if (piece.Category() != PieceFunctionType::Box && !row.CD.empty() && !row.SpawnNum.empty()) {
        // CD is in minutes and the timer in seconds: a CD of 5 starts 300 seconds. The count is
        // refilled at once, but the Burial status keeps taps from using it until the cooldown
        // ends.
        piece.SetPieceDataTime(row.CD[0] * 60);
        piece.Data.Count = row.SpawnNum[0];
        piece.SetPieceDataStatus(PieceState::Burial);
        CheckerboardPanel::PlaySound("ProducerCD");
        board_.ApplicationPause();
        board_.BtnInit(piece.Data.Index);
        return;
    }
    RemovePiece(piece);
}

// The cell and the selection are let go before the piece is destroyed. Callers must treat the
// piece as gone on return.
void PieceTapAction::RemovePiece(Piece& piece) {
    const int cell = piece.Data.Index;
    board_.DeleteIndex(cell, true);
    board_.SetChooseIndex(-1);
    piece.Destroy();
}

// --- collecting

void PieceTapAction::CollectCoin(Piece& piece) {
    // Amount, type and position are copied because grant may run when the flight lands, after the
    // piece has been destroyed.
    const int n = piece.MergeInfo->ShopCoin;
    const int type = piece.MergeInfo->MergeType;
    const engine::Vec3 p = BoardPosition(piece);
    auto grant = [this, n, type, p] {
        const RewardRoutes& r = Routes();
        switch (static_cast<PieceType>(type)) {
            case PieceType::Coin:
                CheckerboardPanel::PlaySound("MergeCollectCoins");
                if (r.ChangeGold) r.ChangeGold(n, true, false, false, false);
                for (const auto& event : hooks.All())
                    if (event.second.coins) event.second.coins(p, n);
                break;
            case PieceType::Gem:
                CheckerboardPanel::PlaySound("MergeCollectDiamond");
                if (r.ChangeDiamond) r.ChangeDiamond(n, false);
                break;
            case PieceType::Energy:
                CheckerboardPanel::PlaySound("MergeCollectEnergy");
                if (r.ChangeEnergy) r.ChangeEnergy(n, true, false);
                break;
            default:
                // For an event's collectable, landed runs with the grant, while collected has
                // already run at the tap.
                if (const PieceTapHooks::Handlers* owner = hooks.OwnerOf(type)) {
                    CheckerboardPanel::PlaySound("MergeCollectEnergy");
                    if (owner->landed) owner->landed(n);
                }
                break;
        }
    };
    // An event's own collectable counts at the tap; its flight only shows it.
    if (const PieceTapHooks::Handlers* owner = hooks.OwnerOf(type); owner && owner->collected) owner->collected(n);
    // Without a flight route the reward is granted on the spot, so it is not lost.
    if (Routes().IconBezier) Routes().IconBezier(p, type, n, grant);
    else grant();
    piece.RemoveEffect(Piece::Effect::ResMaxLevel);
    RemovePiece(piece);
}

// --- props

void PieceTapAction::PropClick(Piece& piece) {
    const int now = CheckerboardPanel::Now();
    PlayerData& player = Player();
    switch (piece.Data.ItemId) {
        case 153: PieceAccelerate(piece); break;
        case 155:
            // Time adds up: with now 1000 and an end at 1030 the new end is 1090, while an end at
            // 900 has passed and gives 1060.
            player.InfiniteEnergyTime = std::max(now, player.InfiniteEnergyTime) + kInfiniteEnergySeconds;
            if (Interface* hud = Interface::getInstance()) hud->UpdateEnergyTime(now);
            piece.RemoveEffect(Piece::Effect::Infinite);
            RemovePiece(piece);
            break;
        case BackpackExpansionPanel::kItemId:
            // The piece is handed to the panel and not removed here, unlike the other props.
            BackpackExpansionPanel::Show(board_.canvasMgr(), board_, piece);
            break;
        case 174:
            player.UnlimitedTime = (player.UnlimitedTime >= 1 ? player.UnlimitedTime : now) + kUnlimitedSeconds;
            player.IsUnlimited = true;
            PlayerDataManager::Save();
            UnlimitedStart();
            RemovePiece(piece);
            break;
        default: break;
    }
}

// Keys returns a copy, so the walk holds even if the map changes meanwhile; each cell is looked up
// afresh.
void PieceTapAction::UnlimitedStart() {
    for (const int cell : board_.Pieces.Keys())
        if (Piece* p = board_.Pieces.Find(cell)) PieceTimer::UnlimitedInit(*p);
}

// Near pieces first: each one is reached after 0.08 s per cell of distance from the prop.
void PieceTapAction::PieceAccelerate(Piece& piece) {
    const int c = BoardCells::Column(piece.Data.Index);
    const int r = BoardCells::Row(piece.Data.Index);
    CanvasMgr* mgr = board_.canvasMgr();
    if (mgr) mgr->ShowTopMask();
    // One step more than the farthest corner, so the mask outlasts the last piece. From column 3,
    // row 4 that is 3 + 4 + 1 = 8 steps or 0.64 s, and a corner piece is reached at 0.56 s.
    const int far = std::max(6 - c, c) + std::max(8 - r, r) + 1;
    const engine::NodeHandle boardNode = board_.node()->handle();
    engine::Tweens::Sequence().AppendInterval(static_cast<float>(far) * kAccelerateStep).AppendCallback([mgr, boardNode] {
        // The board's handle stands in for the raw manager pointer: if the board has gone by then,
        // the manager is not called.
        if (mgr && boardNode.get()) mgr->HideTopMask();
    });
    for (const int cell : board_.Pieces.Keys()) {
        Piece* p = board_.Pieces.Find(cell);
        if (!p || p == &piece || p->Data.Status == PieceState::Disable || p->Data.Status == PieceState::Boxed) continue;
        const int d = std::abs(BoardCells::Column(cell) - c) + std::abs(BoardCells::Row(cell) - r);
        // A piece may be merged or collected before its turn comes, so the callback holds a handle
        // and checks it again.
        const engine::Handle<Piece> held = p->handle<Piece>();
        engine::Tweens::Sequence().AppendInterval(static_cast<float>(d) * kAccelerateStep).AppendCallback([held] {
            Piece* target = held.get();
            if (!target || target->IsDestroy) return;
            target->ShowEffect(Piece::Effect::Accelerate);
            PieceTimer::BurialReduceTime(*target, kAccelerateSeconds);
        });
    }
    piece.RemoveEffect(Piece::Effect::ResMaxLevel);
    RemovePiece(piece);
}

// --- cards and pick boxes

CardPackGate PieceTapAction::CardGate(const MergeItemInfoExcelItem& row, const PieceTapHooks& hooks) {
    const PieceTapHooks::Handlers* album = hooks.PackOwner();
    if (!album) return CardPackGate::Nothing;
    if (Player().Level < album->packLevel) return CardPackGate::Locked;
    if (row.Level != row.MaxLevel || !(album->running && album->running())) return CardPackGate::Nothing;
    if (row.MergeType == static_cast<int>(PieceType::SeasonCard) && !(album->seasonRunning && album->seasonRunning()))
        return CardPackGate::NoSeason;
    return CardPackGate::Draw;
}

void PieceTapAction::OpenCardPack(const MergeItemInfoExcelItem& row, const PieceTapHooks& hooks, CanvasMgr* mgr,
                                  const std::function<void(int)>& toast, const std::function<void()>& usePack) {
    switch (CardGate(row, hooks)) {
        case CardPackGate::Locked: return toast(kCardLevelRow);
        case CardPackGate::NoSeason: return toast(kSeasonCardRow);
        case CardPackGate::Nothing: return;
        case CardPackGate::Draw: break;
    }
    if (mgr) mgr->CloseGuidePanel();
    // Read before usePack, which for a tapped card destroys the piece; draw then needs only the
    // chain.
    const int chain = row.MergeType;
    usePack();
    if (const PieceTapHooks::Handlers* album = hooks.PackOwner(); album && album->draw) album->draw(chain);
}

void PieceTapAction::CardClick(Piece& piece) {
    const auto toast = [](int languageId) {
        if (Routes().ShowText) Routes().ShowText(languageId);
    };
    // Capturing piece by reference works because OpenCardPack calls usePack before it returns and
    // does not keep it.
    OpenCardPack(*piece.MergeInfo, hooks, board_.canvasMgr(), toast, [this, &piece] { RemovePiece(piece); });
}

void PieceTapAction::PickBoxChangeOtherPiece(Piece& piece, int itemId) {
    const MergeItemInfoExcelItem* row = board_.Row(itemId);
    if (!row) {
        engine::Log::Error("PieceTapAction: the pick box offers item ", itemId, ", which has no row; it stays a pick box");
        return;
    }
    // The change comes first, since the category and status tested below must be those of the new
    // item.
    piece.ChangeItem(*row);
    const int now = CheckerboardPanel::Now();
    // Starts the output clock only for a ready Tool that has none yet; a value of 1 or more is
    // kept.
    if (piece.Category() == PieceFunctionType::Tool && !row->GenerateIds.empty() &&
        piece.Data.Status == PieceState::Normal && piece.Data.OutputTime < 1)
        piece.Data.OutputTime = now;
    UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(row->MergeType), row->Level);
    piece.ShowEffect(Piece::Effect::Merge);
    board_.AppearNewPieceCheck(itemId);
    board_.ApplicationPause();
    board_.UpdateBtnInit(piece.Data.Index);
}

}  // namespace game
