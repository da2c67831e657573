/*
 * Runs the Treasuremap board on top of the shared pass board: the map strip, the stage reward for
 * a finished map, the role's timed draw, the pack button and the guides. Opening sets open_, after
 * which EverySecond drives the countdown and the pack button. Merges lead to CheckHigh, which
 * finds the best map piece and chooses between reward, chest and start button. Rewards and draws
 * go into the player's record and are saved before their flights end, so the flights merely show
 * what is already there. Flying icons come from a pool and go back to it on arrival.
 */
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassBoardSkeleton.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "events/pass_boards/treasuremap/TreasuremapRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using R = TreasuremapRules;

// kGuideStart is used directly as an index into the guide list, so 93 needs at least 94 rows
// there; CheckTreasuremap tests this before it reads the row.
constexpr int kGuideStart = 93;
constexpr int kGuideChest = 94;
constexpr int kGuidePair = 95;
constexpr int kGuideMerge = 96;
constexpr int kPathPoints = 12;
constexpr float kRewardIcon = 76;
constexpr const char* kPanel = "TreasuremapPanel";
constexpr const char* kBubbleIcon = "icon/treasuremap_icon_1";

TreasuremapData& Map() { return RecordOf(Player().TreasuremapData); }

// With no game manager or no schedule the start is 0, which the rules receive in place of a real
// start time.
int EventStart() {
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetTreasuremapData() : nullptr;
    return info ? info->Start : 0;
}

bool HudShowing() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(Id(Activity::Treasuremap));
}

}  // namespace

PassBoardRow TreasuremapPanel::Settings() {
    PassBoardRow s;
    s.Activity = Id(Activity::Treasuremap);
    s.Grid(5, 5, {-200, 200, 0});
    s.WithoutDemands();
    s.BoardPiecePool = ConfigMgr::TreasurePiecePool;
    s.PoolPrefill = 30;
    s.SelectionTweenId = ConfigMgr::TreasuremapChooseAnimationId;
    s.ChestTweenId = ConfigMgr::TreasuremapChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::TreasurePieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::TreasurePieceIconAnimationId;
    s.ExchangeNeedsTargetMovable = false;
    s.BoxOpeningOnMerge = false;
    s.BubbleChains = {{47, 100}};
    s.MergeRecordHook = false;
    s.MergeBonusEveryChain = true;
    s.MergeBonusAtTopLevel = true;
    s.BonusOverflowToChest = true;
    s.PairGuideItem = -1;
    s.TitleRow = 643;
    s.DescRows[0] = 644;
    s.DescRows[1] = 0;
    s.SecondPaidOffset = 10000;
    // The same three constants are used by the guide methods below, so the shared board and this
    // panel agree on the steps.
    s.GuideSteps[0] = kGuideChest;
    s.GuideSteps[1] = kGuidePair;
    s.GuideSteps[2] = kGuideMerge;
    s.CloseQueueNames = {kPanel};
    s.PooledFlightIcons = true;
    s.EffectsBackToOwnPool = true;
    return s;
}

// Settings is static because it runs before the base class is built, when no member of the panel
// may be used yet.
TreasuremapPanel::TreasuremapPanel() : PassBoardPanel(Settings()) {}

const PartTable<TreasuremapPanel>& TreasuremapPanel::Parts() {
    using P = TreasuremapPanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        kPanel,
        {ComponentPart<Text>("bg/Role/RewardDownTimeText", &P::RewardDownTimeText, PartKind::Text),
         ComponentPart<Text>("bg/RoleTip/RoleTipText", &P::RoleTipText, PartKind::Text),
         ComponentPart<Text>("bg/RewardBtn/RewardBtnText", &P::RewardBtnText, PartKind::Text),
         ComponentPart<Text>("bg/StartBtn/StartBtnText", &P::StartBtnText, PartKind::Text),
         ComponentPart<Text>("bg/PackBtn/PackTimeText", &P::PackTimeText, PartKind::Text),
         ComponentPart<Text>("bg/RewardBtn/RewardTipText", &P::RewardTipText, PartKind::Text),
         NodePart("bg/DescIcon", &P::DescIcon), ComponentPart<Image>("bg/RewardBtn/RewardIcon", &P::RewardIcon, PartKind::Image),
         NodePart("bg/RewardBtn", &P::RewardBtn), NodePart("bg/StartBtn", &P::StartBtn),
         NodePart("bg/Progress/ProgressLock", &P::ProgressLock), NodePart("bg/Progress/ProgressUnlock", &P::ProgressUnlock),
         NodePart("bg/Progress/ProgressTop", &P::ProgressTop), NodePart("bg/RoleTip", &P::RoleTip),
         NodePart("bg/PackBtn", &P::PackBtn), PathPart<P>("bg/Role"),
         ButtonPart("bg/RewardBtn", &P::OnClickedRewardBtn), ButtonPart("bg/StartBtn", &P::OnClickedStartBtn),
         ButtonPart("bg/PackBtn", &P::OnClickedPackBtn), ButtonPart("bg/Role", &P::OnClickedTimeBtn)});
    return table;
}

const TreasuremapConfigs& TreasuremapPanel::Configs() { return TreasuremapConfigs::Shipped(); }

PassRecord TreasuremapPanel::Record() { return PassRecord::Of(Map()); }

const std::vector<TreasuremapItemConfigs>& TreasuremapPanel::PassRows() const { return Configs().List; }

// The flag stays set until ThreeGuideInit clears it, so this restriction lasts until the merge
// guide has been reached.
bool TreasuremapPanel::OnlyMerges() const { return RecordOf(Player().OperateData).treasuremap2; }

// --- the first start

void TreasuremapPanel::CheckTreasuremap(CanvasMgr& mgr) {
    TreasuremapData& map = Map();
    // The order matters: while the HUD button is hidden, FirstStart is not called at all.
    if (!HudShowing() || !R::FirstStart(map, Now(), EventStart())) return;
    // With the guide already done the panel simply waits its turn in the pop-up queue. Otherwise
    // the code below leads the player to the HUD button.
    if (!map.IsGuide) {
        const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
        mgr.InsertBulletBox(kPanel, [held] {
            if (CanvasMgr* m = held.get()) m->ShowTreasuremapPanel();
        });
        return;
    }
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(kActivityCode<Activity::Treasuremap>);
    // Held until the panel closes; the player opens it from the HUD button the step points at.
    mgr.InsertBulletBox(kPanel, nullptr);
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    // The manager is held by handle and the HUD button is looked up again when the delay ends,
    // since either may have gone in those 0.2 seconds.
    ExtendTools::SetTimeOut(&mgr, [held] {
        CanvasMgr* m = held.get();
        const Interface* hud = Interface::getInstance();
        engine::Node* button = hud ? hud->eventButtons().Button(Id(Activity::Treasuremap)) : nullptr;
        if (!m || !button || kGuideStart >= static_cast<int>(m->GuideData.List.size())) return;
        // This is a reference into the shared guide list, so the changes below stay in the row
        // after the guide is shown.
        GuideItemConfigs& row = m->GuideData.List[kGuideStart];
        engine::Node* layer = m->PanelParent ? m->PanelParent : m->node();
        // The button lives in the HUD, so its world position is converted to the space of the
        // layer that carries the panels.
        engine::Vec3 finger = layer->InverseTransformPoint(button->position());
        finger.z = 0;
        row.FingerPosition = finger;
        row.UpTransfrom = button->handle();
        // The talk box stands 300 below the finger: a button at height 500 puts it at 200.
        row.TalkPosition = {0, finger.y - 300, 0};
        m->ShowGuidePanel(kGuideStart, row);
    }, 0.2f);
}

// --- building and opening

void TreasuremapPanel::OnBuilt() {
    // Binding comes first because the lines after it write to the fields it fills.
    Parts().Bind(*this, *node());
    Role = PassBoardSkeleton(node()->Find("bg/Role"), "skeleton/TreasuremapRole.json", "TreasuremapPanel");
    NodeLookup::Write(RoleTipText, LanguageText(645));
    NodeLookup::Write(RewardBtnText, LanguageText(652));
    NodeLookup::Write(StartBtnText, LanguageText(232));
    // Places the icon just right of the centred text: a width of 400 gives x = 221, and texts
    // wider than 600 count as 600, giving 321.
    if (DescIcon && Desc1Text) DescIcon->SetLocalPosition({std::min(600.0f, Desc1Text->preferredWidth()) / 2 + 21, 428, 0});
}

// After the engine's chest and pass strip, so the buttons have the last word.
void TreasuremapPanel::OnOpenComplete() {
    if (Role) engine::Tweens::Kill(Role->node());
    PlayRole("stand1", true);
    // From here on EverySecond does its work; before this the shared board's ticks are ignored.
    open_ = true;
    RewardDownTimeInit();
    RewardInit();
    CheckHigh();
    CheckStart();
    EverySecond();  // the countdown's first step, which ran before the panel was open
    // The scene role is switched off while the panel is open, and ClearExtras switches it on
    // again.
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
}

void TreasuremapPanel::ClearExtras() {
    // Stops the per-second work and drops the timer of the role tip, which would otherwise still
    // fire after closing.
    open_ = false;
    ExtendTools::UnsetTimeOut(this, RoleAction);
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
}

void TreasuremapPanel::EverySecond() {
    if (!open_) return;
    UpdateReward();
    PackInit();
}

void TreasuremapPanel::PlayRole(const char* clip, bool loop) const {
    if (Role) Role->SetAnimation(0, clip, loop);
}

// --- map strip, buttons and the stage reward

const PassPiece* TreasuremapPanel::HighestMapPiece() const {
    // A later piece must have a strictly higher level to win, so among equals the first in key
    // order stays. The result is null when the board holds no piece of the map chain.
    const PassPiece* best = nullptr;
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys()) {
        const PassPiece* p = pieces.Find(cell);
        if (p && p->Chain() == R::kMapChain && p->MergeInfo && (!best || p->MergeInfo->Level > best->MergeInfo->Level))
            best = p;
    }
    return best;
}

// Shows one strip child per level reached. At level 3 the unlocked children 0 to 2 are visible and
// the locked ones from 3 on; with no map piece the level is 0 and the whole strip is locked.
void TreasuremapPanel::CheckHigh() {
    const PassPiece* high = HighestMapPiece();
    const int level = high ? high->MergeInfo->Level : 0;
    for (int i = 0; ProgressUnlock && i < ProgressUnlock->childCount(); ++i)
        NodeLookup::Show(ProgressUnlock->GetChild(i), i < level);
    for (int i = 0; ProgressLock && i < ProgressLock->childCount(); ++i) NodeLookup::Show(ProgressLock->GetChild(i), i >= level);
    // The bar reaches to the child of the current level; level 0 uses child 0 as well, because -1
    // would be no child.
    if (ProgressTop && ProgressLock && ProgressLock->childCount() > 0)
        ProgressTop->SetSize({ProgressLock->GetChild(std::max(0, level - 1))->localPosition().x + 300, 16});
    const bool reward = high && high->MergeInfo->Level >= high->MergeInfo->MaxLevel;
    // A finished map takes precedence: the chest stays hidden until the reward is claimed, even
    // when it has items.
    const bool chest = !Map().Chest.empty() && !reward;
    NodeLookup::Show(RewardBtn, reward);
    NodeLookup::Show(Chest, chest);
    NodeLookup::Show(RoleTip, reward);
    if (chest) ChestInit(false);
    CheckStartDelay();
}

void TreasuremapPanel::CheckStartDelay() {
    // Each change on the board restarts the wait, so the start button is decided two seconds after
    // the last one. SetTarget ties the sequence to the panel, which is what lets this Kill find
    // it.
    engine::Tweens::Kill(this);
    engine::Tweens::Sequence().AppendInterval(2).AppendCallback([this] { CheckStart(); }).SetTarget(this);
}

void TreasuremapPanel::CheckStart() {
    // Drops a delayed check still waiting, as this one replaces it.
    engine::Tweens::Kill(this);
    NodeLookup::Show(StartBtn, !NodeLookup::IsShown(RewardBtn) && !NodeLookup::IsShown(Chest));
}

void TreasuremapPanel::RewardInit() {
    const auto& rewards = Configs().Reward;
    // Must come before the clamp, whose upper bound would be -1 with an empty list. Stages past
    // the end show the last reward: with five rewards, stage 7 shows index 4.
    if (rewards.empty()) return;
    const CommodityItem& next = rewards[static_cast<size_t>(std::clamp(Map().Stage, 0, static_cast<int>(rewards.size()) - 1))];
    if (RewardIcon) {
        UtilTools::getInstance().SetSprite(RewardIcon, next);
        UtilTools::SetAdaptIconSize(RewardIcon, {kRewardIcon, kRewardIcon});
    }
    UtilTools::SetText(RewardTipText, next, "");
}

void TreasuremapPanel::OnClickedRewardBtn() {
    const PassBoardMap& pieces = Board().Pieces();
    PassPiece* top = nullptr;
    for (const int cell : pieces.Keys())
        if (PassPiece* p = pieces.Find(cell); p && p->Data.ItemId == R::kTopMap && !top) top = p;
    const auto& rewards = Configs().Reward;
    // Leaves before the mask goes up, since without a top piece or a reward nothing later would
    // take it down.
    if (!top || rewards.empty()) return;
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    // Cell, icon and position are read now because the piece is destroyed just below and cannot be
    // asked afterwards.
    const int cell = top->Data.Index;
    const std::string icon = top->MergeInfo ? top->MergeInfo->Icon : std::string();
    const engine::Vec3 from = InLayer(top->node());
    top->Destroy();
    Board().DeleteIndex(cell);
    // The selection must not go on pointing at the cell that has just been emptied.
    if (Board().ChooseIndex == cell) Board().SetChooseIndex(-1);
    // The flight is decoration: when no icon is available the claim below goes through all the
    // same.
    if (engine::Node* flown = Fly(from, icon, 0.4f)) {
        const engine::Node* last = ProgressUnlock && ProgressUnlock->childCount() > 0
                                       ? ProgressUnlock->GetChild(ProgressUnlock->childCount() - 1)
                                       : nullptr;
        const engine::NodeHandle made = flown->handle();
        const auto self = handle<TreasuremapPanel>();
        engine::Tweens::LocalMove(flown, InLayer(last), 0.4f).OnComplete([self, made] {
            TreasuremapPanel* panel = self.get();
            if (panel && made.get()) panel->GiveToPool(ConfigMgr::OrdinaryIcon, made.get());
        });
    }
    // A copy taken while Stage still names the claimed reward; after the increment the same lookup
    // would give the next one.
    const CommodityItem reward = rewards[static_cast<size_t>(std::clamp(Map().Stage, 0, static_cast<int>(rewards.size()) - 1))];
    // The piece leaves, the stage advances and the reward is paid in one save, so a quit before
    // the flight loses nothing; the flight only shows it.
    UtilTools::getInstance().GetRewardNoAnimation(reward);
    ++Map().Stage;
    PlayerDataManager::Save();
    ExtendTools::SetTimeOut(this, [this, reward] {
        const engine::Vec3 at = RewardIcon ? RewardIcon->node()->position() : engine::Vec3{};
        // Shows the reward without paying it again. RewardInit and CheckHigh then move the display
        // to the next stage before the mask is lifted.
        UtilTools::getInstance().GetRewardAnimation(at, reward, 0);
        RewardInit();
        CheckHigh();
        if (CanvasMgr* m = canvasMgr()) m->HideTopMask();
    }, kClaimDelay);
}

void TreasuremapPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Asked before the panel closes, so the answer describes the state at the moment of the tap.
    // The main board is opened only if it was not already showing.
    const bool boardShowing = mgr && mgr->IsCheckerboardPanelStatus();
    OnClickedCloseBtn();
    if (mgr && !boardShowing) mgr->ShowCheckerboardPanel("");
}

void TreasuremapPanel::OnClickedPackBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTreasuremapPackPanel();
}

void TreasuremapPanel::OnClickedTimeBtn() {
    NodeLookup::Show(RoleTip, true);
    // A second tap cancels the first timer, or the tip would vanish two seconds after the first
    // tap instead of the last.
    ExtendTools::UnsetTimeOut(this, RoleAction);
    RoleAction = ExtendTools::SetTimeOut(this, [this] { NodeLookup::Show(RoleTip, false); }, 2);
}

// Converts a node's world position to the flight layer and flattens z, so start and end points of
// flights share one space. A missing node or layer gives the origin.
engine::Vec3 TreasuremapPanel::InLayer(const engine::Node* n) const {
    engine::Node* layer = PassBoardFlights::Layer(*this);
    if (!n || !layer) return {};
    engine::Vec3 p = layer->InverseTransformPoint(n->position());
    p.z = 0;
    return p;
}

// Whoever receives the icon must give it back to the OrdinaryIcon pool when the flight ends. Null
// means there is nothing to fly, and callers have to cope with that.
engine::Node* TreasuremapPanel::Fly(engine::Vec3 from, const std::string& sprite, float scale) {
    engine::Node* icon = TakeFromPool(ConfigMgr::OrdinaryIcon);
    engine::Node* layer = PassBoardFlights::Layer(*this);
    if (!icon || !layer) return nullptr;
    PassBoardFlights::ShowIcon(*icon, *layer, from, sprite, scale);
    return icon;
}

void TreasuremapPanel::PieceAnimationInit(engine::Vec3 position, const std::string& icon, int level, int type) {
    auto& seen = Map().LevelAnimation;
    // Each map level is celebrated once: levels already in LevelAnimation are skipped, as are
    // pieces of other chains.
    if (type != R::kMapChain || std::find(seen.begin(), seen.end(), level) != seen.end()) return;
    // Noted before the flight is prepared, so the level counts as seen even if no icon can fly.
    seen.push_back(level);
    engine::Node* child = ProgressUnlock && level >= 1 && level <= ProgressUnlock->childCount()
                              ? ProgressUnlock->GetChild(level - 1)
                              : nullptr;
    engine::Node* layer = PassBoardFlights::Layer(*this);
    if (!child || !layer) return;
    engine::Vec3 a = layer->InverseTransformPoint(position);
    a.z = 0;
    const engine::Vec3 b = InLayer(child);
    engine::Node* flown = Fly(a, icon, 0.7f);
    if (!flown) return;
    // The flight goes through a random point m below the start. From a.x = 200 towards b.x = -100,
    // s is 1 and m.x lies between -100 and 300; for a target on the other side the range is
    // mirrored.
    const float s = a.x > b.x ? 1.0f : -1.0f;
    const engine::Vec3 m{a.x - s * engine::Random::Range(-100.0f, 300.0f), a.y - engine::Random::Range(150.0f, 300.0f), 0};
    const auto self = handle<TreasuremapPanel>();
    const engine::NodeHandle made = flown->handle();
    // After 0.3 seconds the icon curves to m in half a second while growing to 1.3, then curves on
    // to the strip while shrinking to 0.5, so it arrives after 1.3 seconds.
    engine::Tweens::Sequence()
        .AppendInterval(0.3f)
        .Append(engine::Tweens::LocalPath(flown, Bezier::GetBeizerPointList(kPathPoints, a, Bezier::CalcControlPos(a, m, 111, 2), m), 0.5f))
        .Join(engine::Tweens::Scale(flown, 1.3f, 0.5f))
        .Append(engine::Tweens::LocalPath(flown, Bezier::GetBeizerPointList(kPathPoints, m, Bezier::CalcControlPos(m, b, 101, 2), b), 0.5f))
        .Join(engine::Tweens::Scale(flown, 0.5f, 0.5f))
        .AppendCallback([self, made, child] {
            TreasuremapPanel* panel = self.get();
            if (!panel) return;
            if (made.get()) panel->GiveToPool(ConfigMgr::OrdinaryIcon, made.get());
            // The burst appears at the strip child the icon has reached and goes back to its own
            // pool two seconds later.
            engine::Node* effect = panel->TakeFromPool(ConfigMgr::TripleEffect);
            if (!effect || !panel->EffectParent) return;
            effect->SetActive(true);
            effect->SetParent(panel->EffectParent, false);
            effect->SetLocalPosition(panel->EffectParent->InverseTransformPoint(child->position()));
            const engine::NodeHandle shown = effect->handle();
            engine::Tweens::Sequence().AppendInterval(2).AppendCallback([self, shown] {
                TreasuremapPanel* p = self.get();
                if (p && shown.get()) p->GiveToPool(ConfigMgr::TripleEffect, shown.get());
            }).SetTarget(effect);
        });
}

void TreasuremapPanel::PieceMerged(PassPiece& piece) {
    const float r = engine::Random::Value();
    // BubbleRandom is the chance of a time bubble: at 0.2, draws below 0.2 give one. A value of 0
    // switches it off for that piece.
    if (piece.MergeInfo && piece.MergeInfo->BubbleRandom > 0 && r < piece.MergeInfo->BubbleRandom) {
        PlaySound("MergeBubbleSpawn");
        ReduceRewardTime(piece.node()->position());
    }
    // Runs after every merge, bubble or not, because the new piece may be the highest on the
    // board.
    CheckHigh();
}

// --- the role reward

void TreasuremapPanel::RewardDownTimeInit() {
    // Works out the period again from the record and the clock; true means a period has ended and
    // the role gives its reward.
    if (R::EvaluatePeriod(Map(), Now(), EventStart(), DownTimeCount)) CoolingTimeReward();
    UpdateReward();
}

void TreasuremapPanel::UpdateReward() {
    // Takes one off per call and starts a new evaluation below 1. As RewardDownTimeInit calls
    // straight back here, the two settle only when the count is at least 2 before this step.
    --DownTimeCount;
    NodeLookup::Write(RewardDownTimeText, UtilTools::TimeCountDown(DownTimeCount));
    if (DownTimeCount < 1) RewardDownTimeInit();
}

void TreasuremapPanel::CoolingTimeReward(int) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    PlayRole("stand2", false);
    // The draw is made and saved with the period it ends, so a quit during the role's gesture
    // loses neither; its chest flights wait for the gesture.
    RoleDraw(kRoleFirst);
    const auto self = handle<TreasuremapPanel>();
    // The second gesture starts after kRoleFirst and lasts kRoleSecond; then the role stands again
    // and the mask is lifted. The handle is checked at both steps, as the panel may close in
    // between.
    ExtendTools::SetTimeOut(this, [self] {
        TreasuremapPanel* panel = self.get();
        if (!panel) return;
        panel->PlayRole("stand3", false);
        ExtendTools::SetTimeOut(panel, [self] {
            TreasuremapPanel* p = self.get();
            if (!p) return;
            p->PlayRole("stand1", true);
            if (CanvasMgr* m = p->canvasMgr()) m->HideTopMask();
        }, kRoleSecond);
    }, kRoleFirst);
}

void TreasuremapPanel::RoleDraw(float delay) {
    const PassPiece* high = HighestMapPiece();
    // The draw depends on the highest map piece, so with none on the board the role gives nothing.
    if (!high) return;
    TreasuremapData& map = Map();
    int toChest = 0;
    for (const int id : R::RoleDraws(high->Data.ItemId, [](int n) { return engine::Random::Range(0, n); })) {
        const MergeItemInfoExcelItem* row = Row(id);
        if (!row) continue;
        // Points for map items are added whether the item then lands on the board or in the chest.
        if (row->MergeType == R::kMapChain) map.New += row->ShopCoin;
        // Asked again for each item, because the one before may have taken the last free cell;
        // from then on the items go to the chest.
        if (Board().IsCreatePiece()) {
            PieceData record;
            record.ItemId = id;
            Board().CreatePiece(record, kRoleCell, true, kRoleStart, false);
            continue;
        }
        map.Chest.push_back(id);
        engine::Node* layer = PassBoardFlights::Layer(*this);
        engine::Vec3 from = layer && PieceParent ? layer->InverseTransformPoint(PieceParent->TransformPoint(kRoleStart)) : kRoleStart;
        from.z = 0;
        const auto self = handle<TreasuremapPanel>();
        // The item is in the record already and the chest display follows when the icon arrives.
        // Icons leave 0.1 seconds apart, counting chest items only: a delay of 1 gives 1.0, 1.1,
        // 1.2.
        MergeItemAnimation(from, row->Icon, 1, [self] {
            if (TreasuremapPanel* panel = self.get()) panel->ChestInit(true);
        }, delay + 0.1f * static_cast<float>(toChest++));
    }
    // One save after the loop keeps the points, the chest items and the new pieces together.
    PlayerDataManager::Save();
    CheckHigh();
    PassInit();
}

void TreasuremapPanel::ReduceRewardTime(engine::Vec3 position) {
    // The record changes first, so the shorter wait holds even if the icon's flight is cut off.
    R::ReduceRewardTime(Map());
    engine::Node* layer = PassBoardFlights::Layer(*this);
    engine::Vec3 a = layer ? layer->InverseTransformPoint(position) : engine::Vec3{};
    a.z = 0;
    engine::Node* icon = Fly(a, kBubbleIcon, 1);
    // Without an icon the arrival step runs at once, so the countdown is still brought up to date.
    if (!icon) return TimeItemArrived();
    const engine::Vec3 b = InLayer(RewardDownTimeText ? RewardDownTimeText->node() : nullptr);
    const auto self = handle<TreasuremapPanel>();
    const engine::NodeHandle made = icon->handle();
    engine::Tweens::Sequence()
        .AppendInterval(0.1f)
        .Append(engine::Tweens::Scale(icon, 1.5f, 0.4f))
        .Append(engine::Tweens::LocalPath(icon, Bezier::GetBeizerPointList(kPathPoints, a, Bezier::CalcControlPos(a, b, 100, 2), b), 0.4f))
        .Join(engine::Tweens::Scale(icon, 1.2f, 0.4f))
        .AppendCallback([self, made] {
            TreasuremapPanel* panel = self.get();
            if (!panel) return;
            if (made.get()) panel->GiveToPool(ConfigMgr::OrdinaryIcon, made.get());
            panel->TimeItemArrived();
        });
}

void TreasuremapPanel::TimeItemArrived() {
    const engine::Vec3 at = PrefabParent && RewardDownTimeText ? PrefabParent->InverseTransformPoint(RewardDownTimeText->node()->position())
                                                               : engine::Vec3{};
    // The coin effect needs both a parent and a pooled node; without them the method carries on
    // with the countdown.
    if (engine::Node* coin = PrefabParent ? TakeFromPool(ConfigMgr::CoinPool) : nullptr) {
        coin->SetActive(true);
        coin->SetParent(PrefabParent, false);
        coin->SetLocalPosition(at);
        const auto self = handle<TreasuremapPanel>();
        const engine::NodeHandle made = coin->handle();
        engine::Tweens::Sequence().AppendInterval(2).AppendCallback([self, made] {
            TreasuremapPanel* panel = self.get();
            if (panel && made.get()) panel->GiveToPool(ConfigMgr::CoinPool, made.get());
        }).SetTarget(coin);
    }
    // Reads the shortened period from the record, which may end it here and start the role's
    // reward.
    RewardDownTimeInit();
    const engine::Vec3 toast = PopParent && RewardDownTimeText ? PopParent->InverseTransformPoint(RewardDownTimeText->node()->position())
                                                              : engine::Vec3{};
    // The toast is a fixed text and is not computed from the time ReduceRewardTime took off, so a
    // change there needs one here.
    ShowText(toast, "-10m");
}

void TreasuremapPanel::PackInit() {
    // The button follows the same end time as the pack panel: it shows with 1 left and hides at 0,
    // including after a purchase, which sets PackTime to 0.
    const int left = Map().PackTime - Now();
    NodeLookup::Show(PackBtn, left > 0);
    if (left > 0) NodeLookup::Write(PackTimeText, UtilTools::TimeCountDown(left));
}

// --- guides

void TreasuremapPanel::GuideInit() {
    TreasuremapData& map = Map();
    if (!map.IsGuide) return;
    // Cleared as the guide is shown, so it appears once; CheckTreasuremap reads the same flag to
    // choose how the event starts.
    map.IsGuide = false;
    const engine::Vec3 at = Chest ? node()->InverseTransformPoint(Chest->position()) : engine::Vec3{};
    engine::Node* chest = Chest;
    ShowGuideRow(kGuideChest, [at, chest](GuideItemConfigs& row) {
        row.FingerPosition = {at.x, at.y, 0};
        // The chest is handed over as a handle, so the guide row does not keep a bare pointer to
        // it.
        if (chest) row.UpTransfrom = chest->handle();
        row.TalkPosition = {0, at.y + 300, 0};
    });
}

void TreasuremapPanel::ChestTapped() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    // The tapped chest may just have supplied the second equal piece, so the pair guide gets its
    // chance here.
    TwoGuideInit();
}

void TreasuremapPanel::TwoGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.treasuremap1) return;
    std::vector<engine::Vec3> at;
    const PassBoardMap& pieces = Board().Pieces();
    // Cell positions are relative to the piece parent; adding its own offset brings them to the
    // space around it.
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    for (const int cell : pieces.Keys())
        if (const PassPiece* p = pieces.Find(cell); p && p->Data.ItemId == R::kFirstMap && at.size() < 2)
            at.push_back(Board().IndexChangePosition(cell) + offset);
    // Returns with the flag still set, so the guide is tried again later when two first-level
    // pieces lie on the board.
    if (at.size() < 2) return;
    flags.treasuremap1 = false;
    const engine::Vec3 a = at[0];
    const engine::Vec3 b = at[1];
    ShowGuideRow(kGuidePair, [a, b](GuideItemConfigs& row) {
        // Frames both pieces with a margin of 50 on each side. For a = (-200, 200) and b = (0,
        // 100) the frame is 300 by 200 around (-100, 150), and the finger moves from a to b.
        row.Size = {std::abs(a.x - b.x) + 100, std::abs(a.y - b.y) + 100};
        row.Position = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        row.StartFingerPosition = a;
        row.FinishFingerPosition = b;
    });
}

void TreasuremapPanel::ThreeGuideInit(int itemId) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (itemId != R::kFirstMap || !flags.treasuremap2) return;
    // Ends this guide for good and also lifts the restriction that OnlyMerges reports.
    flags.treasuremap2 = false;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGuidePanel(kGuideMerge);
}

// --- shell panels, the HUD and the card

void TreasuremapPanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTreasuremapPassPanel();
}

}  // namespace game
