/*
 * Runs the dig-down board on top of PassBoardPanel: it supplies the board's settings and record,
 * draws bricks and counters, and decides what a tap does. Taps go through PieceTapped to digging,
 * gem collection or output, and goods without a free cell wait in the piece's DTool list. Counters
 * are redrawn from the player's record, not kept as separate totals. An idle count driven by
 * EverySecond makes diggable pieces glow, and Rervet starts it again. Opening and closing must
 * stay paired, since ClearExtras and OnClickedCloseBtn undo what opening and running animations
 * leave behind.
 */
#include "events/archaeology/ArchaeologyPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PassTrack.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/common/TreasureHammera.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using R = ArchaeologyRules;

// The shovel icon's resting scale. Interrupted bounces are reset to it, so they cannot leave the
// icon enlarged.
constexpr float kIconScale = 0.75f;

// Both tests must hold: a Res piece of chain 84 is a gem, while one of chain 85 is not.
bool IsGem(const PassPiece& piece) {
    const int chain = piece.Chain();
    return piece.Category() == PieceFunctionType::Res && chain >= 82 && chain <= 84;
}

bool IsRemainsBox(const PassPiece& piece) { return piece.Chain() == R::kRemainsBox; }

// The town's figures rest while the board covers them.
void SceneRoles(bool on) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(on);
}

}  // namespace


// Runs as the argument of the base constructor, before this class's own members are initialised,
// so it may rely on constants but not on panel state.
PassBoardRow ArchaeologyPanel::Settings() {
    PassBoardRow s;
    s.Activity = R::kActivity;
    s.Grid(R::kColumns, R::kRows, {-250, 350, 0});
    s.ChestAnchorCell = R::kChestCell;
    s.BoardPiecePool = ConfigMgr::ArchaeologyPiecePool;
    s.PoolPrefill = 60;  // the most pieces a depth step holds
    s.SelectionTweenId = ConfigMgr::ArchaeologyAnimationId;
    s.ChestTweenId = ConfigMgr::ArchaeologyChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::ArchaeologyPieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::ArchaeologyPieceIconAnimationId;
    // Bricks are fixed in place: their chain is barred from merging and moving here, and
    // PieceDraggable refuses to drag them.
    s.MergeBlockedChain = kBrickChain;
    s.MoveBlockedChain = kBrickChain;
    s.FirstTapDemand = false;
    s.RearmChain = -1;
    s.MergeBonusChains = {};
    s.DemandDoneIcon = -1;
    s.PairGuideItem = -1;
    s.PendingInDTool = true;
    s.FeedItem = R::kChestFeed;
    s.PlainSwap = true;
    s.ProducersWithCdStay = true;
    s.TitleRow = 576;
    s.DescRows[0] = 578;
    s.DescRows[1] = 0;
    s.CollectRow = 0;
    s.CloseQueueNames = {"ArchaeologyStartPanel", kPanel};
    s.PooledFlightIcons = true;
    return s;
}

ArchaeologyPanel::ArchaeologyPanel() : PassBoardPanel(Settings()) {}

const PartTable<ArchaeologyPanel>& ArchaeologyPanel::Parts() {
    using P = ArchaeologyPanel;
    using engine::Text;
    // Parts are bound by their path below the panel's node, so renaming or moving a node in the
    // layout means changing its path here. One table serves every instance.
    static const PartTable<P> table(
        "ArchaeologyPanel",
        {ComponentPart<Text>("bg/DepthText", &P::DepthText, PartKind::Text),
         ComponentPart<Text>("bg/CountBtn/CountText", &P::CountText, PartKind::Text), NodePart("bg/CountBtn/Icon", &P::Icon),
         NodePart("bg/ProgressBtn/ProgressIcon", &P::ProgressIcon),
         ComponentPart<Text>("bg/ProgressBtn/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Text>("bg/ProgressBtn/PointText", &P::PointText, PartKind::Text),
         NodePart("bg/ProgressBtn/ProgressTop", &P::ProgressTop), NodePart("bg/ProgressBtn/Box", &P::Box),
         NodePart("bg/PickBtn/PickIcon", &P::PickIcon), NodePart("bg/PickBtn/WelfareIcon", &P::WelfareIcon),
         NodePart("bg/HammeraParent", &P::HammeraParent), ButtonPart("bg/InfoBtn", &P::OnClickedInfoBtn),
         ButtonPart("bg/ProgressBtn", &P::OnClcikedProgressBtn)});
    return table;
}

// The method is const, yet it returns a mutable reference: changes made through it go straight to
// the player's record.
ArchaeologyData& ArchaeologyPanel::Data() const { return RecordOf(Player().ArchaeologyData); }

const ArchaeologyConfigs& ArchaeologyPanel::Configs() const {
    return configs_ ? *configs_ : ArchaeologyConfigs::Shipped();
}

// The result is a set of pointers, not a copy. Some lead into the player's record and others, such
// as passNew_ and passChest_, to this panel's members, so it must not outlive either.
PassRecord ArchaeologyPanel::Record() {
    ArchaeologyData& d = Data();
    PassRecord r{&passNew_, &passVip_, &passSuperVip_, &d.IsGuide, nullptr, &passChest_, &passGet_, &d.List};
    r.IsStart = &d.IsStart;
    r.IsEnd = &d.IsEnd;
    r.WelfareCount = &d.WelfareCount;
    r.PieceChest = &d.Chest;
    return r;
}

const std::vector<TreasuremapItemConfigs>& ArchaeologyPanel::PassRows() const {
    // The return type is a reference, so the empty list has to be static to outlive the call.
    static const std::vector<TreasuremapItemConfigs> none;  // the event has no pass
    return none;
}

void ArchaeologyPanel::FillRecord(PieceData& record) const {
    if (const GameDataMgr* tables = Tables()) R::GetArchaeologyPieceData(record, *tables);
}

// --- building and opening

void ArchaeologyPanel::OnBuilt() { Parts().Bind(*this, *node()); }

void ArchaeologyPanel::OnOpenProgress() {
    SlideFinish();
    IsCheck = true;
    CountInit();
    DepthInit();
    ProgressInit();
    // Counterpart of the SceneRoles(true) in ClearExtras, which gives the figures back when the
    // board goes away.
    SceneRoles(false);
}

void ArchaeologyPanel::GuideInit() {
    ArchaeologyData& d = Data();
    if (!d.IsGuide) return;
    // The flag is cleared and saved before the guide appears, so leaving halfway through does not
    // bring it up again.
    d.IsGuide = false;
    PlayerDataManager::Save();
    ShowGuideRow(kFirstGuide, nullptr);
}

void ArchaeologyPanel::TwoGuideInit() { ShowCellGuide(kBoardGuide, 13); }

// Board positions are relative to PieceParent, so its own offset is added to reach the space in
// which the guide is placed.
engine::Vec3 ArchaeologyPanel::CellPoint(int cell) const {
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    return Board().IndexChangePosition(cell) + offset;
}

void ArchaeologyPanel::ShowCellGuide(int step, int cell) {
    const engine::Vec3 p = CellPoint(cell);
    // The point is captured by value, because the callback may run after this method's locals are
    // gone. For a cell at y 350 the finger sits at 310 and the talk box at 50, centred at x 0.
    ShowGuideRow(step, [p](GuideItemConfigs& row) {
        row.Position = {p.x, p.y};
        row.Size = {100, 100};
        row.FingerPosition = {p.x, p.y - 40, 0};
        row.TalkPosition = {0, p.y - 300, 0};
    });
}

void ArchaeologyPanel::EverySecond() {
    const ArchaeologyData& d = Data();
    NodeLookup::Write(PickTimeText, "<sprite=0> " + UtilTools::TimeCountDown(d.Time - Now()));
    NodeLookup::Show(PickIcon, d.PickType == 1);
    NodeLookup::Show(WelfareIcon, d.PickType == 2);
    // The count advances only while IsUpdateTarget is set, so the seconds during which pieces glow
    // are not counted as idle time.
    if (IsUpdateTarget && ++TargetCount >= kIdleSeconds) ShowPiceeHammerAnimtion();
}

namespace {

engine::Node* LightOf(const PassPiece& piece) { return piece.node() ? piece.node()->Find("Light") : nullptr; }

// The instance id keeps the names distinct, so one piece's glow can be stopped without touching
// the others.
std::string LightId(const engine::Node& light) { return "ArchaeologyLight" + std::to_string(light.instanceId()); }

void StopLightAnimation(const PassPiece& piece) {
    engine::Node* light = LightOf(piece);
    if (!light) return;
    // The tweens are killed before the pose is reset, or a running one could overwrite it. The
    // reset matters because a glow may stop while dimmed or tilted.
    engine::Tweens::Kill(LightId(*light));
    engine::Tweens::Kill(light);
    light->SetLocalEulerAngles({});
    if (auto* image = light->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 1});
    light->SetActive(false);
}

// Two slow breaths of the light, then a shake, then a pause.
void PlayLightAnimation(const PassPiece& piece, std::function<void()> done) {
    StopLightAnimation(piece);
    engine::Node* light = LightOf(piece);
    auto* image = light ? light->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    light->SetActive(true);
    const engine::Color dim{1, 1, 1, 0.2f}, full{1, 1, 1, 1};
    // The steps add up to 3.65 seconds: two breaths of 1.0, two shakes of 0.3, then 0.15, 0.6 and
    // the 0.3 pause. The callback runs after that.
    auto seq = engine::Tweens::Sequence();
    for (int breath = 0; breath < 2; ++breath)
        seq.Append(engine::Tweens::ColorTo(image, dim, 0.5f)).Append(engine::Tweens::ColorTo(image, full, 0.5f));
    for (int shake = 0; shake < 2; ++shake)
        seq.Append(engine::Tweens::LocalRotateZ(light, -25, 0.15f)).Append(engine::Tweens::LocalRotateZ(light, 0, 0.15f));
    seq.Append(engine::Tweens::LocalRotateZ(light, -25, 0.15f))
        .Append(engine::Tweens::LocalRotateZ(light, 0, 0.6f))
        .AppendInterval(0.3f)
        .AppendCallback(std::move(done))
        .SetId(LightId(*light));
}

}  // namespace

void ArchaeologyPanel::ShowPiceeHammerAnimtion() {
    StopPiceeHammerAnimtion();
    IsUpdateTarget = false;
    // The glow can outlast the panel, so the callback holds a handle and does nothing once the
    // panel is gone.
    auto self = handle<ArchaeologyPanel>();
    bool lit = false;
    for (const int cell : Board().Pieces().Keys()) {
        const PassPiece* piece = Board().Pieces().Find(cell);
        // Only what a dig can open: bricks with tiers left and remains boxes, in the open.
        if (!piece || piece->Data.Status != PieceState::Normal) continue;
        if (!(R::IsBrick(piece->Data) && !R::UsedUp(piece->Data)) && !IsRemainsBox(*piece)) continue;
        // All glows start together with equal length. The first to end calls Rervet, which stops
        // the remaining ones, so the idle count restarts from a single point.
        PlayLightAnimation(*piece, [self] {
            if (ArchaeologyPanel* panel = self.get()) panel->Rervet(true);
        });
        lit = true;
    }
    if (!lit) Rervet(true);  // no glow will end to start the count again
}

void ArchaeologyPanel::StopPiceeHammerAnimtion() {
    for (const int cell : Board().Pieces().Keys())
        if (const PassPiece* piece = Board().Pieces().Find(cell)) StopLightAnimation(*piece);
}

// Either value clears the count and puts out the lights; true lets the idle count run again, false
// holds it still.
void ArchaeologyPanel::Rervet(bool status) {
    IsUpdateTarget = status;
    TargetCount = 0;
    StopPiceeHammerAnimtion();
}

void ArchaeologyPanel::ClearExtras() {
    // Children are walked from last to first, so one that leaves the parent does not shift the
    // indices still to visit. With three children the order is 2, 1, 0.
    if (HammeraParent)
        for (int i = HammeraParent->childCount() - 1; i >= 0; --i)
            if (auto* shovel = HammeraParent->GetChild(i)->GetComponent<TreasureHammera>()) shovel->Recovery();
    if (EffectParent)
        for (int i = EffectParent->childCount() - 1; i >= 0; --i) {
            engine::Node* effect = EffectParent->GetChild(i);
            // A pooled node may be handed out again, so its old tweens must end before it goes
            // back.
            engine::Tweens::Kill(effect);
            GiveToPool(ConfigMgr::SoilEffect, effect);
        }
    if (Icon) {
        engine::Tweens::Kill(Icon);
        Icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
    }
    const CanvasMgr* mgr = canvasMgr();
    if (mgr && !mgr->IsCheckerboardPanelStatus()) SceneRoles(true);
}

// A close during a flight, a fill or a slide keeps what the record holds: the track is shown
// afresh at the next opening, and the board ends its step before it is written back.
void ArchaeologyPanel::OnClickedCloseBtn() {
    // The run number changes here and in ProgressInit, so a track step holding an older number can
    // be told from a current one.
    ++trackRun_;
    trackBusy_ = false;
    unshown_.clear();
    // The mask is hidden only if this panel's flag says it is up, and the flag drops first, so a
    // second close does not hide it again.
    if (trackMask_) {
        trackMask_ = false;
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    }
    SlideFinish();
    PassBoardPanel::OnClickedCloseBtn();
}

// --- counters

void ArchaeologyPanel::CountInit() { NodeLookup::Write(CountText, "x" + std::to_string(Data().Count)); }

// Each depth step stands for 100 metres: a DepthCount of 3 reads "300m".
void ArchaeologyPanel::DepthInit() { NodeLookup::Write(DepthText, std::to_string(Data().DepthCount * 100) + "m"); }

// Redraws the track from the record's points and drops whatever a running fill had pending. With
// points 35, a milestone base of 20 and a size of 30, the text reads "15/30". Level counts from 0,
// so level 1 is shown as 2.
void ArchaeologyPanel::ProgressInit() {
    const auto& track = Configs().List;
    const int points = Data().ProgressCount;
    const R::Milestone m = R::Current(track, points);
    ++trackRun_;
    trackBusy_ = false;
    unshown_.clear();
    finishShown_ = m.finished;
    Level = m.level;
    NodeLookup::Show(Box, !m.finished);
    if (m.finished) {
        NodeLookup::Write(ProgressText, LanguageText(kTrackDoneRow));
        NodeLookup::Write(PointText, static_cast<int>(track.size()));
    } else {
        NodeLookup::Write(ProgressText, std::to_string(points - m.base) + "/" + std::to_string(m.size));
        NodeLookup::Write(PointText, m.level + 1);
    }
    if (ProgressTop) {
        // A width tween still running would overwrite the size set on the next line.
        engine::Tweens::Kill(ProgressTop);
        ProgressTop->SetSize({R::BarWidth(m, points), kBarHeight});
    }
}

// `from` is in the space of PopParent, the panel's frame for its floating texts.
void ArchaeologyPanel::HammerAnimation(engine::Vec3 from, int count) {
    const engine::Vec3 world = PopParent ? PopParent->TransformPoint(from) : from;
    const engine::Vec3 to = Icon ? InPrefab(Icon->position()) : engine::Vec3{};
    const float scale = Icon ? Icon->localScale().x : kIconScale;
    const auto self = handle<ArchaeologyPanel>();
    ItemAnimation(InPrefab(world), to, count, 1, scale, "icon/shovel_icon", [self] {
        if (ArchaeologyPanel* panel = self.get()) panel->IconAnimation();
    });
}

void ArchaeologyPanel::IconAnimation() {
    CountInit();
    if (!Icon) return;
    // Landings can follow each other quickly, so the old bounce is killed and the scale reset
    // before a new one starts. SetTarget below is what lets this Kill find the sequence. The peak
    // is 0.825, and the bounce lasts 0.3 seconds.
    engine::Tweens::Kill(Icon);
    Icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(Icon, kIconScale * 1.1f, 0.15f))
        .Append(engine::Tweens::Scale(Icon, kIconScale, 0.15f))
        .SetTarget(Icon);
}

// The day's offer: the welfare ladder while PickType is 1, else the pack shop.
void ArchaeologyPanel::OpenPick() {
    if (Data().PickType == 1) return OpenWelfare();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowArchaeologyPickPanel();
}

void ArchaeologyPanel::OpenWelfare() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowArchaeologyWelfarePanel();
}

void ArchaeologyPanel::OnClickedInfoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        mgr->ShowArchaeologyInfoPanel();
    }
}

void ArchaeologyPanel::OnClcikedProgressBtn() {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        mgr->ShowArchaeologyProgressPanel();
    }
}

// --- pieces

bool ArchaeologyPanel::PieceDraggable(const PassPiece& piece) const { return !R::IsBrick(piece.Data); }

// Bricks and remains boxes are left out whatever their category, because PieceTapped sends a tap
// on them to digging and not to output.
bool ArchaeologyPanel::ProducerReady(const PassPiece& piece) const {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    const PieceFunctionType cate = piece.Category();
    const bool producer =
        cate == PieceFunctionType::Tool || cate == PieceFunctionType::Box || cate == PieceFunctionType::DTool;
    // A covered producer neither glows nor puts out.
    return producer && piece.Data.Status == PieceState::Normal && row && !row->GenerateIds.empty() &&
           !row->SpawnNum.empty() && piece.Data.Count > 0 && !R::IsBrick(piece.Data) && !IsRemainsBox(piece);
}

void ArchaeologyPanel::PieceRefreshed(PassPiece& piece) {
    if (R::IsBrick(piece.Data)) ShowBrick(piece);
    // Every refresh ends here (set-up, a state change, a merge): a covered piece wears no crown.
    NodeLookup::Show(piece.Crown, piece.MergeInfo && R::ShowsCrown(piece.Data, *piece.MergeInfo));
    // Goods waiting in DTool light the output effect, but not while the piece is covered.
    if (!piece.Data.DTool.empty() && piece.Data.Status == PieceState::Normal) piece.SetEffect(PassPiece::Effect::Output, true);
    UserOperateData& f = RecordOf(Player().OperateData);
    if (f.archaeology3 && piece.Data.ItemId == R::kGuideItem && piece.Data.Status == PieceState::Normal) {
        // The flag drops before the guide is shown, so another refresh of such a piece does not
        // open it twice.
        f.archaeology3 = false;
        ShowCellGuide(kToolGuide, piece.Data.Index);
    }
}

// A brick shows its look and tier count, and after its first dig a bar of the tiers dug.
void ArchaeologyPanel::ShowBrick(PassPiece& piece) const {
    // The first two SavaTool entries are the row and column of the brick's configured cell. With
    // fewer than two there is no cell, and the icon stays as it was.
    const std::vector<int>& sava = piece.Data.SavaTool;
    const ArchaeologyItemChildConfigs* cell = sava.size() >= 2 ? Configs().Cell(sava[0], sava[1]) : nullptr;
    const int tiers = R::Tiers(piece.Data);
    const int hits = R::Hits(piece.Data);
    if (piece.Icon && cell) {
        // The name joins the brick's type and its configured reward count: type 2 with three
        // rewards gives "icon/archaeology_2_3".
        piece.Icon->SetSprite("icon/archaeology_" + std::to_string(cell->Brick.Type) + "_" +
                              std::to_string(cell->Brick.Reward.size()));
        piece.Icon->SetNativeSize();
        piece.Icon->node()->SetLocalScale({1, 1, 1});
        piece.Iscale = {1, 1, 1};
    }
    const bool bar = tiers > 1 && hits > 0;
    NodeLookup::Show(piece.Progress, bar);
    if (!bar) return;
    if (piece.Content && piece.Item) {
        // Marks divide the bar between tiers, so there is one fewer: three tiers put marks at x
        // -16.5 and 16.5, two tiers put one at 0. Existing marks are reused and surplus ones
        // hidden.
        const int marks = tiers - 1;
        while (piece.Content->childCount() < marks) engine::Node::Instantiate(*piece.Item, piece.Content);
        for (int i = 0; i < piece.Content->childCount(); ++i) {
            engine::Node* mark = piece.Content->GetChild(i);
            mark->SetActive(i < marks);
            mark->SetLocalPosition({33.0f * static_cast<float>(i) - (tiers < 3 ? 0 : 16.5f), 0, 0});
        }
    }
    // The casts keep the fraction: one hit of three fills a third, where integer division would
    // give 0. The bar test above guarantees that tiers is not 0.
    NodeLookup::Fill(piece.ProgressIcon, static_cast<float>(hits) / static_cast<float>(tiers));
}

void ArchaeologyPanel::OpenBoxedNeighbour(PassPiece& piece) {
    piece.BoxUnlock();
    // The state to take is worked out from the piece's data and the configuration, not fixed here.
    piece.SetPieceDataStatus(R::UnboxedStatus(piece.Data, Configs()));
}

// Returns true when the tap has been dealt with, even if nothing could be done, and false to leave
// it to the caller. The order matters: bricks and remains boxes are settled before the category
// tests, which could otherwise send them to ToolOutput.
bool ArchaeologyPanel::PieceTapped(PassPiece& piece) {
    const bool diggable = (R::IsBrick(piece.Data) && !R::UsedUp(piece.Data)) || IsRemainsBox(piece);
    if (diggable) {
        // A dig needs a free cell for what comes out; on a full board the piece is left alone and
        // a floating message appears.
        if (Board().IsCreatePiece()) {
            MiningAnimation(piece);
        } else {
            const engine::Vec3 at = PopParent ? PopParent->InverseTransformPoint(piece.node()->position()) : engine::Vec3{};
            ShowText(at, LanguageText(settings().BoardFullRow));
        }
        return true;
    }
    if (R::IsBrick(piece.Data)) return true;  // dug out, its last goods still waiting
    if (IsGem(piece)) {
        CollectGem(piece);
        return true;
    }
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    // A chest with no count left asks for the first item of its Input list. The tap ends here even
    // when there is no such item.
    if (piece.Chain() == kChestChain && piece.Data.Count <= 0) {
        if (row && !row->Input.empty()) ShowDemand(piece.node()->position(), row->Input.front());
        return true;
    }
    if (piece.Category() == PieceFunctionType::Box || piece.Category() == PieceFunctionType::DTool) {
        piece.ToolOutput();
        return true;
    }
    return false;
}

void ArchaeologyPanel::Output(const PassPiece& source, int itemId) {
    PieceData record;
    record.ItemId = itemId;
    // The record holds only an item id so far; FillRecord completes it from the tables before the
    // board builds the piece.
    FillRecord(record);
    Board().CreatePiece(record, source.Data.Index, true, {}, false);
}

// Goods that find no free cell wait on the piece that put them out.
void ArchaeologyPanel::OutputOrWait(PassPiece& source, const std::vector<int>& items) {
    // Room is checked again for each item, since the one before may have taken the last free cell.
    // With one free cell and two items, the first is placed and the second waits in DTool.
    for (const int id : items) {
        if (Board().IsCreatePiece()) Output(source, id);
        else source.Data.DTool.push_back(id);
    }
    // Refreshing after the loop lets the output effect reflect goods that have just been left
    // waiting.
    PieceRefreshed(source);
}

}  // namespace game
