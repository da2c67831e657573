/*
 * Runs one board piece from its record. Init takes the record, draws it and places the node; the
 * pointer handlers then either act on the piece through Click or hand a drop to the board.
 * Data.Status gates the pointer, while Data.Count and Data.DTool decide whether the piece can
 * produce, so a change to them needs CheckOutputEffect, or SetPieceDataStatus for the status,
 * before the display agrees. Differences between events are read from Settings(). A piece ends in
 * Destroy, after which its node belongs to the pool.
 */
#include "events/pass_boards/engine/PassPiece.h"

#include <algorithm>
#include <string>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "events/pass_boards/engine/PassPieceCoins.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kBarTime = 2.8f;

}  // namespace

// A copy belongs to another tree: it finds its parts again and shows no effect of the original.
PassPiece::PassPiece(const PassPiece& other) : BoardPiece(other) {}

const PartTable<PassPiece>& PassPiece::Parts() {
    using P = PassPiece;
    using engine::Image;
    // Icon, Crown and Raycast are inherited, so their member pointers have a base class type;
    // naming P explicitly converts them to fit this table. The other parts deduce it.
    static const PartTable<P> table(
        "PassPiece", {ComponentPart<Image, P>("Icon", &P::Icon, PartKind::Image), NodePart("DisableIcon", &P::DisableIcon),
                      ComponentPart<Image>("BoxedIcon", &P::BoxedIcon, PartKind::Image), NodePart<P>("Crown", &P::Crown),
                      NodePart("Progress", &P::Progress),
                      ComponentPart<Image>("Progress/ProgressIcon", &P::ProgressIcon, PartKind::Image),
                      NodePart("Progress/Content", &P::Content), NodePart("Progress/Item", &P::Item),
                      ComponentPart<Image, P>("Raycast", &P::Raycast, PartKind::Image),
                      NodePart("PrefabParent", &P::PrefabParent)});
    return table;
}

void PassPiece::Bind() { Parts().Bind(*this, *node()); }

const PassBoardRow& PassPiece::Settings() const {
    // Stands in until Init sets Script. It is static because the method returns a reference.
    static const PassBoardRow defaults;
    return Script ? Script->settings() : defaults;
}

// The pool makes the pieces before they know their board; the ids follow in Init.
void PassPiece::CreateInit(int index) {
    Bind();
    slot_ = index;
}

engine::Vec3 PassPiece::CellCentre() const { return Script ? Script->Board().IndexChangePosition(Data.Index) : engine::Vec3{}; }

void PassPiece::Init(const PieceData& info, const MergeItemInfoExcelItem& item, PassBoardPanel& script) {
    // Icon doubles as the mark of a bound piece: one made through CreateInit already has its
    // parts, any other binds them here.
    if (!Icon) Bind();
    Script = &script;
    // Script has to be set by now, since Settings() reads the board's row through it.
    UseTweenIds(Settings().MoveTweenIdBase, Settings().IconTweenIdBase, slot_);
    node()->SetSiblingIndex(Settings().InitDrawFirst ? 0 : info.Index);
    ResetDragState();
    effects_.RemoveAll(script);
    MergeInfo = &item;
    CrownInit();
    // The calls below read the record: the output effect needs Count and DTool, the masks need
    // Status, and CellCentre needs Index.
    Data = info;
    CheckOutputEffect();
    SetIcon();
    SetMaskIcon();
    // A tween left from the node's earlier use would go on changing the scale and position set
    // below.
    KillAllTweens();
    SetRaycastEnabled(false);
    NodeLookup::Show(Progress, false);
    PairGuide();
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalPosition(CellCentre());
    // Told last, so the panel sees the piece with its record, icon and place complete.
    script.PieceRefreshed(*this);
}

// --- display

void PassPiece::SetIcon() {
    if (!Icon || !MergeInfo) return;
    FitIcon(Settings().IconFitSize);
    // One chain has a second sprite for a producer whose demands are all met: item 1205 with an
    // empty DTool uses "icon/1205_1". It replaces the sprite after FitIcon and is shown at its
    // native size.
    if (Chain() == Settings().DemandDoneIcon && Data.DTool.empty() && Data.Status == PieceState::Normal) {
        Icon->SetSprite("icon/" + std::to_string(MergeInfo->Id) + "_1");
        Icon->SetNativeSize();
    }
}

void PassPiece::SetMaskIcon() {
    NodeLookup::Show(DisableIcon, Data.Status == PieceState::Disable);
    if (BoxedIcon) {
        // The box picture also covers a piece the panel reports as locked, whatever its own
        // status.
        NodeLookup::Show(BoxedIcon->node(), Data.Status == PieceState::Boxed || (Script && Script->PieceLocked(*this)));
        BoxedIcon->SetNativeSize();
    }
    if (Icon) Icon->SetMaterial(engine::Material::Shared(Data.Status == PieceState::Disable ? "BlackCloud" : "Default"));
}

// Change the status through here rather than in Data alone: the masks, both standing effects and
// the panel all depend on it.
void PassPiece::SetPieceDataStatus(PieceState state) {
    Data.Status = state;
    SetMaskIcon();
    CheckResMaxLevelEffect();
    CheckOutputEffect();
    if (Script) Script->PieceRefreshed(*this);
}

// The panel's answer wins when there is one; the default rule serves a piece without a panel.
bool PassPiece::ProducerReady() const { return Script ? Script->ProducerReady(*this) : DefaultProducerReady(); }

bool PassPiece::DefaultProducerReady() const {
    if (!MergeInfo || MergeInfo->GenerateIds.empty() || Data.Count < 1) return false;
    const PieceFunctionType cate = Category();
    // A Tool produces only at the top of its chain, so level 4 of 6 is not ready even with Count
    // 3. A DTool produces at any level, but only once nothing is demanded.
    return (cate == PieceFunctionType::Tool && MergeInfo->Level >= MergeInfo->MaxLevel) ||
           (cate == PieceFunctionType::DTool && Data.DTool.empty());
}

void PassPiece::CheckOutputEffect() { ProducerReady() ? ShowEffect(Effect::Output) : RemoveEffect(Effect::Output); }

void PassPiece::CheckResMaxLevelEffect() {
    const bool glow = Category() == PieceFunctionType::Res && MergeInfo && MergeInfo->Level >= MergeInfo->MaxLevel;
    glow ? ShowEffect(Effect::ResMaxLevel) : RemoveEffect(Effect::ResMaxLevel);
}

void PassPiece::ShowEffect(Effect kind) {
    if (Script) effects_.Show(*Script, PrefabParent, kind);
}

void PassPiece::RemoveEffect(Effect kind) {
    if (Script) effects_.Remove(*Script, kind);
}

// Reduce and Amplify replace each other, so these two methods never leave both showing.
void PassPiece::ReduceEffect() { RemoveEffect(Effect::Amplify); ShowEffect(Effect::Reduce); }

void PassPiece::AmplifyEffect() { RemoveEffect(Effect::Reduce); ShowEffect(Effect::Amplify); }

void PassPiece::PairGuide() {
    if (Script && Data.ItemId == Settings().PairGuideItem && Data.Status == PieceState::Normal) Script->TwoGuideInit();
}

// --- rules the board asks

bool PassPiece::IsMerge(int itemId) const {
    // The same item merges only below its top level: level 5 of 5 refuses. A Disable piece does
    // pass, so it can be merged onto although IsMove keeps it from being dragged.
    return MergeInfo && itemId == Data.ItemId && MergeInfo->Level < MergeInfo->MaxLevel &&
           Data.Status != PieceState::Boxed && Chain() != Settings().MergeBlockedChain;
}

bool PassPiece::IsMove() const {
    return Data.Status != PieceState::Disable && Data.Status != PieceState::Boxed && Chain() != Settings().MoveBlockedChain;
}

// True means the piece is busy or locked, and the pointer handlers then ignore it.
bool PassPiece::IsOperate() const { return IsGenerate || IsDestroy || (Script && Script->PieceLocked(*this)); }

bool PassPiece::IsInput(int itemId) const {
    const bool taker = Settings().HasDemandInput && Category() == PieceFunctionType::DTool && Data.Status == PieceState::Normal;
    // A board with a FeedItem accepts that single item and does not look at the DTool list.
    if (Settings().FeedItem > 0) return taker && itemId == Settings().FeedItem;
    return taker && std::find(Data.DTool.begin(), Data.DTool.end(), itemId) != Data.DTool.end();
}

// --- demanded items and boxes

void PassPiece::InputBegin(int itemId) {
    if (Settings().FeedItem > 0) {
        // A fed producer starts its outputs again from the first.
        Data.Count = MergeInfo && !MergeInfo->SpawnNum.empty() ? MergeInfo->SpawnNum.front() : 0;
        Data.OutputIndex = 0;
        ShowEffect(Effect::Merge);
        CheckOutputEffect();
        return;
    }
    // One delivery clears one entry, so an item demanded twice must be given twice: {7, 7, 9} fed
    // with 7 becomes {7, 9}.
    const auto it = std::find(Data.DTool.begin(), Data.DTool.end(), itemId);
    if (it != Data.DTool.end()) Data.DTool.erase(it);
    ShowEffect(Effect::Merge);
    CheckOutputEffect();
    const bool ready = Category() == PieceFunctionType::DTool && MergeInfo && !MergeInfo->GenerateIds.empty() &&
                       Data.Count > 0 && Data.DTool.empty() && Data.Status == PieceState::Normal;
    if (ready && Script) Script->ThreeGuideInit(*this);
    // Reached with an empty list, that is, when the last demanded item has gone in.
    if (Data.DTool.empty() && Data.Status != PieceState::Boxed && Script) Script->Board().PieceBoxInit(Data.Index);
    // Has to follow the erase, because the empty list is what selects the finished sprite.
    SetIcon();
    ProgressAnimation();
}

void PassPiece::BoxUnlock() {
    PassBoardPanel::PlaySound("SandBreak");
    // This compares the order of the enumerators: only categories declared after PickBox open as
    // Normal, the rest become Disable. Moving an enumerator changes which boxes open.
    const bool opens =
        !Settings().BoxUnlockAlwaysDisable && static_cast<int>(Category()) > static_cast<int>(PieceFunctionType::PickBox);
    SetPieceDataStatus(opens ? PieceState::Normal : PieceState::Disable);
    MergeAnimation();
    ShowEffect(Effect::BoxExplosion);
}

void PassPiece::CompleteLock(const PieceData* fresh) {
    // A piece that is already open returns here, so a repeated call makes no sound and keeps its
    // record.
    if (Data.Status != PieceState::Disable && Data.Status != PieceState::Boxed) return;
    PassBoardPanel::PlaySound("SandBreak");
    if (fresh) {
        // The fresh record brings its own Index; the piece must keep the cell it stands on.
        const int index = Data.Index;
        Data = *fresh;
        Data.Index = index;
        SetPieceDataStatus(Data.Status);
    }
    SetPieceDataStatus(PieceState::Normal);
    MergeAnimation();
    ShowEffect(Effect::BoxExplosion);
}

void PassPiece::ProgressAnimation() {
    if (!Progress) return;
    // Stops the timer of an earlier call, which would otherwise hide the bar too soon.
    engine::Tweens::Kill(Progress);
    const int inputs = MergeInfo ? static_cast<int>(MergeInfo->Input.size()) : 0;
    const int missing = static_cast<int>(Data.DTool.size());
    if (inputs == 0 || Data.Status != PieceState::Normal || missing == 0) {
        NodeLookup::Show(Progress, false);
        return;
    }
    NodeLookup::Show(Progress, true);
    // With 4 inputs and 1 still missing the bar is filled to 3 / 4 = 0.75.
    NodeLookup::Fill(ProgressIcon, static_cast<float>(inputs - missing) / static_cast<float>(inputs));
    NodeLookup::Show(Content, inputs >= 2);
    if (inputs >= 2 && Content && Item) {
        // One mark stands between each two inputs, and marks made earlier are used again. Along a
        // width of 100 centred on 0, 4 inputs give 3 marks at -25, 0 and 25.
        const int marks = inputs - 1;
        while (static_cast<int>(Content->childCount()) < marks) {
            engine::Node* mark = engine::Node::Instantiate(*Item, Content);
            mark->SetActive(true);
        }
        for (int j = 1; j <= marks; ++j)
            Content->GetChild(j - 1)->SetLocalPosition({100.0f / static_cast<float>(marks + 1) * j - 50, 0, 0});
    }
    engine::Node* bar = Progress;
    // The target is the bar itself, which lets the Kill above find this sequence on the next call.
    engine::Tweens::Sequence().AppendInterval(kBarTime).AppendCallback([bar] { bar->SetActive(false); }).SetTarget(bar);
}

// --- taps

void PassPiece::ScaleAnimation() { IconBounce(Settings().TapBounce); }

void PassPiece::Click() {
    if (Data.Status != PieceState::Normal || !Script) return;
    ScaleAnimation();
    // The panel sees the tap first; when it returns true, the actions below are skipped.
    if (Script->PieceTapped(*this)) return;
    switch (Category()) {
        case PieceFunctionType::Tool: ToolOutput(); break;
        case PieceFunctionType::Res: CollectCoin(); break;
        case PieceFunctionType::DTool:
            if (Data.DTool.empty()) {
                ToolOutput();
                break;
            }
            // Items are still missing: show how far the producer is and point out the first one on
            // the list.
            ProgressAnimation();
            Script->ShowDemand(node()->position(), Data.DTool.front());
            break;
        default: break;
    }
}

void PassPiece::ToolOutput() {
    if (!ProducerReady()) return;
    // A full board only shows a message. Count and OutputIndex stay as they are, so the output is
    // not lost.
    if (!Script->Board().IsCreatePiece()) {
        const engine::Vec3 at = Script->PopParent ? Script->PopParent->InverseTransformPoint(node()->position()) : engine::Vec3{};
        Script->ShowText(at, Script->LanguageText(Settings().BoardFullRow));
        return;
    }
    const auto& ids = MergeInfo->GenerateIds;
    PieceData record;
    // Outputs are taken in turn and wrap round: with 3 ids, OutputIndex 4 gives ids[1].
    record.ItemId = ids[static_cast<size_t>(Data.OutputIndex) % ids.size()];
    Script->FillRecord(record);
    Script->Board().CreatePiece(record, Data.Index, true, {}, false);
    // Comes last because spending the final output may destroy this piece.
    OutputArticle();
}

void PassPiece::OutputArticle() {
    --Data.Count;
    ++Data.OutputIndex;
    if (Data.Count >= 1) return;
    // A spent producer of this chain stays and demands its whole Input again, with Count set for
    // one full round of outputs. For 3 GenerateIds that is Count 3 from index 0. This branch saves
    // at once.
    if (Category() == PieceFunctionType::DTool && Chain() == Settings().RearmChain) {
        Data.DTool = MergeInfo->Input;
        Data.Count = static_cast<int>(MergeInfo->GenerateIds.size());
        Data.OutputIndex = 0;
        SetIcon();
        CheckOutputEffect();
        CheckResMaxLevelEffect();
        Script->Board().ApplicationPause();
        PlayerDataManager::Save();
        return;
    }
    // On boards with this setting, a spent producer that has a CD stays on its cell; only its
    // output effect is brought up to date.
    if (Settings().ProducersWithCdStay && MergeInfo && !MergeInfo->CD.empty()) return CheckOutputEffect();
    LeaveBoard();
}

void PassPiece::LeaveBoard() {
    PassBoardPanel* script = Script;
    // The board has to let go of the cell before Destroy gives the node to the pool, or its map
    // would still point at a piece that can be handed out again. Index -1 clears the selection.
    script->Board().DeleteIndex(Data.Index);
    script->Board().SetChooseIndex(-1);
    Destroy();
}

void PassPiece::CollectCoin() {
    // Paid first, while the piece still stands on its cell, because the icons start from the
    // node's position.
    PassPieceCoins::Collect(*this);
    RemoveEffect(Effect::ResMaxLevel);
    LeaveBoard();
}

// --- moves

void PassPiece::MoveEnded() {
    if (Script && Script->Board().SetClick(Data.Index)) Script->Board().ChoooseAnimation(Data.Index);
}

void PassPiece::OutputAnimation(engine::Vec3 start, bool fixedTimes) { FlyIn(start, fixedTimes ? 0.4f : 0, fixedTimes ? 0.6f : 0.4f); }

void PassPiece::FlightMidway() {
    ShowEffect(Effect::ToGround);
    GenerateFinish();
}

void PassPiece::OutputAnimationFinish() {
    // The flight's tweens stop before the exact cell and scale are set, so none can move the piece
    // off them.
    KillAllTweens();
    node()->SetLocalPosition(CellCentre());
    node()->SetLocalScale({1, 1, 1});
    GenerateFinish();
    if (Script && MergeInfo) Script->ChainProgress(node()->position(), MergeInfo->Icon, MergeInfo->Level, MergeInfo->MergeType);
}

void PassPiece::GenerateFinish() {
    // Read before the base call, so a change made there cannot hide the landing from the panel.
    const bool landing = IsGenerate;
    BoardPiece::GenerateFinish();
    if (landing && Script) Script->PieceLanded(*this);
}

void PassPiece::Destroy() {
    // Set first and still readable after the node is pooled; OnPointerUp relies on it.
    IsDestroy = true;
    PutAway();
    if (!Script) return;
    // Effects go back to their own pools before the node does, otherwise they would travel with it
    // to its next use.
    effects_.RemoveAll(*Script);
    Script->GiveToPool(Settings().BoardPiecePool, node());
}

void PassPiece::ItemUpdate() { FollowDrag(); }

// --- pointer

void PassPiece::OnPointerDown(engine::PointerEvent&) {
    if (IsOperate() || Data.Status != PieceState::Normal || !Script) return;
    Grab();
    PassBoard& board = Script->Board();
    // The answer is kept until the release, where it decides whether the tap acts or only selects.
    IsClick = board.SetClick(Data.Index);
    board.SetChooseIndex(Data.Index);
    board.SetChooseStatus(true);
    Script->TouchStart();
    NodeLookup::Show(Progress, false);
    // Nothing shows while the piece is held; OnPointerUp brings back the standing effects.
    effects_.RemoveAll(*Script);
    node()->SetAsLastSibling();
}

void PassPiece::OnBeginDrag(engine::PointerEvent& e) {
    if (IsOperate() || Data.Status != PieceState::Normal || !Script || !Script->PieceDraggable(*this)) return;
    IsDrag = true;
    IsUpdate = true;
    Script->Board().SetChooseStatus(false);
    TargetPosition = Script->Board().BackPiecePosition(e.position);
}

void PassPiece::OnDrag(engine::PointerEvent& e) {
    // IsDrag stays false when OnBeginDrag refused the piece, so its later moves are ignored here.
    if (IsOperate() || Data.Status != PieceState::Normal || !Script || !IsDrag) return;
    TargetPosition = Script->Board().BackPiecePosition(e.position);
    // The last argument is true while dragging, to mark the candidate cell; OnPointerUp passes
    // false for the drop itself.
    MarkCandidate(Script->Board().PositionCheckPiece(*this, TargetPosition, true));
}

void PassPiece::ShowCandidate(int cell, bool on) {
    if (Script) on ? Script->Board().PlayReduceEffect(cell) : Script->Board().RemoveReduceEffect(cell);
}

void PassPiece::OnPointerUp(engine::PointerEvent& e) {
    if (IsOperate() || Data.Status != PieceState::Normal || !Script) return;
    IsUpdate = false;
    // No cell is a candidate any longer, so the highlight goes before the drop is handled.
    MarkCandidate(-1);
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->CloseGuidePanel();
    PassBoard& board = Script->Board();
    if (IsDrag) {
        IsDrag = false;
        TargetPosition = board.BackPiecePosition(e.position);
        board.PositionCheckPiece(*this, TargetPosition, false);
    } else {
        // With this setting a producer that still lacks items reacts to the first tap, without
        // having been selected before.
        const bool demands = Settings().FirstTapDemand && Category() == PieceFunctionType::DTool && !Data.DTool.empty();
        if (IsClick || demands) Click();
        board.ChoooseAnimation(Data.Index);
    }
    Script->TouchEnd(*this);
    if (IsDestroy) return;  // merged away, fed, collected or spent
    CheckOutputEffect();
    CheckResMaxLevelEffect();
    Script->PieceRefreshed(*this);
}

}  // namespace game
