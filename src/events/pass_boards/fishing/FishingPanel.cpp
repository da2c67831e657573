/*
 * Runs the fishing board from tap to catch: PieceTapped hands box pieces to ClickBox, which either
 * puts an item straight on the board or casts a hook. A cast spends its charge at once and its
 * item follows through BringUp after a short delay, going to the chest if no cell is free. The
 * last charge also draws a fish, settles it in the player's record before any animation, and then
 * opens the catch panel. OnBuilt must bind the parts and clone the list entries before
 * OnOpenProgress resets the views and draws them.
 */
#include "events/pass_boards/fishing/FishingPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassBoardSkeleton.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using R = FishingRules;

// These ids go to ShowGuideRow. The first three are also listed in the GuideSteps of Settings; the
// fourth is shown only through FourGuideInit.
constexpr int kGuideFirst = 132;
constexpr int kGuidePair = 133;
constexpr int kGuideList = 134;
constexpr int kGuideListAgain = 135;
constexpr float kBubbleSlot = 80;
// The slots are found by node name, item1 to item4, so a higher number here also needs more nodes
// in the layout.
constexpr int kBubbleSlots = 4;

// The float divisor matters: with a plain 255 the integer division would turn these channels into
// 0. Rarity 4 and any unknown value share the default colour.
engine::Color RarityColour(int rarity) {
    switch (rarity) {
        case 1: return {176 / 255.0f, 120 / 255.0f, 71 / 255.0f, 1};
        case 2: return {72 / 255.0f, 144 / 255.0f, 187 / 255.0f, 1};
        case 3: return {186 / 255.0f, 71 / 255.0f, 167 / 255.0f, 1};
        default: return {222 / 255.0f, 133 / 255.0f, 26 / 255.0f, 1};
    }
}

bool Among(int chain, std::initializer_list<int> chains) {
    return std::find(chains.begin(), chains.end(), chain) != chains.end();
}

// A piece without a merge row counts as not at the top, so callers need no null check of their
// own.
bool AtTop(const PassPiece& piece) { return piece.MergeInfo && piece.MergeInfo->Level >= piece.MergeInfo->MaxLevel; }

}  // namespace

// Returns a reference, so what callers write through it, such as chest items or the guide flag,
// changes the player's own record.
FishingData& FishingPanel::Fishing() { return RecordOf(Player().FishingData); }

// Static because the constructor passes its result to the base class, at a point where no
// FishingPanel member exists yet.
PassBoardRow FishingPanel::Settings() {
    PassBoardRow s;
    s.Activity = Id(Activity::Fishing);
    s.Grid(6, 5, {-250, 200, 0});
    s.WithoutDemands();
    s.BoardPiecePool = ConfigMgr::FishingPiecePool;
    s.PoolPrefill = 35;
    s.SelectionTweenId = ConfigMgr::FishingChooseAnimationId;
    s.ChestTweenId = ConfigMgr::FishingChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::FishingPieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::FishingPieceIconAnimationId;
    s.BubbleChains = {{R::kBrief, R::kBriefResult}};
    s.MergeBonusChains = {R::kFishDiamondBox};
    s.BonusOverflowToChest = true;
    s.PairGuideItem = R::kGuideItem;
    s.TitleRow = 810;
    s.DescRows[0] = 31010;
    s.DescRows[1] = 0;
    s.SecondPaidOffset = 10000;
    s.GuideSteps[0] = kGuideFirst;
    s.GuideSteps[1] = kGuidePair;
    s.GuideSteps[2] = kGuideList;
    s.CloseQueueNames = {"FishingStartPanel"};
    s.PooledFlightIcons = true;
    s.EffectsBackToOwnPool = true;
    return s;
}

FishingPanel::FishingPanel() : PassBoardPanel(Settings()) {}

// Maps node paths to fields and tap handlers. Some paths appear twice, such as bg/Reward, once for
// the field and once for the button. bg/Float is listed by path alone, because OnBuilt turns that
// node into a skeleton and sets the Float field itself.
const PartTable<FishingPanel>& FishingPanel::Parts() {
    using P = FishingPanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        "FishingPanel",
        {NodePart("bg/Photo", &P::Photo), ComponentPart<Text>("bg/Star/LevelText", &P::LevelText, PartKind::Text),
         ComponentPart<Text>("bg/Star/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Image>("bg/Star/ProgressIcon", &P::ProgressIcon, PartKind::Image),
         ComponentPart<Image>("bg/Star/StarIcon", &P::StarIcon, PartKind::Image),
         ComponentPart<Image>("bg/Star/BoxIcon", &P::BoxIcon, PartKind::Image),
         NodePart("bg/List/Content", &P::Content), NodePart("bg/List/Content/Item", &P::Item),
         NodePart("bg/Reward", &P::Reward), NodePart("bg/ItemInfo", &P::ItemInfo),
         ComponentPart<Image>("bg/Fish", &P::Fish, PartKind::Image), NodePart("bg/Wave", &P::Wave),
         NodePart("bg/TargetPosition", &P::TargetPosition),
         NodePart("bg/WaterSplashEffectParent", &P::WaterSplashEffectParent), PathPart<P>("bg/Float"),
         ButtonPart("bg/Star/BoxIcon", &P::OnClickedBoxBtn), ButtonPart("bg/Reward", &P::OnClickedRewardBoxBtn),
         ButtonPart("bg/HelpBtn", &P::OnClickedHelpBtn), ButtonPart("bg/ListBtn", &P::OnClickedListBtn),
         ButtonPart("bg/ItemInfo", &P::OnClickedItemInfoBtn)});
    return table;
}

const FishingConfigs& FishingPanel::Configs() { return FishingConfigs::Shipped(); }

PassRecord FishingPanel::Record() { return PassRecord::Of(Fishing()); }

const std::vector<TreasuremapItemConfigs>& FishingPanel::PassRows() const { return Configs().Pass; }

void FishingPanel::FillRecord(PieceData& record) const {
    record = R::GetFishingPieceData(record, [this](int id) { return Row(id); });
}

// --- building and opening

void FishingPanel::OnBuilt() {
    // Must come first: the photo, the list content and the template entry used below are null
    // until the parts are bound.
    Parts().Bind(*this, *node());
    Float = PassBoardSkeleton(node()->Find("bg/Float"), "skeleton/FishingFloat.json", "FishingPanel");
    if (Desc1Text && Photo) {
        // Centres the photo on half the text width plus 24, with the width capped at 600. A
        // preferred width of 400 puts it at x 224, and one of 800 at 324.
        const float w = std::min(600.0f, Desc1Text->preferredWidth());
        Photo->SetLocalPosition({w / 2 + 24, Photo->localPosition().y, 0});
    }
    // The template entry is itself a child of Content and serves as entry 0, so 20 fish need 19
    // clones. Child order is fish order, which Entry and ItemInit rely on when they use one index
    // for both.
    if (Content && Item)
        while (static_cast<int>(Content->childCount()) < static_cast<int>(Configs().Fish.size())) {
            engine::Node* entry = engine::Node::Instantiate(*Item, Content);
            entry->SetLocalScale({1, 1, 1});
            entry->SetLocalPosition({});
        }
}

// Returns the view to rest before drawing it, since a fish, wave, splash or bubble may still be
// showing from earlier. The role status and top bar switched off here are switched back on in
// ClearExtras, so the two methods must stay paired.
void FishingPanel::OnOpenProgress() {
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    ShowTopBar(false);
    PlayFloat("stand1", true);
    NodeLookup::Show(Fish ? Fish->node() : nullptr, false);
    NodeLookup::Show(Wave, false);
    NodeLookup::Show(WaterSplashEffect, false);
    HideRewardBox();
    HideItemInfo();
    ContentInit();
    // False means that milestones reached but not yet paid are paid now without the flying box.
    ProgressInit(false);
}

void FishingPanel::ClearExtras() {
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    ShowTopBar(true);
}

void FishingPanel::ShowTopBar(bool shown) const {
    if (Interface* hud = Interface::getInstance()) NodeLookup::Show(hud->motion().Top, shown);
}

void FishingPanel::PlayFloat(const char* clip, bool loop) const {
    if (Float) Float->SetAnimation(0, clip, loop);
}

void FishingPanel::PieceLanded(PassPiece& piece) {
    if (piece.BoxedIcon && piece.Data.Status == PieceState::Boxed) {
        piece.BoxedIcon->SetSprite("icon/fish_piece_" + std::to_string(piece.Data.BoxIndex));
        // Has to follow SetSprite, because the native size is that of the sprite currently set.
        piece.BoxedIcon->SetNativeSize();
    }
}

// --- taps

bool FishingPanel::PieceTapped(PassPiece& piece) {
    // True means the tap was dealt with here. Resource pieces return false and so leave the tap to
    // the caller, while the remaining categories are swallowed without any action.
    switch (piece.Category()) {
        case PieceFunctionType::Box:
            PlaySound("ItemClick");
            ClickBox(piece);
            return true;
        case PieceFunctionType::Res: return false;
        default: return true;
    }
}

// Boxes of the four listed chains produce at any level, but hooks and diamond boxes only at the
// top of their chain. ClickBox repeats these chain and level tests, so a new producing chain has
// to be added in both places.
bool FishingPanel::ProducerReady(const PassPiece& piece) const {
    const int chain = piece.Chain();
    if (piece.Data.Count < 1) return false;
    if (Among(chain, {R::kSeaBox, R::kFishBox, R::kFishHookBox, R::kFishRewardBox})) return true;
    return Among(chain, {R::kFishHook, R::kFishDiamondBox}) && AtTop(piece);
}

void FishingPanel::ClickBox(PassPiece& piece) {
    const int chain = piece.Chain();
    if (Among(chain, {R::kSeaBox, R::kFishBox, R::kFishHookBox, R::kFishRewardBox}) ||
        (chain == R::kFishDiamondBox && AtTop(piece)))
        BoxOutput(piece);
    else if (chain == R::kFishHook && AtTop(piece))
        HookToolOutput(piece);
}

// Picks an id, checks for a free cell, and only then creates the piece and spends the charge.
// Without weights, OutputIndex walks through the ids and wraps: with three ids and an OutputIndex
// of 4, 4 % 3 = 1 gives the second id.
void FishingPanel::BoxOutput(PassPiece& piece) {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    if (!row || row->GenerateIds.empty()) return;
    const auto& ids = row->GenerateIds;
    int itemId = 0;
    if (!row->GenerateProb.empty()) {
        const int k = UtilTools::WeightCalculation(row->GenerateProb);
        // A draw outside the list or a box without charges ends here, before anything is created
        // or spent.
        if (k < 0 || k >= static_cast<int>(ids.size()) || piece.Data.Count < 1) return;
        itemId = ids[static_cast<size_t>(k)];
    } else {
        // A box without weights gives its ids in turn, whatever its charges say.
        itemId = ids[static_cast<size_t>(std::max(0, piece.Data.OutputIndex)) % ids.size()];
    }
    // Tested before the charge is taken, so tapping with a full board costs nothing and only shows
    // a text at the piece.
    if (!Board().IsCreatePiece()) {
        ShowText(PopParent ? PopParent->InverseTransformPoint(piece.node()->position()) : engine::Vec3{},
                 LanguageText(settings().BoardFullRow));
        return;
    }
    PieceData record;
    record.ItemId = itemId;
    FillRecord(record);
    Board().CreatePiece(record, piece.Data.Index, true, {}, false);
    --piece.Data.Count;
    ++piece.Data.OutputIndex;
    // With charges left the piece stays on its cell. Otherwise it is taken off the board and the
    // selection is cleared before it is destroyed, and it must not be used after that.
    if (piece.Data.Count >= 1) return Board().ApplicationPause();
    Board().DeleteIndex(piece.Data.Index);
    Board().SetChooseIndex(-1);
    piece.Destroy();
}

// --- casts

void FishingPanel::HookToolOutput(PassPiece& piece) {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    if (!row || row->GenerateIds.empty()) return;
    --piece.Data.Count;
    ++piece.Data.OutputIndex;
    const auto& ids = row->GenerateIds;
    const int n = static_cast<int>(ids.size());
    // OutputIndex has already been raised, hence the minus one: the first cast has it at 1 and
    // takes id 0, and with three ids the fourth cast gives (4 - 1) % 3 = 0 again. Weights, when
    // present, replace this turn order.
    int k = (std::max(1, piece.Data.OutputIndex) - 1) % n;
    if (!row->GenerateProb.empty()) k = UtilTools::WeightCalculation(row->GenerateProb);
    // The charge is gone by now, so a draw outside the list falls back to the first id instead of
    // giving nothing.
    const int itemId = k >= 0 && k < n ? ids[static_cast<size_t>(k)] : ids.front();
    // Copied because the piece is destroyed below, while the delayed item still needs the cell it
    // came from.
    const int index = piece.Data.Index;
    if (piece.Data.Count > 0) {
        Board().ApplicationPause();
        return HookStartAnimation(index, itemId);
    }
    // The catch is settled in this call, while the item is only scheduled by the next one. The
    // hook's cell is then freed right away, before the item's timer runs out, so the item can
    // normally take a cell even if the board was full.
    FishingStartAnimation();
    DestoryOutput(index, itemId);
    Board().SetChooseIndex(-1);
    Board().DeleteIndex(index);
    piece.Destroy();
}

// Shows the waves and the cast clip for kCastDelay, 0.26 seconds, then brings the item up and goes
// back to the idle clip. The top mask raised here is lowered in the same timeout.
void FishingPanel::HookStartAnimation(int index, int itemId) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    NodeLookup::Show(Wave, true);
    PlayFloat("stand2", true);
    PlaySound("FishStart");
    ExtendTools::SetTimeOut(this, [this, index, itemId] {
        BringUp(index, itemId);
        PlayFloat("stand1", true);
        NodeLookup::Show(Wave, false);
        if (CanvasMgr* m = canvasMgr()) m->HideTopMask();
    }, kCastDelay);
}

// Plays no clip of its own, since the catch animation is already running. The item comes up after
// 0.4 seconds, halfway through the 0.8 seconds for which the fish is shown.
void FishingPanel::DestoryOutput(int index, int itemId) {
    ExtendTools::SetTimeOut(this, [this, index, itemId] { BringUp(index, itemId); }, kLastItemDelay);
}

// Space is checked here, when the item arrives, and not at the tap, since the board may have
// changed during the delay. The start point is the same water position in both branches, converted
// to the space of whichever parent the item flies in.
void FishingPanel::BringUp(int index, int itemId) {
    const engine::Vec3 world = TargetPosition ? TargetPosition->position() : engine::Vec3{};
    if (Board().IsCreatePiece()) {
        PieceData record;
        record.ItemId = itemId;
        FillRecord(record);
        engine::Vec3 from = PieceParent ? PieceParent->InverseTransformPoint(world) : engine::Vec3{};
        from.z = 0;
        Board().CreatePiece(record, index, true, from, false, true);
        return;
    }
    // The item is in the chest record before the flight starts, so the flight is only for show.
    // ChestInit refreshes the chest display once the icon lands.
    Fishing().Chest.push_back(itemId);
    const MergeItemInfoExcelItem* row = Row(itemId);
    engine::Node* layer = PassBoardFlights::Layer(*this);
    engine::Vec3 from = layer ? layer->InverseTransformPoint(world) : engine::Vec3{};
    from.z = 0;
    // The flight can outlast the panel, so the callback goes through a handle and does nothing if
    // the panel is gone.
    const auto self = handle<FishingPanel>();
    MergeItemAnimation(from, row ? row->Icon : std::string(), 1, [self] {
        if (FishingPanel* panel = self.get()) panel->ChestInit(true);
    }, 0);
}

// Draws in two steps, first a rarity and then one fish among those of that rarity, so the number
// of fish in a rarity does not change how often that rarity comes up. Returns -1 if the drawn
// rarity has no fish.
int FishingPanel::GetFish() const {
    const int rarity = R::Rarity(engine::Random::Value());
    const int among = R::RarityCount(Configs(), rarity);
    return among > 0 ? R::PickFish(Configs(), rarity, engine::Random::Range(0, among)) : -1;
}

void FishingPanel::FishingStartAnimation() {
    const int f = GetFish();
    // Without a valid fish there is no catch, mask or animation, but HookToolOutput still delivers
    // the item and removes the hook.
    if (f < 0 || f >= static_cast<int>(Configs().Fish.size())) return;
    // Recorded, saved or paid before the animation, so closing the panel halfway cannot lose the
    // catch. The list animations depend on this order: they take one off the stored count to find
    // where to start.
    const R::Catch result = R::RecordCatch(Fishing(), Configs(), f);
    LastCatchPaid = result.paid;
    if (result.recorded) PlayerDataManager::Save();
    if (result.paid) UtilTools::getInstance().GetRewardNoAnimation(result.currency);
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    if (Fish) {
        NodeLookup::Show(Fish->node(), true);
        Fish->SetSprite(Configs().Fish[static_cast<size_t>(f)].Icon);
        Fish->SetNativeSize();
    }
    PlayFloat("stand3", false);
    PlaySound("FishSuccess");
    ShowWaterSplashEffect();
    // After kCatchShow, 0.8 seconds, the fish and splash are hidden and the catch panel opens for
    // the same fish index.
    ExtendTools::SetTimeOut(this, [this, f] {
        NodeLookup::Show(Fish ? Fish->node() : nullptr, false);
        HideWaterSplashEffect();
        if (CanvasMgr* m = canvasMgr()) {
            m->ShowFishingMovePanel(f);
            m->HideTopMask();
        }
    }, kCatchShow);
}

// The effect is created on first use and then kept, so later catches only switch it on and off. If
// the prefab cannot be made, the field stays null and the next catch tries again.
void FishingPanel::ShowWaterSplashEffect() {
    if (!WaterSplashEffect && WaterSplashEffectParent)
        if (engine::Node* made = engine::Resources::Instantiate("prefab/FishingWaterSplash", WaterSplashEffectParent)) {
            made->SetLocalScale({1, 1, 1});
            made->SetLocalPosition({});
            WaterSplashEffect = made;
        }
    NodeLookup::Show(WaterSplashEffect, true);
}

void FishingPanel::HideWaterSplashEffect() { NodeLookup::Show(WaterSplashEffect, false); }

// --- bubbles

void FishingPanel::Hide(engine::Node* bubble, bool immediately) {
    if (!bubble) return;
    // This works on the countdown below because that sequence has the bubble as its target. The
    // same holds for the Kill calls where bubbles open and close: without them, an old countdown
    // would shut a bubble that had just been reopened.
    engine::Tweens::Kill(bubble);
    engine::Tweens::Sequence()
        .AppendInterval(immediately ? 0.3f : 3)
        .Append(engine::Tweens::Scale(bubble, 0, 0.3f).SetEase(engine::Ease::InBack))
        .AppendCallback([bubble] { bubble->SetActive(false); })
        .SetTarget(bubble);
}

void FishingPanel::RewardBoxInit() {
    // Shows the rewards of the next milestone. A negative index means there is none left, and the
    // bubble then stays closed.
    const int i = R::NextMilestone(Fishing(), Configs());
    if (i < 0 || !Reward) return;
    const auto rewards = R::GetRewardList(Configs().Progress[static_cast<size_t>(i)].Items, Player().Level);
    engine::Tweens::Kill(Reward);
    Reward->SetActive(true);
    Reward->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(Reward, 1, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([this] { Hide(Reward, false); });
    const int count = static_cast<int>(rewards.size());
    if (engine::Node* bg = Reward->Find("bg")) bg->SetSize({kBubbleSlot * static_cast<float>(count) + 20, 104});
    // Centres the row on x 0 with slots 80 apart. Three rewards start at -80 and sit at -80, 0 and
    // 80; four start at -120.
    const float x0 = -40.0f * static_cast<float>(std::min(count, kBubbleSlots) - 1);
    for (int j = 0; j < kBubbleSlots; ++j) {
        engine::Node* slot = Reward->Find("item" + std::to_string(j + 1));
        NodeLookup::Show(slot, j < count);
        if (!slot || j >= count) continue;
        slot->SetLocalPosition({x0 + kBubbleSlot * static_cast<float>(j), 0, 0});
        const CommodityItem& reward = rewards[static_cast<size_t>(j)];
        if (auto* icon = NodeLookup::At<engine::Image>(*slot, "icon", "FishingPanel")) {
            UtilTools::getInstance().SetSprite(icon, reward);
            UtilTools::SetAdaptIconSize(icon, {kBubbleSlot, kBubbleSlot});
        }
        UtilTools::SetText(NodeLookup::At<engine::Text>(*slot, "text", "FishingPanel"), reward, "");
    }
}

void FishingPanel::HideRewardBox() {
    if (!Reward) return;
    engine::Tweens::Kill(Reward);
    Reward->SetActive(false);
}

void FishingPanel::OnClickedItemBtn(int index) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    ItemInfoInit(index);
}

void FishingPanel::ItemInfoInit(int index) {
    engine::Node* entry = Entry(index);
    // Entry already turns away negative indexes. The upper bound is checked too, because the list
    // may hold more child nodes than there are fish.
    if (!ItemInfo || !entry || index >= static_cast<int>(Configs().Fish.size())) return;
    const FishinItemConfigs& fish = Configs().Fish[static_cast<size_t>(index)];
    engine::Tweens::Kill(ItemInfo);
    ItemInfo->SetActive(true);
    ItemInfo->SetLocalPosition(InPanel(entry) + engine::Vec3{0, 152, 0});
    ItemInfo->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(ItemInfo, 1, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([this] { Hide(ItemInfo, false); });
    NodeLookup::SetIcon(ItemInfo->Find("img2"), "icon/fish_level_" + std::to_string(fish.Level));
    NodeLookup::WriteText(ItemInfo->Find("name"), LanguageText(fish.Name));
    if (auto* level = NodeLookup::At<engine::Text>(*ItemInfo, "level", "FishingPanel")) {
        // The rarity names are consecutive language rows, so level 2 reads row 855.
        level->SetText(LanguageText(853 + fish.Level));
        level->SetColor(RarityColour(fish.Level));
    }
    const int n = R::CatchCount(Fishing(), index);
    // Seven catches earn the last star, so from there on a fixed text replaces the count of
    // catches still needed.
    const std::string desc = n >= 7 ? LanguageText(835)
                                    : ExtendTools::ReplaceAll(LanguageText(815), "|A|",
                                                              std::to_string(R::CatchesToNextStar(n)));
    NodeLookup::WriteText(ItemInfo->Find("desc"), desc);
}

void FishingPanel::HideItemInfo() {
    if (!ItemInfo) return;
    engine::Tweens::Kill(ItemInfo);
    ItemInfo->SetActive(false);
}

// --- guides

void FishingPanel::GuideInit() {
    FishingData& record = Fishing();
    if (!record.IsGuide) return;
    // Cleared before the guide is shown, so it is offered once only.
    record.IsGuide = false;
    const engine::Vec3 board = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    ShowGuideRow(kGuideFirst, [board](GuideItemConfigs& row) {
        row.Size = {600, 500};
        row.Position = {board.x, board.y};
    });
}

void FishingPanel::TwoGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    // The flag is cleared only after a guide piece has been found. While none is on the board,
    // later calls can still offer this step.
    if (!flags.fishing) return;
    const PassBoardMap& pieces = Board().Pieces();
    const PassPiece* pair = nullptr;
    // There is no break, so with several matching pieces the finger points at the last one in key
    // order.
    for (const int cell : pieces.Keys())
        if (const PassPiece* p = pieces.Find(cell); p && p->Data.ItemId == R::kGuideItem) pair = p;
    if (!pair) return;
    flags.fishing = false;
    const engine::Vec3 at = InPanel(pair->node());
    ShowGuideRow(kGuidePair, [at](GuideItemConfigs& row) {
        row.Size = {110, 110};
        row.Position = {at.x, at.y};
        row.FingerPosition = at - engine::Vec3{0, 50, 0};
    });
}

void FishingPanel::EntryGuide(int step) {
    const FishingData& record = Fishing();
    // Points at the most recently recorded fish, or at the first entry when nothing has been
    // caught yet.
    const engine::Vec3 at = InPanel(Entry(record.GetFish.empty() ? 0 : record.GetFish.back()));
    ShowGuideRow(step, [at](GuideItemConfigs& row) {
        row.Size = {160, 180};
        row.Position = {at.x, at.y};
        row.FingerPosition = at - engine::Vec3{0, 50, 0};
    });
}

// Offered when a catch's fly-in ends; only the first one finds the flag still set.
void FishingPanel::ThreeGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.fishtwoing) return;
    flags.fishtwoing = false;
    EntryGuide(kGuideList);
}

void FishingPanel::FourGuideInit() { EntryGuide(kGuideListAgain); }

// --- shell panels, the HUD and the card

void FishingPanel::OnClickedHelpBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFishingHelpPanel();
}

void FishingPanel::OnClickedListBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFishingListPanel();
}

void FishingPanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFishingPassPanel();
}

void FishingPanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFishingPickPanel();
}

}  // namespace game
