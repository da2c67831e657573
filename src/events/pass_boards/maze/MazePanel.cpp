/*
 * Runs the maze board, where a piece that matches a target flies to the target's cell, both
 * disappear and the level's progress grows. The player's record keeps the level, the pieces and
 * the chest, while TargetPiece lists the targets not yet claimed by a flight. A landed piece
 * passes through PieceLanded, CheckMerge and CheckAutoPiece to AutoAnimation, and the end of that
 * flight removes both pieces before CollectAnimation counts the targets left. When none are left,
 * the reward is paid and the level raised before the closing animations start. Init lays a new
 * level when the record holds no targets.
 */
#include "events/pass_boards/maze/MazePanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Activity.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassBoardSkeleton.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kPathPoints = 12;
// A point in the panel's own space; its users convert it to PrefabParent's space first.
const engine::Vec3 kCollectPoint{32, 150, 0};
// First of four consecutive guide rows, 142 to 145, which the guide methods reach by adding 0 to
// 3.
constexpr int kGuideStart = 142;
void Pay(const std::vector<CommodityItem>& rewards) { UtilTools::getInstance().GetRewardList(rewards); }

}  // namespace

// Returns a reference into the player's data, so writes through it change the record directly.
MazeData& MazePanel::Maze() { return RecordOf(Player().MazeData); }

// Static because the constructor passes the result to the base class before any member of this
// class exists.
PassBoardRow MazePanel::Settings() {
    PassBoardRow s;
    s.Activity = Id(Activity::Maze);
    s.Columns = 5;
    s.Rows = 5;
    s.Origin = {-200, 200, 0};
    // Target cells are left out of the ordinary cells but still hold pieces, namely the targets
    // themselves.
    s.ExcludedCells.assign(std::begin(MazeRules::kTargetCells), std::end(MazeRules::kTargetCells));
    s.ExcludedCellsHoldPieces = true;
    // Five by five makes 25 cells; less the nine targets that the progress text counts, 16 are
    // left.
    s.Capacity = 16;
    s.ChestAnchorCell = 22;
    s.BoardPiecePool = ConfigMgr::MazePiecePool;
    s.PoolPrefill = 30;
    s.SelectionTweenId = ConfigMgr::MazeChooseAnimationId;
    s.ChestTweenId = ConfigMgr::MazeChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::MazePieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::MazePieceIconAnimationId;
    s.FeedingStep = false;
    s.ExchangeNeedsTargetMovable = false;
    s.MoveNeedsMovable = false;
    s.BoxOpeningOnMerge = false;
    s.ToolRecheck = false;
    s.IconFitSize = 90;
    s.MergeBlockedChain = -1;
    s.MoveBlockedChain = -1;
    s.InitDrawFirst = true;
    s.HasDemandInput = false;
    s.FirstTapDemand = false;
    s.RearmChain = -1;
    s.BubbleChains.clear();
    s.MergeRecordHook = false;
    s.MergeEffectFromLevel = 0;
    s.MergeBonusChains.clear();
    s.DemandDoneIcon = -1;
    s.PairGuideItem = -1;
    s.TitleRow = 869;
    s.DescRows[0] = 814;
    s.DescRows[1] = 0;
    s.SecondPaidOffset = 10000;
    s.CloseQueueNames = {"MazePanel"};
    return s;
}

MazePanel::MazePanel() : PassBoardPanel(Settings()) {}

const PartTable<MazePanel>& MazePanel::Parts() {
    using P = MazePanel;
    using engine::Text;
    static const PartTable<P> table(
        "MazePanel",
        {ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         NodePart("bg/Progress/ProgressTop", &P::ProgressTop), NodePart("bg/DescIcon", &P::DescIcon),
         NodePart("bg/Reward", &P::Reward), NodePart("bg/RewardBox", &P::RewardBox), NodePart("BoxPanel", &P::BoxPanel),
         NodePart("BoxPanel/BoxBlack", &P::BoxBlack), NodePart("BoxPanel/Guang", &P::Guang),
         NodePart("BoxPanel/BoxIcon", &P::BoxIcon),
         ComponentPart<Text>("BoxPanel/BoxDescText", &P::BoxDescText, PartKind::Text),
         ButtonPart("bg/RewardBox", &P::OnClickedRewardBtn), ButtonPart("bg/Reward", &P::OnClickedBoxBtn),
         ButtonPart("BoxPanel/BoxIcon", &P::OnClickedCloseBoxPanel)});
    return table;
}

// The configuration is shared and read-only; per-player state belongs in Maze().
const MazeConfigs& MazePanel::Configs() const { return MazeConfigs::Shipped(); }

int MazePanel::Levels() const { return MazeRules::Levels(Configs()); }

PassRecord MazePanel::Record() { return PassRecord::Of(Maze()); }

const std::vector<TreasuremapItemConfigs>& MazePanel::PassRows() const { return Configs().Pass; }

// Locks a piece by the cell it stands on, not by its item, so the same item stays free on an
// ordinary cell.
bool MazePanel::PieceLocked(const PassPiece& piece) const { return MazeRules::IsTarget(piece.Data.Index); }

// --- building and opening

void MazePanel::OnBuilt() {
    // Binding comes first because it fills the node and text members used below.
    Parts().Bind(*this, *node());
    Role = PassBoardSkeleton(node()->Find("bg/Role"), "skeleton/MazeRole.json", "MazePanel");
    Botany = PassBoardSkeleton(node()->Find("bg/Botany"), "skeleton/MazeBotany.json", "MazePanel");
    if (Guang) {
        if (engine::Node* light = engine::Resources::Instantiate("prefab/Guang", Guang)) {
            light->SetLocalPosition({});
            light->SetLocalScale({1, 1, 1});
        }
    }
    NodeLookup::Write(BoxDescText, LanguageText(818));
    if (DescIcon && Desc1Text) {
        // Puts the icon 24 units right of half the text's width: a width of 500 gives x = 274, and
        // anything from 600 up gives 324.
        const float w = std::min(600.0f, Desc1Text->preferredWidth());
        DescIcon->SetLocalPosition({w * 0.5f + 24, DescIcon->localPosition().y, 0});
    }
    // Fills the target table from the pieces already on the board, for records that need no new
    // level.
    UpdateTargetPiece();
}

void MazePanel::Init(const std::any& data) {
    // With no level left, the panel closes before a level is seeded or the base class is
    // initialised.
    if (Maze().Level >= Levels()) return OnClickedCloseBtn();
    // Runs before the base Init, so that a level finished last time has been replaced by the next
    // one when the board opens.
    CheckData();
    PassBoardPanel::Init(data);
    NodeLookup::Show(RewardBox, true);
    NodeLookup::Show(BoxPanel, false);
    UpdateProgress();
    HideReward();
    PlayRoleStand();
    // Outside a collection the stored level is the one on the board, so it can be used directly
    // here.
    UpdateBotanyAnimation(Maze().Level);
}

// --- seeding and the target table

void MazePanel::Seed() {
    MazeRules::UpdateMazeData(Maze(), Configs(), Pay);
}

void MazePanel::PlaceTargets() {
    // Works on a copy, so the loop stays valid even if creating a piece changes the record's list.
    const std::vector<PieceData> list = Maze().List;
    for (const PieceData& record : list)
        if (MazeRules::IsTarget(record.Index) && !Board().Pieces().Contains(record.Index))
            Board().CreatePiece(record, record.Index, false, {}, false);
    Board().ApplicationPause();
}

void MazePanel::CheckData() {
    const auto& list = Maze().List;
    // One target left in the record means the level is still under way, and it must not be seeded
    // again.
    if (std::any_of(list.begin(), list.end(), [](const PieceData& r) { return MazeRules::IsTarget(r.Index); })) return;
    Seed();
    PlaceTargets();
    // Must follow PlaceTargets, because the table is read from the board's pieces and not from the
    // record.
    UpdateTargetPiece();
}

// Rebuilds the table from nothing as pairs of cell and item, so claims made earlier are forgotten.
void MazePanel::UpdateTargetPiece() {
    TargetPiece.clear();
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (MazeRules::IsTarget(cell)) TargetPiece.emplace_back(cell, pieces.Find(cell)->Data.ItemId);
}

// Claims a target by removing its entry, so two equal pieces landing together cannot both fly to
// one cell. If two targets want the same item, each claim takes the first one left; -1 means that
// none wants it.
int MazePanel::CheckAutoPiece(int itemId) {
    const auto it = std::find_if(TargetPiece.begin(), TargetPiece.end(), [itemId](const auto& t) { return t.second == itemId; });
    if (it == TargetPiece.end()) return -1;
    const int cell = it->first;
    TargetPiece.erase(it);
    return cell;
}

void MazePanel::PieceLanded(PassPiece& piece) {
    if (!MazeRules::IsTarget(piece.Data.Index)) CheckMerge(piece);
}

// A piece already in flight is skipped because AutoAnimation has set IsDestroy, and a target never
// collects itself.
void MazePanel::CheckMerge(PassPiece& piece) {
    if (piece.IsDestroy || MazeRules::IsTarget(piece.Data.Index)) return;
    const int cell = CheckAutoPiece(piece.Data.ItemId);
    if (cell > 0) AutoAnimation(piece, cell);
}

// Offers every ordinary piece on the board to the targets, for changes that no single landing
// reports.
void MazePanel::CheckPiece() {
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys()) {
        PassPiece* piece = pieces.Find(cell);
        if (piece && !piece->IsDestroy && !MazeRules::IsTarget(cell)) CheckMerge(*piece);
    }
}

// --- the collector's flight

void MazePanel::AutoAnimation(PassPiece& piece, int index) {
    // Set before anything else so that no later check claims a second target for this piece during
    // its flight.
    piece.IsDestroy = true;
    // Tweens still running on the piece or its icon would fight the flight over position and
    // scale.
    engine::Tweens::Kill(piece.AnimationId);
    engine::Tweens::Kill(piece.AnimationIconId);
    engine::Tweens::Kill(piece.node());
    engine::Node* icon = piece.Icon ? piece.Icon->node() : nullptr;
    if (icon) engine::Tweens::Kill(icon);
    // Draws the piece above its siblings while it crosses the board.
    piece.node()->SetAsLastSibling();
    const engine::Vec3 from = piece.node()->localPosition();
    const engine::Vec3 to = Board().IndexChangePosition(index);
    const GameMgr* director = GameMgr::getInstance();
    const float radian = director ? director->PieceRadian : 50;
    const auto path =
        Bezier::GetBeizerPointList(kPathPoints, from, Bezier::CalcControlPosUp(from, to, radian, {0, 1, 0}), to);
    // The flight ends later, when the panel or the piece may be gone; the handles let the callback
    // notice that and do nothing.
    const auto self = handle<MazePanel>();
    const engine::Handle<PassPiece> held = piece.handle<PassPiece>();
    auto seq = engine::Tweens::Sequence();
    // The icon grows to 1.3 times its scale in 0.2 s, then the 0.4 s flight starts and the icon
    // shrinks back during its first half. Without an icon only the flight plays, and the ending
    // still runs.
    if (icon) seq.Append(engine::Tweens::Scale(icon, piece.Iscale * 1.3f, 0.2f).SetEase(engine::Ease::Linear));
    seq.Append(engine::Tweens::LocalPath(piece.node(), path, 0.4f));
    if (icon) seq.Join(engine::Tweens::Scale(icon, piece.Iscale, 0.2f));
    seq.AppendCallback([self, held, index] {
           MazePanel* panel = self.get();
           PassPiece* flown = held.get();
           if (panel && flown) panel->AutoAnimationFinish(*flown, index);
       })
        .SetId(piece.AnimationIconId);
}

// Both pieces leave the board before MazeCollect, since progress is counted from the targets still
// there. The flown piece is destroyed last because its position is still needed.
void MazePanel::AutoAnimationFinish(PassPiece& piece, int index) {
    Board().DeleteIndex(piece.Data.Index);
    Board().SetChooseIndex(-1);
    DeletePiece(index);
    MazeCollect(piece.node()->position());
    piece.Destroy();
}

void MazePanel::DeletePiece(int index) {
    PassPiece* target = Board().Pieces().Find(index);
    if (!target) return;
    // Taken out of the map before it is destroyed, so the board does not keep a pointer to a dead
    // piece.
    Board().DeleteIndex(index);
    target->Destroy();
}

void MazePanel::MazeCollect(engine::Vec3 position) {
    // The effect and the collect flight both expect a position in the panel's space, so the world
    // position is converted once.
    const engine::Vec3 p = node()->InverseTransformPoint(position);
    CreateEffect(p);
    CollectAnimation(p);
}

// A completing collection pays and moves the level on at once, before anything shows.
void MazePanel::CollectAnimation(engine::Vec3 position) {
    PlayRoleWatering();
    const int n = GetCompleteCount();
    // Keeps the level this collection belongs to, because the record may already hold the next one
    // when the icon arrives.
    const int k = Maze().Level;
    const bool complete = n >= MazeRules::kTargets;
    CanvasMgr* mgr = canvasMgr();
    if (complete) {
        // The level is checked at both ends before it is used as an index into the ladder.
        if (k >= 0 && k < Levels()) Pay(Configs().Checkerboard[static_cast<size_t>(k)].Reward);
        // Raised before Save, so the reward and the new level are stored together and closing
        // during the animation cannot pay twice.
        Maze().Level = k + 1;
        Board().ApplicationPause();
        PlayerDataManager::Save();
        if (mgr) mgr->ShowTopMask();
    }
    const auto self = handle<MazePanel>();
    // Shared ending for both ways out: the icon's arrival, or at once when no copy could be made.
    // The plant is given k, so it shows the finished level and not the next one.
    auto arrived = [self, k, complete] {
        MazePanel* panel = self.get();
        if (!panel) return;
        panel->UpdateProgressAnimation();
        panel->CreateMazeEffect();
        panel->UpdateBotanyAnimation(k);
        panel->ThreeGuideInit();
        if (complete) panel->ShowBoxPanel();
    };
    engine::Node* copy = DescIcon && PrefabParent ? engine::Node::Instantiate(*DescIcon, PrefabParent) : nullptr;
    if (!copy) return arrived();
    copy->SetActive(true);
    copy->SetLocalPosition(PrefabParent->InverseTransformPoint(node()->TransformPoint(position)));
    copy->SetLocalScale({1, 1, 1});
    const engine::NodeHandle made = copy->handle();
    // The icon waits 0.1 s and flies for 0.4 s, so progress and plant change half a second after
    // the collection.
    engine::Tweens::LocalMove(copy, PrefabParent->InverseTransformPoint(node()->TransformPoint(kCollectPoint)), 0.4f)
        .SetDelay(0.1f)
        .OnComplete([made, arrived] {
            // The copy is removed even if the panel has gone; the rest of the ending checks the
            // panel itself.
            if (engine::Node* n = made.get()) engine::Node::Destroy(n);
            arrived();
        });
}

// Collected targets are not stored anywhere: the count is the total less the target cells still
// holding a piece. With nine targets and six cells held it gives 3.
int MazePanel::GetCompleteCount() const {
    int held = 0;
    for (const int cell : Board().Pieces().Keys()) held += MazeRules::IsTarget(cell) ? 1 : 0;
    return MazeRules::kTargets - held;
}

void MazePanel::UpdateProgress() {
    const int n = GetCompleteCount();
    if (ProgressTop) {
        engine::Tweens::Kill(ProgressTop);
        // The bar's width is the collected share of kProgressWidth, so 3 of 9 fills a third. The
        // label writes its total as a fixed 9, which has to agree with kTargets.
        ProgressTop->SetSize({static_cast<float>(n) * kProgressWidth / MazeRules::kTargets, kProgressHeight});
    }
    NodeLookup::Write(ProgressText, std::to_string(n) + "/9");
}

void MazePanel::UpdateProgressAnimation() {
    // Without a bar there is no tween to wait for, so the label is written at once.
    if (!ProgressTop) return UpdateProgress();
    const int n = GetCompleteCount();
    // A second collection stops the running tween, and the bar goes on from its present width to
    // the new one.
    engine::Tweens::Kill(ProgressTop);
    const auto self = handle<MazePanel>();
    engine::Tweens::Size(ProgressTop, {static_cast<float>(n) * kProgressWidth / MazeRules::kTargets, kProgressHeight}, 0.3f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, n] {
            // The text changes only when the bar has arrived, using the count taken at the start.
            if (MazePanel* panel = self.get()) NodeLookup::Write(panel->ProgressText, std::to_string(n) + "/9");
        });
}

// --- the pick flight

void MazePanel::ItemAnimation(engine::Vec3 position, const std::string& icon, int num, float interval) {
    ChestInit(false);
    CanvasMgr* mgr = canvasMgr();
    engine::Node* layer = mgr ? mgr->PrefabParent : nullptr;
    if (!layer || !ChestIcon) return;
    const engine::Vec3 chest = layer->InverseTransformPoint(ChestIcon->node()->position());
    const auto self = handle<MazePanel>();
    // Shows at most kMaxPickIcons however many items were bought; the icons are decoration and add
    // nothing to the chest.
    for (int i = 0; i < std::min(num, kMaxPickIcons); ++i) {
        engine::Node* flying = TakeFromPool(ConfigMgr::OrdinaryIcon);
        if (!flying) return;
        PassBoardFlights::ShowIcon(*flying, *layer, position, icon, 0);
        const engine::NodeHandle made = flying->handle();
        engine::Tweens::Sequence()
            .AppendInterval(static_cast<float>(i) * 0.1f + interval)
            .AppendCallback([made] {
                if (engine::Node* n = made.get()) n->SetLocalScale({0.8f, 0.8f, 0.8f});
            })
            .Append(engine::Tweens::Scale(flying, 1, 0.4f))
            .Append(engine::Tweens::LocalMove(flying, chest, 0.4f))
            .Join(engine::Tweens::Scale(flying, 0.6f, 0.4f))
            .AppendCallback([self, made] {
                MazePanel* panel = self.get();
                engine::Node* n = made.get();
                if (!panel || !n) return;
                // Stops the icon's tweens before pooling it, so an old tween cannot move the node
                // once it is reused.
                engine::Tweens::Kill(n);
                panel->GiveToPool(ConfigMgr::OrdinaryIcon, n);
            });
    }
}

// --- gardener and plant

void MazePanel::PlayRoleStand() {
    // Clearing the flag allows the next collection to start the watering clip again.
    IsPlay = false;
    if (!Role) return;
    Role->SetAnimation(0, "a1", true);
}

void MazePanel::PlayRoleWatering() {
    // A collection that comes while the clip is playing does not restart it.
    if (IsPlay || !Role) return;
    IsPlay = true;
    const auto entry = Role->SetAnimation(0, "a2", true);
    if (!entry) return;
    const auto self = handle<MazePanel>();
    // The clip loops and reports each cycle; the shared flag lets only the first report switch
    // back to standing.
    auto first = std::make_shared<bool>(true);  // the first cycle only
    entry->complete = [self, first](engine::TrackEntry&) {
        if (!*first) return;
        *first = false;
        if (MazePanel* panel = self.get()) panel->PlayRoleStand();
    };
}

std::string MazePanel::BotanyClip(int index) const {
    const int n = GetCompleteCount();
    // Counts 0 to 3 use stage 1, 4 to 6 stage 2, and 7 up stage 3. Index 0 with five collected
    // gives "1-stand2"; an index past the last level uses the last level's clip.
    const int stage = n < 4 ? 1 : n < 7 ? 2 : 3;
    return std::to_string(std::min(index + 1, std::max(1, Levels()))) + "-stand" + std::to_string(stage);
}

void MazePanel::UpdateBotanyAnimation(int index) {
    if (!Botany) return;
    // The plant stays hidden until the level's first target is collected.
    const bool grows = GetCompleteCount() > 0;
    Botany->node()->SetActive(grows);
    if (grows) Botany->SetAnimation(0, BotanyClip(index), true);
}

void MazePanel::CreateEffect(engine::Vec3 position) {
    engine::Node* effect = EffectParent ? TakeFromPool(ConfigMgr::BoxExplosionPool) : nullptr;
    if (!effect) return;
    effect->SetActive(true);
    effect->SetParent(EffectParent, false);
    effect->SetLocalPosition(EffectParent->InverseTransformPoint(node()->TransformPoint(position)));
    effect->SetLocalScale({1, 1, 1});
    effect->SetLocalEulerAngles({});
    const auto self = handle<MazePanel>();
    const engine::NodeHandle made = effect->handle();
    engine::Tweens::Sequence().AppendInterval(2).AppendCallback([self, made] {
        MazePanel* panel = self.get();
        engine::Node* n = made.get();
        // Goes back to the pool only if it still hangs under EffectParent, so a node moved
        // elsewhere in those two seconds is left alone.
        if (panel && n && n->parent() == panel->EffectParent) panel->GiveToPool(ConfigMgr::BoxExplosionPool, n);
    });
}

// The effect stands with the one-off objects, which closing the panel destroys.
void MazePanel::CreateMazeEffect() {
    if (!PrefabParent) return;
    engine::Node* effect = engine::Resources::Instantiate("prefab/MazeEffect", PrefabParent);
    if (!effect) return;
    effect->SetLocalPosition(PrefabParent->InverseTransformPoint(node()->TransformPoint(kCollectPoint)));
    effect->SetLocalScale({1, 1, 1});
    const engine::NodeHandle made = effect->handle();
    engine::Tweens::Sequence().AppendInterval(2).AppendCallback([made] {
        if (engine::Node* n = made.get()) engine::Node::Destroy(n);
    });
}

// --- guides

void MazePanel::GuideInit() {
    MazeData& maze = Maze();
    if (!maze.IsGuide) return;
    // Cleared before the row is shown, so a second call does nothing.
    maze.IsGuide = false;
    const engine::Vec3 chest = ChestIcon ? node()->InverseTransformPoint(ChestIcon->node()->position()) : engine::Vec3{};
    ShowGuideRow(kGuideStart, [chest](GuideItemConfigs& row) {
        row.Position = {chest.x, chest.y};
        row.Size = {130, 130};
        // The finger points 40 units below the chest's centre; without a chest icon the panel's
        // origin is used.
        row.FingerPosition = chest - engine::Vec3{0, 40, 0};
    });
}

void MazePanel::AfterChestTaken() {
    // The merge guide waits until the last chest item has been taken out.
    if (Maze().Chest.empty()) TwoGuideInit();
}

void MazePanel::TwoGuideInit() {
    // The open guide is closed even when this step has already been used.
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.maze1) return;
    // Spent before the pieces are counted, so with fewer than two common items the step is passed
    // over and not tried again.
    flags.maze1 = false;
    std::vector<int> cells;
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (const PassPiece* piece = pieces.Find(cell); piece && !piece->IsDestroy && piece->Data.ItemId == MazeRules::kCommonItem)
            cells.push_back(cell);
    if (cells.size() < 2) return;
    // Cell positions are relative to PieceParent, so its offset moves them into the space the
    // guide row uses.
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    const engine::Vec3 a = Board().IndexChangePosition(cells[0]) + offset;
    const engine::Vec3 b = Board().IndexChangePosition(cells[1]) + offset;
    ShowGuideRow(kGuideStart + 1, [a, b](GuideItemConfigs& row) {
        // The frame is centred between the two cells with 50 units to spare on each side: cells at
        // (0, 0) and (100, 0) give centre (50, 0) and size 200 by 100.
        row.Position = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        row.Size = {std::fabs(a.x - b.x) + 100, std::fabs(a.y - b.y) + 100};
        row.StartFingerPosition = a;
        row.FinishFingerPosition = b;
    });
}

// Called after each collection, but the flag lets it show row 144 only once.
void MazePanel::ThreeGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.maze2) return;
    flags.maze2 = false;
    ShowGuideRow(kGuideStart + 2, nullptr);
}

// Has no flag of its own; it runs when guide step 144 calls it through the table in
// MazeModule.cpp.
void MazePanel::FourGuideInit() { ShowGuideRow(kGuideStart + 3, nullptr); }

// --- shell panels, the HUD and the card

void MazePanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMazePassPanel();
}

void MazePanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMazePickPanel();
}

}  // namespace game
