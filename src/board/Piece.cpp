/*
 * Runs one piece on the main board: its look for a status, its merge, its output, its timers and
 * the player's press and drag. Init fits a node to a given PieceData and table row, and Destroy
 * hands it to the pool. Data and MergeInfo are the shared state: a change of item sets both and
 * then calls SetPieceDataStatus, which switches the child nodes and ends in
 * RefreshPersistentEffects. Merging goes through MergeBegin, the frame step through ItemUpdate,
 * and a press through OnPointerDown, the drag handlers and OnPointerUp in that order.
 */
#include "board/Piece.h"

#include <algorithm>
#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardInfoBar.h"
#include "board/CheckerboardPanel.h"
#include "board/PieceTimer.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/RewardSlotRow.h"

namespace game {
namespace {

constexpr int kMaxMergeSound = 10;
// Merges up to this level earn the collection events no progress; above it, a point a level.
constexpr int kProgressFreeLevels = 3;

}  // namespace

// A copy belongs to another tree: its scene references are found again and it shows no
// effect of the original.
Piece::Piece(const Piece& other) : BoardPiece(other) { Data = other.Data; }

const PartTable<Piece>& Piece::Parts() {
    using P = Piece;
    using engine::Image;
    static const PartTable<P> table(
        "Piece", {ComponentPart<Image, P>("Icon", &P::Icon, PartKind::Image), ComponentPart<Image>("BoxIcon", &P::BoxIcon, PartKind::Image),
                  NodePart("Cloud", &P::Cloud), ComponentPart<Image, P>("Raycast", &P::Raycast, PartKind::Image),
                  NodePart("Red", &P::Red), NodePart("Green", &P::Green), NodePart("Blue", &P::Blue), NodePart<P>("Crown", &P::Crown),
                  NodePart("Clock", &P::Clock), NodePart("Tip", &P::Tip), NodePart("Bat", &P::Bat),
                  NodePart("AliceEnergy", &P::AliceEnergy), ComponentPart<Image>("Clock/ClockIcon", &P::ClockIcon, PartKind::Image),
                  NodePart("Bubble", &P::Bubble), NodePart("prefabParent", &P::prefabParent)});
    return table;
}

void Piece::Bind() { Parts().Bind(*this, *node()); }

void Piece::CreateInit(int count) {
    Bind();
    UseTweenIds(ConfigMgr::PieceAnimationId, ConfigMgr::PieceIconAnimationId, count);
}

// The node may come from the pool, so tweens and effects of its last use are ended first; the
// tween ids are ensured before tweens are killed. MergeInfo and Data are set before
// SetPieceDataStatus because the effects it refreshes are read from them, and before CellCentre,
// which needs the cell.
void Piece::Init(const PieceData& info, const MergeItemInfoExcelItem& item) {
    Bind();
    node()->SetAsFirstSibling();
    EnsureTweenIds();
    KillAllTweens();
    RemoveAllEffects();
    node()->SetLocalScale({1, 1, 1});
    MergeInfo = &item;
    Data = info;
    NodeLookup::Show(Red, false);
    NodeLookup::Show(Blue, false);
    NodeLookup::Show(Green, false);
    CrownInit();
    SetPieceDataStatus(info.Status);
    ResetDragState();
    node()->SetLocalPosition(CellCentre());
    SetIcon();
    SetBoxIcon();
    SetRaycastEnabled(false);
}

void Piece::SetIcon() {
    FitIcon(100);
    // The level reads on its badge: the picture's own pip is a few pixels high on a cell.
    if (Icon) RewardSlotRow::ShowLevel(Icon->node()->Find("level"), MergeInfo);
}

void Piece::SetBoxIcon() {
    if (!BoxIcon) return;
    BoxIcon->SetSprite("icon/piece_box_" + std::to_string(Data.BoxIndex));
    BoxIcon->SetNativeSize();
    BoxIcon->node()->SetLocalScale(Iscale);
}

void Piece::Destroy() {
    // A pooled node stays alive, so holders of a pointer or handle tell a discarded piece by this
    // flag.
    IsDestroy = true;
    RemoveAllEffects();
    PutAway();
    if (board_) board_->GiveToPool(ConfigMgr::PiecePool, node());
}

// The overlays follow the status, so writing Data.Status directly would leave the old one up.
// Data.Count has to be set before the call, since the output effect refreshed at the end depends
// on it.
void Piece::SetPieceDataStatus(PieceState type) {
    Data.Status = type;
    if (Icon) {
        NodeLookup::Show(Icon->node(), type != PieceState::Boxed);
        Icon->SetMaterial(engine::Material::Shared(type == PieceState::Disable ? "BlackCloud" : "Default"));
    }
    if (BoxIcon) NodeLookup::Show(BoxIcon->node(), type == PieceState::Boxed);
    NodeLookup::Show(Cloud, type == PieceState::Disable);
    NodeLookup::Show(Clock, type == PieceState::Burial);
    NodeLookup::Show(Bubble, type == PieceState::Bubble);
    NodeLookup::Show(Tip, type == PieceState::Unlock && Category() == PieceFunctionType::Box);
    NodeLookup::Show(Bat, false);  // shown only while its event runs, which sets it itself
    NodeLookup::Show(AliceEnergy, false);
    RefreshPersistentEffects();
}

void Piece::HideActivityEnergy() {
    Data.IsAliceEnergy = false;
    NodeLookup::Show(AliceEnergy, false);
}

// `value` is a length of time, or -1 to stop the timer. Time holds the end and TargetTime the full
// length: at Now() 1000 a value of 120 stores 1120 and 120.
void Piece::SetPieceDataTime(int value) {
    if (value == -1) {
        Data.Time = -1;
        Data.TargetTime = 0;
        return;
    }
    Data.Time = CheckerboardPanel::Now() + value;
    Data.TargetTime = value;
}

engine::Vec3 Piece::CellCentre() const { return CheckerboardPanel::IndexChangePosition(Data.Index); }

// --- effects

void Piece::ShowEffect(Effect slot) { effects_.Show(*this, slot); }
void Piece::RemoveEffect(Effect slot) { effects_.Remove(*this, slot); }
void Piece::RemoveAllEffects() { effects_.RemoveAll(*this); }

void Piece::AmplifyEffect() { RemoveEffect(Effect::Reduce); ShowEffect(Effect::Amplify); }

void Piece::ReduceEffect() { RemoveEffect(Effect::Amplify); ShowEffect(Effect::Reduce); }

void Piece::RefreshPersistentEffects() {
    if (!MergeInfo) return;
    const PieceFunctionType cate = Category();
    // Output shows while the piece has something to give: a producing category, Normal status and
    // a Count above 0. The lines below either show or remove their effect, so the method can be
    // called again after a change without knowing the old state.
    const bool output = cate != PieceFunctionType::Normal && cate != PieceFunctionType::Res &&
                        Data.Status == PieceState::Normal && Data.Count > 0;
    output ? ShowEffect(Effect::Output) : RemoveEffect(Effect::Output);
    output && cate == PieceFunctionType::Tool ? ShowEffect(Effect::Lightning) : RemoveEffect(Effect::Lightning);
    cate == PieceFunctionType::Res && MergeInfo->Level >= MergeInfo->MaxLevel ? ShowEffect(Effect::ResMaxLevel)
                                                                             : RemoveEffect(Effect::ResMaxLevel);
    Data.ItemId == 155 ? ShowEffect(Effect::Infinite) : RemoveEffect(Effect::Infinite);
    Player().IsUnlimited && MergeInfo->Double == 1 ? ShowEffect(Effect::Unlimited) : RemoveEffect(Effect::Unlimited);
}

// --- merging

bool Piece::IsMerge(int itemId) const {
    if (!MergeInfo || Data.Status == PieceState::Bubble || Data.Status == PieceState::Boxed) return false;
    if (itemId != Data.ItemId || MergeInfo->Level >= MergeInfo->MaxLevel) return false;
    if (Category() != PieceFunctionType::Box) return true;
    // A box merges only while full: with SpawnNum[0] at 10, a Count of 9 refuses. Without SpawnNum
    // there is no full count to compare with and the box does not merge.
    return !MergeInfo->SpawnNum.empty() && Data.Count >= MergeInfo->SpawnNum[0];
}

void Piece::MergeBegin() {
    if (board_) {
        board_->SetChooseIndex(Data.Index);
        board_->ChoooseAnimation(Data.Index);
    }
    // Raises Data and MergeInfo before the drop check, so the chances and the bubble's item are
    // those of the new level.
    MergeHigher();
    MergeAnimation();
    MergeCheckCoinAndBubble();
}

void Piece::MergeHigher() {
    const MergeItemInfoExcelItem* next = board_ ? board_->Row(MergeInfo->MergeType, MergeInfo->Level + 1) : nullptr;
    if (!next) {
        engine::Log::Error("Piece: item ", Data.ItemId, " has no next level; the merge leaves it unchanged");
        return;
    }
    // Only Count, Status and Time are taken from the fresh data; the cell and the box picture
    // index stay as they are.
    const PieceData initial = UtilTools::getInstance().PieceDataOutputAndStatus(*next);
    // Sounds are numbered from the first merge: level 2 plays Mergelv1, level 11 and above
    // Mergelv10.
    CheckerboardPanel::PlaySound("Mergelv" + std::to_string(std::min(next->Level - 1, kMaxMergeSound)));
    Data.ItemId = next->Id;
    MergeInfo = next;
    CrownInit();
    Data.Count = initial.Count;
    SetPieceDataStatus(initial.Status);
    SetPieceDataTime(initial.Time);
    SetIcon();
    RefreshPersistentEffects();
    UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(next->MergeType), next->Level);
    if (next->Level > kProgressFreeLevels) UtilTools::getInstance().eventFeeds.CollectionProgress(next->Level - kProgressFreeLevels, node()->position());
    Data.Additional = AdditionalType::None;
    Data.IsAliceEnergy = false;
    if (next->Level >= ConfigMgr::UpLevelPlayMergeEffect) ShowEffect(Effect::Merge);
    if (board_) {
        board_->UpdateBtnInit(Data.Index);
        if (board_->hooks.levelUpEvents) board_->hooks.levelUpEvents(*this);
    }
}

void Piece::MergeCheckCoinAndBubble() {
    if (!board_ || Player().Level < ConfigMgr::ShowNoviceGift) return;
    const int now = CheckerboardPanel::Now();
    // Rolls for one extra item. The random number is drawn first whatever the other tests say, so
    // a call uses one draw even when nothing can drop. IsCreatePiece is asked anew per call,
    // because an earlier drop may have filled the last free cell. A chance of 0.2 drops at 0.15
    // and not at 0.2.
    auto drop = [this](float chance, int itemId, const char* sound, bool allowed, const auto& shape) {
        const float r = engine::Random::Value();
        if (!(chance > 0 && r < chance && allowed && board_->IsCreatePiece())) return;
        PieceData info;
        info.ItemId = itemId;
        shape(info);
        CheckerboardPanel::PlaySound(sound);
        board_->CreatePiece(info, Data.Index, true, false, -1);
    };
    const auto plain = [](PieceData&) {};
    const auto allowed = [this](int id) { return board_->hooks.eventDropAllowed && board_->hooks.eventDropAllowed(id); };
    drop(MergeInfo->BubbleRandom, Data.ItemId, "MergeBubbleSpawn", true, [now](PieceData& info) {
        info.Status = PieceState::Bubble;
        info.Time = now + ConfigMgr::PieceBubbleUnlock;
        info.TargetTime = ConfigMgr::PieceBubbleUnlock;
    });
    drop(MergeInfo->CoinRandom, 100, "MergeCollectCoins", true, plain);
    CheckFeierPassCoin();
    drop(MergeInfo->ItemRandom, 148, "MergeCollectCoins", allowed(148), plain);
}

// A pass item may drop; the very first one gets the guide step that points at it.
void Piece::CheckFeierPassCoin() {
    constexpr int kPassItem = 135;
    constexpr int kFirstDropGuide = 20;
    // Uses the same chance as item 148 but a draw of its own, so a merge can give both. board_ is
    // not tested here: MergeCheckCoinAndBubble has done so.
    const float r = engine::Random::Value();
    const auto& allowed = board_->hooks.eventDropAllowed;
    if (!(MergeInfo->ItemRandom > 0 && r < MergeInfo->ItemRandom && allowed && allowed(kPassItem) && board_->IsCreatePiece()))
        return;
    PieceData info;
    info.ItemId = kPassItem;
    CheckerboardPanel::PlaySound("MergeCollectCoins");
    Piece* made = board_->CreatePiece(info, Data.Index, true, false, -1);
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = board_->canvasMgr();
    // The guide entry is read at index 20, so the list needs at least 21. The flag is cleared only
    // after these tests, so a first drop that could not be guided leaves the step for a later one.
    if (!made || !flags.firstFeierCoin || !mgr || mgr->GuideData.List.size() <= kFirstDropGuide) return;
    flags.firstFeierCoin = false;
    GuideItemConfigs& row = mgr->GuideData.List[kFirstDropGuide];
    row.PointAt(*made->node(), mgr->PanelParent ? *mgr->PanelParent : *mgr->node());
    mgr->ShowGuidePanel(kFirstDropGuide, row);
}

// --- producers

void Piece::CheckAutoOutput() {
    // Time below 0 means no cooldown runs; during one, Count is already refilled and would not
    // hold the output back by itself.
    if (Category() == PieceFunctionType::AutoTool && Data.Time < 0 && Data.Count > 0) AutoOutputArticle();
}

void Piece::AutoOutputArticle() {
    if (!board_) return;
    int placed = 0;
    // Places as many as there are free neighbour cells. With Count 5 and two free cells, two are
    // made and 3 stay in Count, and no cooldown starts until the rest is out.
    while (placed < Data.Count) {
        const int cell = BackAutoOutputIndex();
        if (cell < 0 || !board_->IsCreatePiece()) break;
        const int k = UtilTools::WeightCalculation(MergeInfo->GenerateProb);
        const MergeItemInfoExcelItem* out =
            k >= 0 && k < static_cast<int>(MergeInfo->GenerateIds.size()) ? board_->Row(MergeInfo->GenerateIds[k]) : nullptr;
        if (!out) {
            engine::Log::Error("Piece: automatic producer ", Data.ItemId, " has no output row; it stops");
            break;
        }
        board_->CreatePiece(UtilTools::getInstance().PieceDataOutputAndStatus(*out), Data.Index, true, false, cell);
        ++placed;
    }
    Data.Count -= placed;
    if (Data.Count >= 1 || MergeInfo->CD.empty() || MergeInfo->SpawnNum.empty()) return;
    // CD[0] times 60 is the cooldown, so 30 gives 1800. Count is refilled at once for the time
    // after it, and the status comes last since it refreshes the effects from the new Count.
    SetPieceDataTime(MergeInfo->CD[0] * 60);
    Data.Count = MergeInfo->SpawnNum[0];
    SetPieceDataStatus(PieceState::Burial);
    CheckerboardPanel::PlaySound("ProducerCD");
    board_->UpdateBtnInit(Data.Index);
}

int Piece::BackAutoOutputIndex() const {
    // Cells are numbered row by row: with 7 columns, index 16 would be column 2 of row 2, both
    // counted from 0.
    const int c = Data.Index % CheckerboardPanel::kColumns;
    const int r = Data.Index / CheckerboardPanel::kColumns;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            const int col = c + dc;
            const int row = r + dr;
            // Column and row are tested apart; on the bare index, the right neighbour of the last
            // column would be the first cell of the next row.
            if ((dc == 0 && dr == 0) || col < 0 || col >= CheckerboardPanel::kColumns || row < 0 ||
                row >= CheckerboardPanel::kRows)
                continue;
            const int cell = col + CheckerboardPanel::kColumns * row;
            if (!board_->GetIndexEmpty(cell)) return cell;
        }
    return -1;
}

void Piece::UpdateOutputCount(int time) {
    const PieceFunctionType cate = Category();
    if ((cate != PieceFunctionType::Tool && cate != PieceFunctionType::DTool) || Data.Status != PieceState::Normal ||
        MergeInfo->GenerateIds.empty() || MergeInfo->CD.empty() || MergeInfo->SpawnNum.empty())
        return;
    const auto& spawn = MergeInfo->SpawnNum;
    const int cap = spawn.size() >= 2 ? spawn[1] : spawn[0];
    if (Data.Count >= cap) {
        // While the piece is full the clock is moved along, so that no credit builds up for later.
        Data.OutputTime = time;
        return;
    }
    if (time < Data.OutputTime + ConfigMgr::PieceOutputTime) return;
    const int n = (time - Data.OutputTime) / ConfigMgr::PieceOutputTime;
    Data.Count = std::min(cap, Data.Count + n);
    // Advances by whole intervals and not to `time`, which keeps the remainder: with an interval
    // of 120 and 300 elapsed, 2 are added, the clock moves 240 and 60 count towards the next.
    Data.OutputTime += n * ConfigMgr::PieceOutputTime;
    RefreshPersistentEffects();
}

// --- per frame

void Piece::ItemUpdate(int time, const std::vector<int>& list) {
    TimerStep(time);
    // Every frame for every piece: the mark changes seldom, so only a change reaches the node.
    const bool asked = Data.Status == PieceState::Normal && std::find(list.begin(), list.end(), Data.ItemId) != list.end();
    if (Green && Green->activeSelf() != asked) Green->SetActive(asked);
    const bool unlimited = Player().IsUnlimited && MergeInfo && MergeInfo->Double == 1;
    // IsUnlimited belongs to the player and can change with no event on the piece, so it is
    // compared here and the effect is started or ended only on a difference.
    if (unlimited != HasEffect(Effect::Unlimited)) unlimited ? ShowEffect(Effect::Unlimited) : RemoveEffect(Effect::Unlimited);
    FollowDrag();
}

void Piece::TimerStep(int time) { PieceTimer::UpdateStatus(*this, time); }

void Piece::ChangeItem(const MergeItemInfoExcelItem& row) {
    const PieceData initial = UtilTools::getInstance().PieceDataOutputAndStatus(row);
    // The cell is the one thing kept; the rest of Data, the box index included, is the new item's.
    const int cell = Data.Index;
    Data = initial;
    Data.Index = cell;
    MergeInfo = &row;
    CrownInit();
    SetPieceDataStatus(initial.Status);
    SetIcon();
    SetBoxIcon();
}

void Piece::StopAnimation() {
    KillMoveTweens();
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalPosition(CellCentre());
}

// --- animations

void Piece::OutputAnimation(engine::Vec3 p1) { FlyIn(p1, 0, 0.4f); }

// A Normal piece is finished before it has landed; FlightLanded calls GenerateFinish again, so
// that has to stand a second call.
void Piece::FlightMidway() {
    ShowEffect(Effect::ToGround);
    if (Data.Status == PieceState::Normal) GenerateFinish();
    CheckAutoOutput();
}

void Piece::FlightLanded() {
    node()->SetLocalPosition(CellCentre());
    GenerateFinish();
    if (Data.Status == PieceState::Bubble) BubbleBob();
}

void Piece::MoveEnded() {
    if (board_ && board_->SetClick(Data.Index)) board_->ChoooseAnimation(Data.Index);
    if (Data.Status == PieceState::Bubble) BubbleBob();
}

void Piece::Revert(bool state) {
    KillAllTweens();
    if (Icon) {
        Icon->node()->SetLocalScale(Iscale);
        Icon->node()->SetLocalPosition({});
    }
    if (state) node()->SetLocalPosition(CellCentre());
}

// Nudges the icon by (ix, iy) and back, 0.4 s each way, without end; the loop runs until its id is
// killed, as RevretAnimation does.
void Piece::AutoAnimation(float ix, float iy) {
    if (!Icon) return;
    engine::Node* icon = Icon->node();
    icon->SetLocalPosition({});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(icon, {ix, iy, 0}, 0.4f))
        .Join(engine::Tweens::Scale(icon, Iscale * 1.05f, 0.4f))
        .Append(engine::Tweens::LocalMove(icon, {}, 0.4f))
        .Join(engine::Tweens::Scale(icon, Iscale, 0.4f))
        .SetLoops(-1)
        .SetId(AnimationIconId);
}

void Piece::RevretAnimation() {
    if (!Icon) return;
    // The endless loop must go first, or it would pull against the two tweens that take the icon
    // home.
    engine::Tweens::Kill(AnimationIconId);
    engine::Tweens::LocalMove(Icon->node(), {}, 0.2f).SetId(AnimationIconId);
    engine::Tweens::Scale(Icon->node(), Iscale, 0.2f).SetId(AnimationIconId);
}

void Piece::SetIconOpacity(bool isOpacity) {
    if (Icon) Icon->SetColor({1, 1, 1, isOpacity ? 0.5f : 1.0f});
}

// --- pointer

void Piece::OnPointerDown(engine::PointerEvent&) {
    if (IsOperate() || Data.Status == PieceState::Boxed || !board_) return;
    Grab();
    // Asked before SetChooseIndex moves the choice, so the answer is about the cell chosen before
    // this press. OnPointerUp runs the tap actions only when it was true.
    IsClick = board_->SetClick(Data.Index);
    board_->SetChooseIndex(Data.Index);
    board_->SetChooseStatus(true);
    board_->PieceBeginDrag(Data.Index);
    // Taken off for the press; both ways out of OnPointerUp put the lasting ones back.
    RemoveAllEffects();
    node()->SetAsLastSibling();
}

void Piece::OnBeginDrag(engine::PointerEvent& e) {
    if (IsOperate() || !IsMove() || !board_) return;
    IsDrag = true;
    IsUpdate = true;
    board_->SetChooseStatus(false);
    TargetPosition = board_->BackPiecePosition(e.position);
}

void Piece::OnDrag(engine::PointerEvent& e) {
    if (IsOperate() || !IsMove() || !IsDrag || !board_) return;
    TargetPosition = board_->BackPiecePosition(e.position);
    MarkCandidate(board_->PositionCheckCandidate(*this, TargetPosition));
}

void Piece::ShowCandidate(int cell, bool on) { on ? board_->PlayReduceEffect(cell) : board_->RemoveReduceEffect(cell); }

void Piece::OnPointerUp(engine::PointerEvent& e) {
    if (IsOperate() || Data.Status == PieceState::Boxed || !board_) return;
    IsUpdate = false;
    board_->PieceEndDrag();
    board_->RemoveDecomposeAndUpgradationEffect();
    board_->RemoveReduceEffect(DragMergeIndex);
    DragMergeIndex = -1;
    CheckerboardPanel* board = board_;
    if (IsDrag) {
        IsDrag = false;
        TargetPosition = board->BackPiecePosition(e.position);
        RefreshPersistentEffects();
        // The drop comes last and is followed by a return, because it may change this piece; the
        // drag flag and the effects are settled before it.
        board->PositionCheckPiece(*this, TargetPosition);
        return;
    }
    if (IsClick && Data.Status == PieceState::Normal) TapAnimation();
    if (IsClick && Data.Status == PieceState::Disable)
        board->ShowCheckerboardText(node()->localPosition(), CheckerboardPanelTextType::Lock, 0);
    else if (CheckerboardInfoBar* bar = IsClick ? CheckerboardInfoBar::Of(*board) : nullptr)
        bar->tapAction().Tap(*this);
    if (BoardGuide* guide = BoardGuide::Of(*board)) guide->TapGuide(*this);
    board->ChoooseAnimation(Data.Index);
    RefreshPersistentEffects();
}

}  // namespace game
