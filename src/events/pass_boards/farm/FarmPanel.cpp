/*
 * Runs the farm's merge board: scythes harvest the grown plots, grass seeds plant new ones, and
 * progress along one chain lifts the clouds. Unlock in the farm record is the shared state that
 * decides the excluded cells, the locked pieces, the lit pictures, the clouds and the key. A new
 * level passes from UpdateFarmHigh through the strip flight to CheckComplete and CheckUnlock,
 * which shows the end panel, lifts a cloud or just redraws. The record changes before the
 * animations start, and delayed callbacks reach the panel through handles. ClearExtras stops what
 * is still running.
 */
#include "events/pass_boards/farm/FarmPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventPieceFactory.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassBoardSkeleton.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Equals the two scythe turns of 0.15 seconds each, so the yield comes as the swing ends.
constexpr float kHarvestPayout = 0.3f;
constexpr float kStripStep = 70;

}  // namespace

// Holds what is fixed for the Farm. The excluded cells and the capacity depend on the player's
// level and are filled in by ApplyClouds.
PassBoardRow FarmPanel::Settings() {
    PassBoardRow s;
    s.Activity = Id(Activity::Farm);
    s.Columns = FarmRules::kColumns;
    s.Rows = FarmRules::kRows;
    s.Origin = {-300, 300, 0};
    s.ExcludedCellsHoldPieces = true;  // pieces wait under the first cloud
    s.ChestAnchorCell = FarmRules::kChestCell;
    s.BoardPiecePool = ConfigMgr::FarmPiecePool;
    s.PoolPrefill = 50;
    s.SelectionTweenId = ConfigMgr::FarmChooseAnimationId;
    s.ChestTweenId = ConfigMgr::FarmChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::FarmPieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::FarmPieceIconAnimationId;
    s.FeedingStep = false;
    s.ChestStart = false;
    s.BoxUnlockAlwaysDisable = true;
    s.MergeBlockedChain = -1;
    s.MoveBlockedChain = -1;
    s.HasDemandInput = false;
    s.FirstTapDemand = false;
    s.RearmChain = -1;
    s.MergeEffectFromLevel = 3;
    s.MergeBonusChains = {FarmRules::kProgressChain, FarmRules::kCheeseChain};
    s.DemandDoneIcon = -1;
    s.PairGuideItem = -1;
    s.TitleRow = 3074;
    s.DescRows[0] = 3076;
    s.DescRows[1] = 0;
    s.GuideSteps[0] = 226;
    s.CloseQueueNames = {"FarmStartPanel"};
    s.PooledFlightIcons = true;
    return s;
}

// The strip is centred on its own middle. If it had 10 pictures at a step of 70, the first would
// sit at -350 + 35 = -315, and the slide limit would be half of 700 - 600, or 50.
FarmPanel::FarmPanel()
    : PassStripPanel(Settings(), {.firstPicture = 1789, .pictures = FarmRules::kStripItems, .step = kStripStep,
                                  .firstX = -FarmRules::kStripItems * kStripStep / 2 + kStripStep / 2, .scale = 0.5f,
                                  .slideLimit = (FarmRules::kStripItems * kStripStep - 600) / 2,
                                  .chain = FarmRules::kProgressChain, .completeAbove = FarmRules::kStripItems}) {}

const PartTable<FarmPanel>& FarmPanel::Parts() {
    using P = FarmPanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        "FarmPanel",
        {ComponentPart<Text>("bg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Image>("bg/Icon", &P::Icon, PartKind::Image), NodePart("bg/Content/Key", &P::Key),
         PathPart<P>("bg/Content/Key/img2"), NodePart("bg/TripleParent", &P::TripleParent), NodePart("bg/Scythe", &P::Scythe),
         NodePart("bg/ScytheParent", &P::ScytheParent), NodePart("bg/CattleTip", &P::CattleTip),
         NodePart("bg/CattleBtn", &P::CattleBtn), NodePart("bg/Scissors", &P::Scissors), PathPart<P>("bg/img5"),
         ButtonPart("bg/GrassBtn", &P::OnClickedGrassBtn), ButtonPart("bg/CattleBtn", &P::OnClickedCattleBtn)});
    return table;
}

FarmData& FarmPanel::Farm() { return RecordOf(Player().FarmData); }

PassRecord FarmPanel::Record() { return PassRecord::Of(Farm()); }

const std::vector<TreasuremapItemConfigs>& FarmPanel::PassRows() const { return FarmRules::Shipped().Pass; }

// Without tables the record keeps just what the caller put in it.
void FarmPanel::FillRecord(PieceData& record) const {
    if (const GameDataMgr* tables = Tables()) FarmRules::GetFarmPieceData(record, *tables, Now());
}

int& FarmPanel::StripLevel() {
    // The strip lights pictures below its level; Unlock counts the levels themselves.
    stripLevel_ = Farm().Unlock - 1;
    // The member is only a carrier for the reference and is overwritten on each call. Writing
    // through it does not change Unlock, so a lasting raise has to set Unlock as UpdateFarmHigh
    // does.
    return stripLevel_;
}

// --- building and opening

void FarmPanel::ApplyClouds() {
    // Must run after each change of Unlock, because the settings keep their own copy of the
    // excluded cells. Capacity is what remains: 63 cells with 20 excluded would leave 43.
    PassBoardRow& s = MutableSettings();
    s.ExcludedCells = FarmRules::GetUnlockList(Farm().Unlock);
    s.Capacity = s.Columns * s.Rows - static_cast<int>(s.ExcludedCells.size());
}

void FarmPanel::OnBuilt() {
    PassStripPanel::OnBuilt();
    Parts().Bind(*this, *node());
    CollectBtn = nullptr;  // the Farm has no Collect button
    // A missing cloud is logged and its slot stays null, which keeps the index equal to the
    // cloud's place in FarmRules::Clouds. Users of the array check for null.
    for (int k = 0; k < kClouds; ++k) {
        CloudParent[static_cast<size_t>(k)] = node()->Find("bg/Clouds/CloudParent" + std::to_string(k));
        if (!CloudParent[static_cast<size_t>(k)]) engine::Log::Error("FarmPanel: cloud ", k, " is missing from the asset");
    }
    for (int i = 0; i < FarmRules::kPlots; ++i)
        Grass[static_cast<size_t>(i)] = PassBoardSkeleton(node()->Find(PlotAnchor(i) + "/Grass"), "skeleton/FarmGrass.json", "FarmPanel");
    Cattle = PassBoardSkeleton(node()->Find("bg/Cattle"), "skeleton/FarmCattle.json", "FarmPanel");
}

void FarmPanel::Init(const std::any& data) {
    // The grass count and the cloud cells are settled before the base Init, so the board opens
    // with the settings of the current level.
    FarmRules::ClampGrass(Farm());
    ApplyClouds();
    // The farm covers the screen: the town's buildings and characters rest while it is open.
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    PassStripPanel::Init(data);
    // The arrival pulse of FarmPickAnimation may have been cut short by a close, leaving the icon
    // enlarged.
    if (Icon) {
        engine::Tweens::Kill(Icon->node());
        Icon->node()->SetLocalScale({1, 1, 1});
    }
    RefreshCount();
    CloudInit();
    KeyInit();
    GrassInit();
    ScytheInit();
    CattleInit();
    NodeLookup::Show(Scissors, false);
}

// GCC 12 at -O3 warns that the inlined "x" + string may copy overlapping bytes (GCC bug 105329);
// nothing overlaps, and the warning is silenced here only, so a real one elsewhere stands out.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void FarmPanel::RefreshCount() { NodeLookup::Write(CountText, "x" + std::to_string(Farm().Count)); }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

void FarmPanel::GrassInit() {
    for (int i = 0; i < FarmRules::kPlots; ++i) {
        engine::SkeletonAnimation* plot = Grass[static_cast<size_t>(i)];
        if (!plot) continue;
        engine::Tweens::Kill(plot->node());
        // Grown plots are always the first GrassCount ones: a count of 3 shows plots 0, 1 and 2.
        // This is why a new plot can be found from the count alone.
        plot->node()->SetActive(i < Farm().GrassCount);
        plot->SetAnimation(0, "stand2", true);
    }
}

void FarmPanel::ScytheInit() {
    // Scythe is a hidden template. Each harvest copy gets its own position, scale and rotation, so
    // the pose set here does not carry over to the copies.
    if (!Scythe) return;
    Scythe->SetLocalPosition({173, -595, 0});
    Scythe->SetLocalScale({1.3f, 1.6f, 1});
    Scythe->SetLocalEulerAngles({0, 0, -70});
    Scythe->SetActive(false);
}

// --- pieces

bool FarmPanel::PieceLocked(const PassPiece& piece) const { return FarmRules::Locked(piece.Data.Index, Farm().Unlock); }

// Pieces of the two bonus chains produce only at the top of their chain: with a MaxLevel of 8,
// level 7 is refused and level 8 accepted. The row is checked first because the later tests read
// from it.
bool FarmPanel::ProducerReady(const PassPiece& piece) const {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    if (!row || row->GenerateIds.empty() || piece.Data.Count < 1 || piece.Data.Status != PieceState::Normal ||
        PieceLocked(piece))
        return false;
    // Grass seeds are planted, never tapped for an output.
    if (row->Id == FarmRules::kGrassItem) return false;
    const bool bonusChain = row->MergeType == FarmRules::kProgressChain || row->MergeType == FarmRules::kCheeseChain;
    return !bonusChain || row->Level >= row->MaxLevel;
}

// Taking comes before the category, so a takeable tool or box goes to the main chest and gives no
// output. A Normal piece counts as handled even when it is not the pen's feed and nothing happens.
bool FarmPanel::PieceTapped(PassPiece& piece) {
    if (Takeable(piece)) {
        TakeToMainChest(piece, false);
        return true;
    }
    switch (piece.Category()) {
        case PieceFunctionType::Tool:
        case PieceFunctionType::Box:
            if (piece.Data.ItemId == FarmRules::kGrassItem) Click1788(piece);
            else piece.ToolOutput();
            return true;
        case PieceFunctionType::Normal:
            if (piece.Data.ItemId == FarmRules::kPenFeed) CattlePieceAnimation(piece);
            return true;
        default: return false;
    }
}

// A piece still under a cloud stays shut. Lock cells open through CompleteLock, which gives the
// piece a new record, and other boxes open in the usual way.
void FarmPanel::OpenBoxedNeighbour(PassPiece& piece) {
    if (PieceLocked(piece)) return;
    if (FarmRules::IsLockCell(piece.Data.Index)) CompleteLock(piece);
    else piece.BoxUnlock();
}

void FarmPanel::CompleteLock(PassPiece& piece) {
    const GameDataMgr* tables = Tables();
    if (!tables || !piece.MergeInfo) return piece.CompleteLock();
    // The new record is a local, so the pointer passed on is valid only during the call. Without
    // tables or an item row, the piece completes its lock with no record.
    const PieceData fresh = EventPieceFactory::Make(BoardEventRow::Easter(), *piece.MergeInfo, Now());
    piece.CompleteLock(&fresh);
}

// Each piece set up on the Farm draws one of three box covers.
void FarmPanel::PieceLanded(PassPiece& piece) {
    engine::Image* cover = piece.BoxedIcon;
    if (!cover) return;
    cover->SetSprite("icon/fish_piece_" + std::to_string(engine::Random::Range(1, 4)));
    // Native size has to be set before the width is read. The cover is then scaled to a width of
    // 100: a sprite 125 wide gets 0.8. A width of zero keeps the scale at 1 and avoids a division
    // by zero.
    cover->SetNativeSize();
    const float width = cover->node()->size().x;
    const float s = width > 0 ? 100 / width : 1;
    cover->node()->SetLocalScale({s, s, s});
}

void FarmPanel::PieceRefreshed(PassPiece& piece) {
    CheckTakeEffect(piece);
    ItemGuides(piece);
}

void FarmPanel::CheckTakeEffect(PassPiece& piece) { piece.SetEffect(PassPiece::Effect::Take, Takeable(piece)); }

// --- harvest

void FarmPanel::OnClickedGrassBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    FarmData& farm = Farm();
    // With no scythe left, the tap acts as a tap on the pick button. Otherwise one scythe pays for
    // all grown plots together, and the top mask stays up until the payout.
    if (farm.Count < 1) return OnClickedPickBtn();
    --farm.Count;
    RefreshCount();
    if (mgr) mgr->ShowTopMask();
    // The swinging copies are only for show. If the template or its parent is absent the loop is
    // skipped, and the payout below still comes.
    for (int i = 0; i < farm.GrassCount && Scythe && ScytheParent; ++i) {
        engine::Node* copy = engine::Node::Instantiate(*Scythe, ScytheParent);
        const engine::Node* anchor = node()->Find(PlotAnchor(i));
        copy->SetActive(true);
        copy->SetLocalPosition(InPrefabSpace(anchor) + engine::Vec3{100, 0, 0});
        copy->SetLocalScale({1.2f, 1.2f, 1.2f});
        copy->SetLocalEulerAngles({});
        const engine::NodeHandle made = copy->handle();
        engine::Tweens::Sequence()
            .Append(engine::Tweens::LocalRotateZ(copy, -30, 0.15f))
            .Append(engine::Tweens::LocalRotateZ(copy, 75, 0.15f))
            .AppendCallback([made] {
                if (engine::Node* n = made.get()) engine::Node::Destroy(n);
            })
            .SetTarget(copy);
    }
    const auto self = handle<FarmPanel>();
    // Kept in harvest_ so that ClearExtras can stop a payout still waiting when the panel closes.
    // The yield is placed before the mask goes down and the next tutorial step begins.
    harvest_ = engine::Tweens::Sequence().AppendInterval(kHarvestPayout).AppendCallback([self] {
        FarmPanel* panel = self.get();
        if (!panel) return;
        panel->HarvestingFruits();
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        panel->ScytheInit();
        panel->GuideTwoInit();
    });
}

void FarmPanel::HarvestingFruits() {
    FarmData& farm = Farm();
    // Every plot draws before any flight starts, so the draws follow the plots in order.
    std::vector<std::vector<int>> yields;
    for (int i = 0; i < farm.GrassCount; ++i) yields.push_back(FarmRules::HarvestItems(engine::Random::Value()));
    for (int i = 0; i < farm.GrassCount; ++i) {
        const std::vector<int>& items = yields[static_cast<size_t>(i)];
        ++farm.New;
        const engine::Node* anchor = node()->Find(PlotAnchor(i));
        // Pieces start in PieceParent's space, while the chest flight further down needs the same
        // anchor in the flight layer's space, so the position is converted separately for each.
        const engine::Vec3 from = anchor && PieceParent ? PieceParent->InverseTransformPoint(anchor->position()) : engine::Vec3{};
        for (const int item : items) {
            // Asked again for each item, since every piece created can use up room. With room for
            // two and a yield of three, two become pieces and the third goes to the chest.
            // GrassCount is not lowered, so the plots stay grown for the next harvest.
            if (Board().IsCreatePiece()) {
                PieceData record;
                record.ItemId = item;
                FillRecord(record);
                Board().CreatePiece(record, FarmRules::kChestCell, true, from, false);
                continue;
            }
            // The item is stored before its flight is tried, so a missing row, layer or anchor
            // costs only the picture.
            farm.Chest.push_back(item);
            ChestInit(false);
            const MergeItemInfoExcelItem* row = Row(item);
            const engine::Node* layer = PassBoardFlights::Layer(*this);
            if (row && layer && anchor) PassBoardFlights::ToChest(*this, layer->InverseTransformPoint(anchor->position()), 1, row->Icon);
        }
    }
}

void FarmPanel::FarmPickAnimation(engine::Vec3 start, int count, const std::string& sprite) {
    // The number is rewritten before the icons fly, so it is right even when there is no icon or
    // parent to animate.
    RefreshCount();
    if (!Icon || !PrefabParent) return;
    engine::Node* icon = Icon->node();
    const auto self = handle<FarmPanel>();
    // On arrival the scythe icon swells to 1.2 and returns to 1, unless the panel has gone in the
    // meantime.
    PassBoardFlights::Burst(*this, start, InPrefabSpace(icon), count, icon->localScale().x, sprite, [self] {
        FarmPanel* panel = self.get();
        if (!panel || !panel->Icon) return;
        engine::Node* scythe = panel->Icon->node();
        engine::Tweens::Sequence().Append(engine::Tweens::Scale(scythe, 1.2f, 0.15f)).Append(engine::Tweens::Scale(scythe, 1, 0.15f));
    });
}

// --- item 1788

void FarmPanel::Click1788(PassPiece& piece) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    FarmData& farm = Farm();
    if (!FarmRules::CanGrow(farm)) {
        engine::Log::Info("FarmPanel: every plot has grown; item ", piece.Data.ItemId, " stays on the board");
        return;
    }
    // The count is raised before the flight, so a close in the middle keeps the plot, and
    // GrassInit shows it at the next opening. A count going from 2 to 3 gives plot 2.
    ++farm.GrassCount;
    const int plot = farm.GrassCount - 1;
    // From here on only the returned start and sprite are used, not the piece, which has left for
    // its flight.
    const auto [from, sprite] = LeaveForFlight(piece);
    const auto self = handle<FarmPanel>();
    const auto grow = [self, plot] {
        FarmPanel* panel = self.get();
        if (!panel) return;
        if (engine::SkeletonAnimation* grass = panel->Grass[static_cast<size_t>(plot)]) {
            grass->node()->SetActive(true);
            grass->SetAnimation(0, "stand1", false);
        }
        // The growing animation plays once. Half a second later GrassInit puts all grown plots
        // into their looping one.
        engine::Tweens::Sequence().AppendInterval(0.5f).AppendCallback([self] {
            FarmPanel* p = self.get();
            if (!p) return;
            p->GuideSixInit();
            p->GrassInit();
        });
    };
    const engine::Node* anchor = node()->Find(PlotAnchor(plot));
    // With nowhere to fly from or to, the plot grows at once.
    if (!PrefabParent || !anchor) return grow();
    PassBoardFlights::Burst(*this, from, InPrefabSpace(anchor), 1, 0.7f, sprite, grow);
}

// --- strip, clouds and key

void FarmPanel::UpdateFarmHigh(engine::Vec3 position, const std::string& icon, int level, int chain) {
    FarmData& farm = Farm();
    // Only a level above Unlock goes on. With Unlock at 4, a level 5 piece sets it to 5 and flies
    // to picture 4, the fifth. The mask raised here comes down in CheckUnlock or at the end of
    // LiftCloud.
    if (chain != FarmRules::kProgressChain || farm.Unlock >= level) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    farm.Unlock = level;
    ApplyClouds();
    ItemsInit();
    SetProgressContent();
    // Has to be set before PieceAnimation, which calls CheckComplete directly when no flight can
    // be made. Set afterwards, that call would return early and leave the mask up.
    advancing_ = true;
    PieceAnimation(position, icon, level - 1);
}

void FarmPanel::StripSparkle(engine::Vec3 position) {
    // The parent is checked before the pool is asked, so no effect is taken that could not be
    // placed.
    engine::Node* effect = TripleParent ? TakeFromPool(ConfigMgr::TripleEffect) : nullptr;
    if (!effect) return;
    effect->SetActive(true);
    effect->SetParent(TripleParent, false);
    effect->SetLocalPosition(position);
    effect->SetLocalScale({1, 1, 1});
    const auto self = handle<FarmPanel>();
    const engine::NodeHandle made = effect->handle();
    // The scale already is 1, so this tween serves as a two-second timer. The parent is compared
    // because ClearExtras may have returned the burst already, and it must not go back to the pool
    // twice.
    engine::Tweens::Scale(effect, 1, 2).OnComplete([self, made] {
        FarmPanel* panel = self.get();
        if (panel && made.get() && made.get()->parent() == panel->TripleParent) panel->GiveToPool(ConfigMgr::TripleEffect, made.get());
    });
}

void FarmPanel::CheckComplete() {
    // The opening of the panel also calls this. The flag lets only a level raised by
    // UpdateFarmHigh pass, and lets it pass once.
    if (!advancing_) return;
    advancing_ = false;
    ItemsInit();
    CheckUnlock();
}

// Each way out takes the mask down once: directly before the end panel, directly when no cloud is
// due, or at the end of LiftCloud. The end of the strip is tested first, so a cloud due at that
// same level is not lifted here.
void FarmPanel::CheckUnlock() {
    CanvasMgr* mgr = canvasMgr();
    const int unlock = Farm().Unlock;
    if (unlock >= FarmRules::kStripItems) {
        if (mgr) mgr->HideTopMask();
        return ShowComplete();
    }
    const int cloud = FarmRules::CloudLiftingAt(unlock);
    if (cloud >= 0) return LiftCloud(cloud);
    if (mgr) mgr->HideTopMask();
    CloudInit();
    KeyInit();
}

void FarmPanel::ShowComplete() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFarmEndPanel();
}

void FarmPanel::CloudInit() {
    bool first = true;
    for (int k = 0; k < kClouds; ++k) {
        engine::Node* cloud = CloudParent[static_cast<size_t>(k)];
        if (!cloud) continue;
        // This method runs again after each new level, so the earlier pulse is stopped and its
        // scale undone before a new one starts.
        engine::Tweens::Kill(cloud);
        cloud->SetLocalScale({1, 1, 1});
        // A cloud is gone once Unlock reaches its level. With clouds at levels 3 and 6 and Unlock
        // at 3, the first is hidden and the second is shown. Only the first cloud still shown
        // pulses, marking the next to lift.
        const bool shown = Farm().Unlock < FarmRules::Clouds()[static_cast<size_t>(k)].level;
        cloud->SetActive(shown);
        if (!shown || !first) continue;
        first = false;
        engine::Tweens::Sequence()
            .AppendInterval(5)
            .Append(engine::Tweens::Scale(cloud, 1.05f, 0.25f).SetLoops(8, engine::LoopType::Yoyo))
            .SetLoops(-1)
            .SetTarget(cloud);
    }
}

void FarmPanel::KeyInit() {
    if (!Key) return;
    engine::Tweens::Kill(Key);
    const auto& clouds = FarmRules::Clouds();
    // Takes the first cloud above the current level, which is the nearest one only while the
    // clouds are listed by rising level.
    const auto next = std::find_if(clouds.begin(), clouds.end(), [](const auto& c) { return c.level > Farm().Unlock; });
    if (next == clouds.end()) return Key->SetActive(false);
    Key->SetActive(true);
    // Level 5 belongs to picture 4, so with firstX at -315 and a step of 70 the key stands at -35.
    // Key is a child of Content and slides along with the strip.
    const float x = shape().firstX + shape().step * static_cast<float>(next->level - 1);
    Key->SetLocalPosition({x, -45, 0});
    engine::Tweens::LocalMoveY(Key, -35, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);
}

void FarmPanel::LiftCloud(int k) {
    engine::Node* cloud = CloudParent[static_cast<size_t>(k)];
    engine::Node* lock = cloud ? cloud->Find("lock") : nullptr;
    engine::Node* img = Key ? Key->Find("img2") : nullptr;
    const auto self = handle<FarmPanel>();
    if (img && PrefabParent && cloud) {
        const auto* picture = img->GetComponent<engine::Image>();
        // Both places are read while the key is still shown. The flight has no callback; the shake
        // below waits for it by time alone.
        PassBoardFlights::Burst(*this, InPrefabSpace(img), InPrefabSpace(cloud), 1, 0.5f,
                                picture ? picture->sprite() : std::string(), nullptr);
    }
    NodeLookup::Show(Key, false);
    // The common ending of the animated and the immediate path. It takes down the mask and moves
    // the pulse and the key on to the next cloud.
    const auto lifted = [self, k] {
        FarmPanel* panel = self.get();
        if (!panel) return;
        engine::Node* c = panel->CloudParent[static_cast<size_t>(k)];
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
        if (c) {
            panel->TripleEffect(panel->InPrefabSpace(c));
            engine::Tweens::Kill(c);
            c->SetActive(false);
        }
        panel->CloudInit();
        panel->KeyInit();
        // Each piece in the cloud's cells gets its own status again. The value does not change, so
        // the call matters only for what the piece does in response.
        const PassBoardMap& pieces = panel->Board().Pieces();
        for (const int cell : FarmRules::Clouds()[static_cast<size_t>(k)].cells)
            if (PassPiece* piece = pieces.Find(cell)) piece->SetPieceDataStatus(piece->Data.Status);
    };
    // With no cloud or lock to animate, the ending runs immediately, so the mask cannot stay up.
    if (!cloud || !lock) return lifted();
    engine::Tweens::Kill(cloud);
    cloud->SetLocalScale({1, 1, 1});
    engine::Tweens::Kill(lock);
    // The whole sequence takes 3.15 seconds: 1.3 of waiting, six shakes of 0.15, 0.55 for the lock
    // to settle, rise and drop, and 0.4 for the cloud to grow. It is targeted at the cloud, whose
    // tweens ClearExtras kills on closing. Unlock is already raised by then, so the next CloudInit
    // hides the cloud anyway.
    auto shake = engine::Tweens::Sequence().AppendInterval(1.3f);  // the key's flight
    for (int step = 0; step < 6; ++step) {
        const float m = engine::Random::Range(1.0f, 7.0f);
        const float sx = engine::Random::Value() < 0.5f ? -m : m;
        const float sy = engine::Random::Value() < 0.5f ? -m : m;
        shake.Append(engine::Tweens::LocalMove(lock, {sx, sy, 0}, 0.15f));
    }
    shake.Append(engine::Tweens::LocalMove(lock, {0, 0, 0}, 0.15f))
        .Append(engine::Tweens::LocalMove(lock, {0, 100, 0}, 0.15f))
        .Append(engine::Tweens::LocalMove(lock, {0, -500, 0}, 0.25f))
        .AppendCallback([lock = lock->handle()] {
            if (engine::Node* l = lock.get()) {
                // Hidden first and then put back, so the jump to its resting place is not seen.
                l->SetActive(false);
                l->SetLocalPosition({});
            }
        })
        .Append(engine::Tweens::Scale(cloud, 2, 0.4f))
        .AppendCallback(lifted)
        .SetTarget(cloud);
}

// --- chest, shell panels, closing

void FarmPanel::ChestTapped() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
}

void FarmPanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFarmPassPanel();
}

void FarmPanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFarmPickPanel();
}

void FarmPanel::OpenWelfare() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFarmWelfarePanel();
}

void FarmPanel::ClearExtras() {
    harvest_.Kill();
    // Left set, this would make the check at the next opening act as if a level had just been
    // reached.
    advancing_ = false;
    for (engine::Node* cloud : CloudParent)
        if (cloud) {
            // A close can catch a cloud in the middle of a pulse or a lift, so its scale is
            // restored as well.
            engine::Tweens::Kill(cloud);
            cloud->SetLocalScale({1, 1, 1});
        }
    if (Key) engine::Tweens::Kill(Key);
    // Counted down from the last child, so removing one does not shift those still to come. The
    // loops below do the same.
    if (PopParent)
        for (int i = PopParent->childCount() - 1; i >= 0; --i) engine::Node::Destroy(PopParent->GetChild(i));
    if (TripleParent)
        for (int i = TripleParent->childCount() - 1; i >= 0; --i) {
            // Bursts came from the pool and go back to it, with their timers stopped first. The
            // scythe copies further down were instantiated, so they are destroyed.
            engine::Node* burst = TripleParent->GetChild(i);
            engine::Tweens::Kill(burst);
            GiveToPool(ConfigMgr::TripleEffect, burst);
        }
    CattleTipAnimation(false);
    CattleAnimationCall = nullptr;
    if (Cattle) Cattle->SetTimeScale(0);
    if (ScytheParent)
        for (int i = ScytheParent->childCount() - 1; i >= 0; --i) engine::Node::Destroy(ScytheParent->GetChild(i));
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // The harvest's mask would otherwise outlive a close in the middle of its payout.
    mgr->HideTopMask();
    // Taken pieces went to the main board's chest while this board was open.
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    // When the main board is what remains open, its chest icon is refreshed and the town stays at
    // rest. Otherwise the town is woken, undoing the call made in Init.
    if (mgr->IsCheckerboardPanelStatus()) {
        if (routes.ChestIconInit) routes.ChestIconInit();
    } else if (mgr->hooks().sceneRoleStatus) {
        mgr->hooks().sceneRoleStatus(true);
    }
}

}  // namespace game
