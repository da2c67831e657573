/*
 * Runs the shared panel of a pass event board, from binding its asset to putting everything back
 * on close. AwakeInit finds the nodes, tables and pool and has the board build its pieces; Init
 * then fills the view each time the panel opens, and ClosePanel undoes it and saves. State lives
 * in the event's record, fetched afresh through Record(), whose lists are reached through
 * pointers, so a change made here lands in the saved data. Chest taps move one waiting piece from
 * that record to the board, and ChestInit redraws what is left.
 */
#include "events/pass_boards/engine/PassBoardPanel.h"

#include <algorithm>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/engine/PassProgress.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

// Side of the square the chest icon is scaled to fit.
constexpr float kChestIconBox = 90;
// Caps the icons, not the reward: a count of 20 sends 8 flights.
constexpr int kMaxItemFlights = 8;
constexpr int kMaxMergeFlights = 7;

using engine::FindInWorld;

}  // namespace

// The board receives the panel while it is still being built: settings_ is ready because it is
// declared first, but tables_, pool_ and the event's overrides are not, so the board's constructor
// must not use them.
PassBoardPanel::PassBoardPanel(PassBoardRow settings) : settings_(std::move(settings)), board_(*this) {}

// A copy made from the asset is a new panel: it keeps the settings and builds its own board.
PassBoardPanel::PassBoardPanel(const PassBoardPanel& other)
    : BasePanel(other), settings_(other.settings_), board_(*this), tables_(other.tables_), pool_(other.pool_) {}

const PartTable<PassBoardPanel>& PassBoardPanel::Parts() {
    using P = PassBoardPanel;
    using engine::Image;
    using engine::Text;
    // Built once and shared by the panels: it holds member pointers, and Bind applies them to one
    // panel and its node. Paths start at the panel's node. The chest and Collect nodes are listed
    // twice, once as a field and once as a button.
    static const PartTable<P> table(
        "PassBoardPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/PassBtn/PassProgressText", &P::PassProgressText, PartKind::Text),
         ComponentPart<Image>("bg/PassBtn/PassProgressIcon", &P::PassProgressIcon, PartKind::Image),
         NodePart("bg/PassBtn/PassRed", &P::PassRed),
         ComponentPart<Text>("bg/PassBtn/PassRed/PassProgressCount", &P::PassProgressCount, PartKind::Text),
         ComponentPart<Text>("bg/PickBtn/PickTimeText", &P::PickTimeText, PartKind::Text),
         NodePart("bg/Chest", &P::Chest), ComponentPart<Image>("bg/Chest/ChestIcon", &P::ChestIcon, PartKind::Image),
         ComponentPart<Text>("bg/Chest/ChestCountText", &P::ChestCountText, PartKind::Text),
         NodePart("bg/CollectBtn", &P::CollectBtn),
         ComponentPart<Text>("bg/CollectBtn/CollectBtnText", &P::CollectBtnText, PartKind::Text),
         NodePart("bg/PopText", &P::PopText), NodePart("bg/PopParent", &P::PopParent),
         NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/PrefabParent", &P::PrefabParent),
         NodePart("bg/Choose", &P::Choose), NodePart("bg/PieceParent", &P::PieceParent),
         ButtonPart("bg/Chest", &P::OnClickedChestBtn), ButtonPart("bg/CollectBtn", &P::OnClickedCollectBtn),
         ButtonPart("bg/PassBtn", &P::OnClickedPassBtn), ButtonPart("bg/PickBtn", &P::OnClickedPickBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// Must leave pool_ set, since AwakeInit uses it unchecked. Tables or a pool given beforehand, or
// copied from another panel, are kept.
void PassBoardPanel::FindSceneObjects() {
    Parts().Bind(*this, *node());
    // A board without a Collect row has no Collect button: its asset keeps the node hidden.
    if (!settings_.CollectRow && CollectBtn) {
        // Hiding alone would not last: CheckCollect shows CollectBtn again as soon as the chest
        // list is empty, so the pointer is dropped too.
        CollectBtn->SetActive(false);
        CollectBtn = nullptr;
        CollectBtnText = nullptr;
    }
    if (!tables_ && canvasMgr()) tables_ = canvasMgr()->GetGameDataMgr();
    if (!pool_) pool_ = FindInWorld<PoolMgr>();
    if (!pool_) {
        // With no pool in the world, the panel makes its own under its node, so it shares the
        // panel's lifetime.
        pool_ = node()->AddChild("PoolMgr")->AddComponent<PoolMgr>();
        pool_->Init();
    }
}

const MergeItemInfoExcelItem* PassBoardPanel::Row(int itemId) const {
    return tables_ ? tables_->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
}

// Scans the table and returns the first match, or null when the chain has no such level, as when
// asking for the level after its last.
const MergeItemInfoExcelItem* PassBoardPanel::Row(int mergeType, int level) const {
    if (!tables_) return nullptr;
    for (const auto& row : tables_->MergeItemInfoExcelData.items)
        if (row.MergeType == mergeType && row.Level == level) return &row;
    return nullptr;
}

// Falls back from the canvas manager to the tables, then to an empty string, so texts also resolve
// on a panel without a canvas.
std::string PassBoardPanel::LanguageText(int row) const {
    if (const CanvasMgr* mgr = canvasMgr()) return mgr->LanguageText(row);
    return tables_ ? tables_->BackLanuageText(row) : std::string();
}

engine::Node* PassBoardPanel::TakeFromPool(const std::string& name) { return pool_ ? pool_->GetPool(name) : nullptr; }

void PassBoardPanel::GiveToPool(const std::string& name, engine::Node* node) {
    if (pool_) pool_->PutPool(name, node);
}

void PassBoardPanel::PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

int PassBoardPanel::Now() {
    const auto& now = UtilTools::getInstance().Now;
    return now ? now() : 0;
}

// Without a GameMgr the answer is true, so pieces keep updating.
bool PassBoardPanel::UpdateWholeTime() const {
    const GameMgr* director = GameMgr::getInstance();
    return !director || director->GetUpdateWholeTime();
}

void PassBoardPanel::RefreshOrderCard() {
    if (PassTaskItem* card = settings_.Activity ? PassTaskItem::Find(settings_.Activity) : nullptr) card->UpdateProgress();
}

std::string PassBoardPanel::HudTimeText() const {
    const Interface* hud = settings_.Activity ? Interface::getInstance() : nullptr;
    const engine::Text* text = hud ? hud->eventButtons().Text(settings_.Activity) : nullptr;
    return text ? text->text() : std::string();
}

// --- building and opening

void PassBoardPanel::AwakeInit() {
    FindSceneObjects();
    PassCount = PassProgress::Total(PassRows());
    pool_->CreatePool(settings_.BoardPiecePool, settings_.PoolPrefill);
    NodeLookup::Write(TitleText, LanguageText(settings_.TitleRow));
    NodeLookup::Write(CollectBtnText, LanguageText(settings_.CollectRow));
    const std::string desc = LanguageText(settings_.DescRows[0]);
    // A second row of 0 leaves the first text alone; rows {904, 922} give text 904, the inline
    // sprite, a full stop and text 922.
    NodeLookup::Write(Desc1Text, settings_.DescRows[1] ? desc + "<sprite=0>. " + LanguageText(settings_.DescRows[1]) : desc);
    board_.CreateAllPiece();
    OnBuilt();
}

// The order matters: OnOpenProgress may still change the record before the chest is drawn from it,
// and OnOpenComplete runs once the whole view is filled.
void PassBoardPanel::Init(const std::any&) {
    ShowAni([this] { GuideInit(); });
    StartCountDown();
    // Hides the effects on the main board's pieces while this panel is open; ClosePanel shows them
    // again.
    SetBoardEffects(false);
    OnOpenProgress();
    ChestInit(false);
    // With an empty chest, ChestInit has just started the two-second wait for the Collect button.
    // This call cancels the wait, so at opening the button appears at once.
    CheckCollect();
    board_.SetChooseIndex(-1);
    OnOpenStrip();
    PassInit();
    OnOpenComplete();
}

void PassBoardPanel::StartCountDown() {
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

void PassBoardPanel::UpdateCall() {
    const std::string time = "<sprite=0> " + HudTimeText();
    NodeLookup::Write(TimeText, time);
    const PassRecord record = Record();
    const int now = Now();
    // The last second still counts as running, matching OnClickedPickBtn. With WelfareTime 500 and
    // now 440 the text counts down 60 seconds; paid players see the event's time instead.
    const bool welfareRuns = record.WelfareTime && !Player().IsPaidPlayers && *record.WelfareTime >= now;
    NodeLookup::Write(PickTimeText, welfareRuns ? "<sprite=0> " + UtilTools::TimeCountDown(*record.WelfareTime - now) : time);
    EverySecond();
}

void PassBoardPanel::Update() {
    if (!UpdateWholeTime()) return;
    const PassBoardMap& pieces = board_.Pieces();
    for (const int cell : pieces.Keys())
        if (PassPiece* piece = pieces.Find(cell)) piece->ItemUpdate();
}

void PassBoardPanel::SetBoardEffects(bool on) const {
    const CanvasMgr* mgr = canvasMgr();
    CheckerboardPanel* board = mgr && mgr->IsCheckerboardPanelStatus() ? CheckerboardPanel::Find() : nullptr;
    if (!board) return;
    for (const int cell : board->Pieces.Keys())
        if (const Piece* piece = board->Pieces.Find(cell)) NodeLookup::Show(piece->prefabParent, on);
}

// --- chest and Collect

void PassBoardPanel::ChestInit(bool) {
    const PassRecord record = Record();
    if (!record.Chest && !record.PieceChest) return;
    KillChestAnimation();
    // PieceChest, which holds whole pieces, takes precedence over Chest, which holds item ids
    // only. Both are used from the back: a Chest of {12, 30, 7} shows the icon of 7 and the count
    // 3.
    const size_t size = record.PieceChest ? record.PieceChest->size() : record.Chest->size();
    if (size == 0) {
        // Delays the Collect button after the last piece is taken; the chest itself disappears
        // immediately.
        CheckCollectDelay();
        NodeLookup::Show(Chest, false);
        return;
    }
    NodeLookup::Show(Chest, true);
    // Cancels a pending wait and hides the button if pieces have come in since.
    CheckCollect();
    if (ChestIcon) {
        const MergeItemInfoExcelItem* row = Row(record.PieceChest ? record.PieceChest->back().ItemId : record.Chest->back());
        ChestIcon->SetSprite(row ? row->Icon : std::string());
        // The native size must be set first, because the fitting scale below is worked out from
        // the node's size.
        ChestIcon->SetNativeSize();
        const engine::Vec3 s = UtilTools::BackIconAutoSize(ChestIcon->node()->size(), {kChestIconBox, kChestIconBox});
        ChestIcon->node()->SetLocalScale(s);
        ChestIcon->node()->SetLocalPosition({0, -2, 0});
    }
    NodeLookup::Write(ChestCountText, static_cast<int>(size));
    // Has to follow the scaling above: the loop takes the icon's current scale as its resting
    // size, and a pulse killed midway would otherwise leave it enlarged.
    ChestIconLoopAnimation();
}

void PassBoardPanel::KillChestAnimation() {
    engine::Tweens::Kill(settings_.ChestTweenId);
    if (ChestIcon) engine::Tweens::Kill(ChestIcon->node());
}

void PassBoardPanel::ChestIconLoopAnimation() {
    if (!ChestIcon) return;
    engine::Node* icon = ChestIcon->node();
    const engine::Vec3 base = icon->localScale();
    // One round lasts 4.2 seconds: a 3-second rest, then two pulses to 115% and back. It repeats
    // until KillChestAnimation stops it by its id.
    engine::Tweens::Sequence()
        .AppendInterval(3)
        .Append(engine::Tweens::Scale(icon, base * 1.15f, 0.3f))
        .Append(engine::Tweens::Scale(icon, base, 0.3f))
        .Append(engine::Tweens::Scale(icon, base * 1.15f, 0.3f))
        .Append(engine::Tweens::Scale(icon, base, 0.3f))
        .SetLoops(-1)
        .SetId(settings_.ChestTweenId);
}

void PassBoardPanel::CheckCollect() {
    collectDelay_.Kill();
    const PassRecord record = Record();
    // Needs a Chest list that exists and is empty, so an event keeping only PieceChest does not
    // get the button here.
    NodeLookup::Show(CollectBtn, record.Chest && record.Chest->empty());
}

void PassBoardPanel::CheckCollectDelay() {
    collectDelay_.Kill();
    // The panel may be gone when the wait ends, so the callback holds a handle and checks it
    // instead of capturing this.
    const auto self = handle<PassBoardPanel>();
    collectDelay_ = engine::Tweens::Sequence().AppendInterval(2).AppendCallback([self] {
        if (PassBoardPanel* panel = self.get()) panel->CheckCollect();
    });
}

void PassBoardPanel::OnClickedChestBtn() {
    if (board_.IsCreatePiece()) {
        ReduceChest();
    } else {
        PlaySound("BoardFull");
        // The toast is placed in PopParent's space, so the icon's world position is converted
        // first.
        const engine::Vec3 at = PopParent && ChestIcon ? PopParent->InverseTransformPoint(ChestIcon->node()->position())
                                                       : engine::Vec3{};
        ShowText(at, LanguageText(settings_.BoardFullRow));
    }
    ChestTapped();
}

// Moves the last waiting entry to the board. The entry is copied before it is popped, and the save
// comes after both steps, so it covers the board and the shortened chest together. The caller
// checks for room first.
void PassBoardPanel::ReduceChest() {
    const PassRecord record = Record();
    const bool pieces = record.PieceChest && !record.PieceChest->empty();
    if (!pieces && (!record.Chest || record.Chest->empty())) return;
    PieceData info;
    if (pieces) {
        info = record.PieceChest->back();  // whole, with its counts, waiting goods and state
    } else {
        info.ItemId = record.Chest->back();
        // A bare id has no piece state, so the event fills it in; an entry from PieceChest already
        // carries its own.
        FillRecord(info);
    }
    PassPiece* placed = board_.CreatePiece(info, settings_.ChestAnchorCell, true, {}, true);
    if (pieces) record.PieceChest->pop_back();
    else record.Chest->pop_back();
    PlayerDataManager::Save();
    // Redraws after the pop, so the icon and count are those of the next piece.
    ChestInit(true);
    AfterChestTaken();
    if (placed) ChestPieceTaken(*placed);
}

engine::Vec3 PassBoardPanel::ChestIconPosition() const {
    if (!ChestIcon || !PieceParent) return {};
    engine::Vec3 p = PieceParent->InverseTransformPoint(ChestIcon->node()->position());
    // Drops the depth so that the point lies in the plane of the pieces.
    p.z = 0;
    return p;
}

bool PassBoardPanel::Takeable(const PassPiece& piece) {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    // The Shop list must contain 1: {2, 1} qualifies, {2} does not.
    return row && std::find(row->Shop.begin(), row->Shop.end(), 1) != row->Shop.end() &&
           piece.Category() != PieceFunctionType::Res;
}

// Does not test Takeable itself. The reward is recorded and the cell freed before any animation,
// so the transfer does not depend on the flight.
void PassBoardPanel::TakeToMainChest(PassPiece& piece, bool fly) {
    Player().ChestData.push_back(piece.Data.ItemId);
    board_.DeleteIndex(piece.Data.Index);
    board_.SetChooseIndex(-1);
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    if (fly) {
        const CanvasMgr* mgr = canvasMgr();
        if (mgr && mgr->IsCheckerboardPanelStatus() && routes.ChestIconInit) routes.ChestIconInit();
        // Without a target route or a parent the flight is skipped, but the item is already in the
        // chest.
        if (PrefabParent && piece.MergeInfo && routes.BackTargetPosition) {
            const engine::Vec3 from = PrefabParent->InverseTransformPoint(piece.node()->position());
            const engine::Vec3 to = PrefabParent->InverseTransformPoint(routes.BackTargetPosition());
            const auto self = handle<PassBoardPanel>();
            // The end point is in PrefabParent's space, which is also where TripleEffect places
            // its effect.
            PassBoardFlights::Burst(*this, from, to, 1, 0.8f, piece.MergeInfo->Icon, [self, to] {
                if (PassBoardPanel* panel = self.get()) panel->TripleEffect(to);
            });
        }
    }
    // Comes last because the flight reads the piece's position and icon.
    piece.Destroy();
}

// --- toasts, flights and effects

void PassBoardPanel::ShowText(engine::Vec3 position, const std::string& text) {
    PassBoardFlights::Toast(*this, position, text);
}

void PassBoardPanel::ItemAnimation(engine::Vec3 position, int count, const std::string& sprite) {
    PassBoardFlights::ToChest(*this, position, std::min(kMaxItemFlights, count), sprite);
}

void PassBoardPanel::MergeItemAnimation(engine::Vec3 position, const std::string& icon, int num,
                                        std::function<void()> call, float interval) {
    PassBoardFlights::MergeToChest(*this, position, icon, std::min(num, kMaxMergeFlights), std::move(call), interval);
}

void PassBoardPanel::TripleEffect(engine::Vec3 position) {
    engine::Node* effect = TakeFromPool(ConfigMgr::TripleEffect);
    if (!effect || !PrefabParent) return;
    effect->SetActive(true);
    effect->SetParent(PrefabParent, false);
    effect->SetLocalPosition(position);
    effect->SetLocalScale({1, 1, 1});
    const auto self = handle<PassBoardPanel>();
    // Both the panel and the effect can vanish within the two seconds, so each is held by a handle
    // and checked.
    const engine::NodeHandle made = effect->handle();
    engine::Tweens::Sequence().AppendInterval(2).AppendCallback([self, made] {
        PassBoardPanel* panel = self.get();
        if (panel && made.get()) panel->GiveToPool(ConfigMgr::TripleEffect, made.get());
    });
}

void PassBoardPanel::ShowGuideRow(int step, const std::function<void(GuideItemConfigs&)>& fill) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || step < 0 || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    // A reference into the shared guide list: what fill writes stays there after the step is
    // shown.
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    if (fill) fill(row);
    mgr->ShowGuidePanel(step, row);
}

// --- rule hooks

bool PassBoardPanel::ProducerReady(const PassPiece& piece) const { return piece.DefaultProducerReady(); }

void PassBoardPanel::OpenBoxedNeighbour(PassPiece& piece) { piece.BoxUnlock(); }

// --- buttons

void PassBoardPanel::OnClickedPickBtn() {
    const PassRecord record = Record();
    if (!record.WelfareTime || *record.WelfareTime < Now())
        OpenPick();
    else
        OpenWelfare();
}

void PassBoardPanel::OnClickedCollectBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Read before closing, so the answer describes the state at the tap. The main board is opened
    // only if it was not already showing.
    const bool boardShowing = mgr && mgr->IsCheckerboardPanelStatus();
    OnClickedCloseBtn();
    if (mgr && !boardShowing) mgr->ShowCheckerboardPanel("");
}

void PassBoardPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void PassBoardPanel::PassInit() {
    const PassRecord record = Record();
    // The record's fields are dereferenced below, so an incomplete record must stop here.
    if (!record.Valid()) return;
    const PassProgress p = PassProgress::Of(PassRows(), *record.New, *record.IsVip, *record.IsSuperVip, *record.Get,
                                             settings_.SecondPaidOffset);
    NodeLookup::Show(PassRed, p.claimable > 0);
    if (p.claimable > 0) NodeLookup::Write(PassProgressCount, p.claimable);
    NodeLookup::Fill(PassProgressIcon, p.fill);
    NodeLookup::Write(PassProgressText, std::to_string(p.have) + "/" + std::to_string(p.need));
}

// Stops the countdown first, so no tick writes to a closing panel. The save follows the board's
// pause step and therefore includes whatever that step records.
void PassBoardPanel::ClosePanel() {
    Countdown::StopOn(*this);
    ClearEffects();
    // Also cancels a pending Collect wait, which would otherwise fire after closing.
    CheckCollect();
    if (CanvasMgr* mgr = canvasMgr())
        for (const std::string& name : settings_.CloseQueueNames) mgr->RemoveBulletBox(name);
    board_.ApplicationPause();
    PlayerDataManager::Save();
    const CanvasMgr* mgr = canvasMgr();
    if (mgr && mgr->IsCheckerboardPanelStatus()) {
        SetBoardEffects(true);
        RefreshOrderCard();
    }
}

// Pooled objects carry their pool's name, so each goes back where it came from.
void PassBoardPanel::ReturnToOwnPools(engine::Node* parent) {
    if (!parent) return;
    // Runs backwards because handing a node to its pool may detach it; with three children,
    // removing 2 leaves 1 and 0 in place.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::Node* made = parent->GetChild(i);
        // A tween left running would keep moving the node after the pool hands it out again.
        engine::Tweens::Kill(made);
        GiveToPool(made->name(), made);
    }
}

void PassBoardPanel::ClearEffects() {
    if (settings_.EffectsBackToOwnPool) {
        ReturnToOwnPools(EffectParent);
        ReturnToOwnPools(PrefabParent);
        ClearExtras();
        return;
    }
    if (EffectParent)
        for (int i = EffectParent->childCount() - 1; i >= 0; --i) {
            engine::Node* effect = EffectParent->GetChild(i);
            engine::Tweens::Kill(effect);
            // In this mode everything under EffectParent goes to the box explosion pool, so a
            // board that puts other effects there needs EffectsBackToOwnPool.
            GiveToPool(ConfigMgr::BoxExplosionPool, effect);
        }
    if (PrefabParent)
        for (int i = PrefabParent->childCount() - 1; i >= 0; --i) {
            engine::Node* made = PrefabParent->GetChild(i);
            engine::Tweens::Kill(made);
            if (settings_.PooledFlightIcons) GiveToPool(ConfigMgr::OrdinaryIcon, made);
            else engine::Node::Destroy(made);
        }
    ClearExtras();
}

}  // namespace game
