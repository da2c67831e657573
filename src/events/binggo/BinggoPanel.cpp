/*
 * Shows the bingo card, its launcher and the progress of stages and levels, and plays the launch
 * of a ball. Init redraws the panel from the saved record, then CheckFinish runs once the opening
 * animation is done. A tapped cell has already changed the record when it calls OnClickedItemBtn;
 * from there the ball flies, LaunchLanded stamps the cell and the next ball slides in. Callbacks
 * hold a handle and check it, since the panel can be gone before a tween ends. Closing returns
 * icons and effects to their pools.
 */
#include "events/binggo/BinggoPanel.h"

#include <algorithm>
#include <string>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/BinggoData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoItem.h"
#include "events/binggo/BinggoLook.h"
#include "events/binggo/BinggoRules.h"
#include "events/common/RewardBubble.h"
#include "events/common/EventIconFlight.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr int kDescRow = 929;
constexpr int kBtnRow = 239;
constexpr int kBoxDescRow = 930;
constexpr const char* kSkeleton = "skeleton/Binggo.json";
constexpr float kIconScale = 0.83f;
// Both positions are local to Launchar. The next ball starts 69 units below its resting place,
// from 46 down to -23, and slides up.
constexpr Vec3 kIconHome{3, 46, 0};
constexpr Vec3 kIconBelow{3, -23, 0};
constexpr float kLaunchDelay = 0.1f;
constexpr float kLaunchSeconds = 0.3f;
constexpr float kReloadSeconds = 0.2f;
constexpr float kStartBtnDelay = 2;
constexpr float kStarAnchorScale = 3.6f;
constexpr Vec3 kBoxBubble{224, 105, 0};
constexpr Vec3 kFinalBubble{224, -648, 0};
constexpr engine::Vec2 kMarkerIcon{80, 80};
constexpr engine::Vec2 kGuideHole{250, 250};
constexpr engine::Vec2 kGuideHoleAt{0, -550};
constexpr float kFingerBelow = 30;

// Loaded and parsed once for the four skeleton nodes. A failure is kept as well: null is returned
// from then on, and the error is logged a single time.
std::shared_ptr<const engine::SkeletonData> Skeleton() {
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        const auto text = engine::Resources::LoadText(kSkeleton);
        auto parsed = text ? engine::SkeletonData::Parse(*text, kSkeleton) : nullptr;
        if (!parsed) engine::Log::Error("BinggoPanel: the skeleton ", kSkeleton, " is missing or unreadable");
        return parsed;
    }();
    return data;
}

// Reuses a component that is already on the node and keeps data it already has. If the asset
// failed to load, data() stays empty and Play skips the clip.
engine::SkeletonAnimation* SkeletonOn(Node* node) {
    if (!node) return nullptr;
    auto* skeleton = node->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = node->AddComponent<engine::SkeletonAnimation>();
    if (!skeleton->data()) skeleton->SetSkeletonData(Skeleton());
    return skeleton;
}

}  // namespace

using namespace binggo_look;

const PartTable<BinggoPanel>& BinggoPanel::Parts() {
    using P = BinggoPanel;
    using engine::Text;
    // The PathPart rows name a node without a member to fill; AwakeInit looks up the four skeleton
    // nodes among them itself.
    static const PartTable<P> table(
        "BinggoPanel",
        {ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/StartBtn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Launchar/LauncharText", &P::LauncharText, PartKind::Text),
         ComponentPart<Text>("bg/Launchar/LauncharProgressText", &P::LauncharProgressText, PartKind::Text),
         ComponentPart<Text>("bg/Box/BoxDescText", &P::BoxDescText, PartKind::Text),
         ComponentPart<Text>("bg/Box/BoxProgressText", &P::BoxProgressText, PartKind::Text),
         ComponentPart<Text>("bg/PickBtn/PickTimeText", &P::PickTimeText, PartKind::Text),
         ComponentPart<Text>("bg/Stage/StarProgressText", &P::StarProgressText, PartKind::Text),
         NodePart("bg/Launchar/Icon", &P::Icon), NodePart("bg/StartBtn", &P::StartBtn), NodePart("bg/Reward", &P::Reward),
         NodePart("bg/Launchar", &P::Launchar), NodePart("IconParent", &P::IconParent),
         NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/Stage/PointParent", &P::PointParent),
         NodePart("bg/Stage/PointItem", &P::PointItem), NodePart("bg/Stage/Progress", &P::Progress),
         NodePart("bg/Box/BoxProgress", &P::BoxProgress), NodePart("bg/Content", &P::Content),
         NodePart("bg/BinggoComplete", &P::BinggoComplete), NodePart("bg/BinggoComplete/BinggoBlack", &P::BinggoBlack),
         NodePart("bg/BinggoStar", &P::BinggoStar), NodePart("bg/Stage/Star", &P::Star),
         PathPart<P>("bg/Launchar/LauncharAnimation1"), PathPart<P>("bg/Launchar/LauncharAnimation2"),
         PathPart<P>("bg/BinggoComplete/BinggoAnimation"), PathPart<P>("bg/FinishAnimation"),
         PathPart<P>("bg/Reward/bg"), PathPart<P>("bg/Reward/item1"), PathPart<P>("bg/Reward/item4"),
         ButtonPart("bg/Stage/BoxBtn", &P::OnClickedBoxBtn), ButtonPart("bg/Box/FinalBtn", &P::OnClickedFinalBtn),
         ButtonPart("bg/Reward/HideRewardBtn", &P::OnClickedHideRewardBtn),
         ButtonPart("bg/ShowRewardBtn", &P::OnClickedShowRewardBtn), ButtonPart("bg/InfoBtn", &P::OnClickedInfoBtn),
         ButtonPart("bg/PickBtn", &P::OnClickedPickBtn), ButtonPart("bg/StartBtn", &P::OnClickedStartBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void BinggoPanel::AwakeInit() {
    // Must come first: the texts written below are fields that this call fills.
    Parts().Bind(*this, *node());
    LauncharAnimation1 = SkeletonOn(node()->Find("bg/Launchar/LauncharAnimation1"));
    LauncharAnimation2 = SkeletonOn(node()->Find("bg/Launchar/LauncharAnimation2"));
    BinggoAnimation = SkeletonOn(node()->Find("bg/BinggoComplete/BinggoAnimation"));
    FinishAnimation = SkeletonOn(node()->Find("bg/FinishAnimation"));
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), kDescRow));
    NodeLookup::Write(BtnText, PanelParts::Text(canvasMgr(), kBtnRow));
    NodeLookup::Write(BoxDescText, PanelParts::Text(canvasMgr(), kBoxDescRow));
}

// Looked up again at each call, so the row follows the record as soon as its Level changes. It is
// null past the last level.
const BinggoItemConfigs* BinggoPanel::LevelRow() const { return BinggoEvent::Configs().Level(BinggoEvent::Data().Level); }

// Zero stands for a level without a row as well as for a row without stages; Init closes the panel
// in both cases.
int BinggoPanel::StageCount() const {
    const BinggoItemConfigs* row = LevelRow();
    return row ? static_cast<int>(row->List.size()) : 0;
}

int BinggoPanel::GridCount() const { return BinggoRules::GridCount(BinggoEvent::Data().Level); }

// The pool belongs to the RewardFlights component on the canvas node. Null is a normal answer:
// ContentInit then creates cells from the prefab, and ReturnChildren destroys nodes instead of
// pooling them.
PoolMgr* BinggoPanel::Pool() const {
    const CanvasMgr* mgr = canvasMgr();
    const RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    return flights ? flights->pool() : nullptr;
}

// Relies on ContentInit binding child i of Content to index i, so the order of the children must
// not change while the card is up.
Node* BinggoPanel::Cell(int index) const {
    return Content && index >= 0 && index < Content->childCount() ? Content->children()[static_cast<size_t>(index)].get()
                                                                    : nullptr;
}

// --- opening

void BinggoPanel::Init(const std::any&) {
    // Past the last level there is no row to show; the button that opens the panel is down
    // then, but an event code can still open it.
    if (StageCount() < 1) {
        engine::Log::Warning("BinggoPanel: level ", BinggoEvent::Data().Level, " has no row; the panel closes");
        return OnClickedCloseBtn();
    }
    // The opening animation outlasts this call, so the callback holds a handle and does nothing if
    // the panel has gone.
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    ShowAni([held] {
        if (BinggoPanel* p = held.get()) p->CheckFinish();
    });
    StartCountDown();
    HideRewardBox();
    CheckStartBtn();
    UpdateLaunchar();
    PointInit();
    BoxInit();
    ContentInit();
    BinggoCompleteInit();
    UpdateStarProgress();
}

// Copies the text of the top bar's button instead of working out the time again, so the panel and
// the bar show the same countdown. Without a button the sprite tag stands alone.
void BinggoPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && !director->IsUpdateWholeTime) return;
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(Id(Activity::Binggo)) : nullptr;
    const std::string text = "<sprite=0> " + (button ? button->text() : std::string());
    NodeLookup::Write(TimeText, text);
    NodeLookup::Write(PickTimeText, text);
}

// Hides the bubble at once, unlike OnClickedHideRewardBtn, which goes through RewardBubble::Hide.
// The kill stops a running pop from working on the hidden node.
void BinggoPanel::HideRewardBox() {
    if (!Reward) return;
    Tweens::Kill(Reward);
    Reward->SetActive(false);
}

void BinggoPanel::CheckStartBtn() {
    // The delayed check runs as a tween on the panel's node, so this cancels one that is still
    // waiting before the button is set at once.
    Tweens::Kill(node());
    NodeLookup::Show(StartBtn, BinggoEvent::Data().Remainder < 1);
}

// Shows the start button late, so that it does not come up while the last ball is still being
// played out. A new call starts the wait again, and the remaining balls are read when it ends.
void BinggoPanel::CheckStartBtnDelay() {
    Tweens::Kill(node());
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    // Scaling the node to the scale it already has changes nothing on screen; the tween is a 2 s
    // timer that Tweens::Kill can cancel.
    Tweens::Scale(node(), node()->localScale(), kStartBtnDelay).OnComplete([held] {
        if (BinggoPanel* p = held.get()) p->CheckStartBtn();
    });
}

// Brings the launcher in line with the record. It also puts Icon back in its resting place and
// stops its tweens, so a caller that wants to move Icon must do so after this call.
void BinggoPanel::UpdateLaunchar() {
    CheckStartBtnDelay();
    const BinggoData& data = BinggoEvent::Data();
    if (Icon) {
        Tweens::Kill(Icon);
        Icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
        Icon->SetLocalPosition(kIconHome);
    }
    NodeLookup::Show(Launchar, data.Remainder > 0);
    // A negative BallType has no number to show, so both texts keep what they held.
    if (data.BallType < 0) return;
    // Shown from 1 like the numbers on the cells, so the ball to launch and its matching cell read
    // the same.
    NodeLookup::Write(LauncharText, data.BallType + 1);
    const std::string left = PanelParts::Text(canvasMgr(), kBallsLeftRow);
    // The count takes the place of the asterisk in the text row: with 12 balls left, "*" becomes
    // "12".
    NodeLookup::Write(LauncharProgressText, ExtendTools::ReplaceAll(left, "*", std::to_string(data.Remainder)));
}

// Puts a marker at the end of each stage but the last, whose goods OnClickedBoxBtn shows instead.
// On a track 400 wide with 4 stages the step is 100, and the 3 markers stand at -100, 0 and 100
// from the middle.
void BinggoPanel::PointInit() {
    const BinggoItemConfigs* row = LevelRow();
    const int s = StageCount();
    if (!row || !PointParent || s < 1) return;
    // Markers from an earlier opening are used again, so just the shortfall is created.
    while (PointItem && PointParent->childCount() < s - 1) {
        Node* marker = Node::Instantiate(*PointItem, PointParent);
        marker->SetLocalScale({1, 1, 1});
        marker->SetLocalEulerAngles({0, 0, 0});
    }
    const float step = kTrackWidth / static_cast<float>(s);
    for (int j = 0; j < PointParent->childCount(); ++j) {
        Node* marker = PointParent->children()[static_cast<size_t>(j)].get();
        // A level with fewer stages than an earlier one leaves spare markers, which are hidden
        // rather than destroyed.
        const bool shown = j < s - 1;
        marker->SetActive(shown);
        if (!shown) continue;
        marker->SetLocalPosition({step * static_cast<float>(j + 1) - kTrackWidth / 2, 0, 0});
        const auto& items = row->List[static_cast<size_t>(j)].Items;
        if (!items.empty()) RewardBubble::ShowItem(marker, items.front(), kMarkerIcon);
    }
    if (Progress) {
        Tweens::Kill(Progress);
        // The bar ends at the marker of the last completed stage: with a step of 100, two
        // completed stages make it 200 wide.
        Progress->SetSizeDelta({step * static_cast<float>(BinggoEvent::Data().CompleteCount), kTrackHeight});
    }
}

// Level counts from 0, so it equals the number of levels already finished: at Level 2 of 5 rows
// the text is "2/5" and the bar is 40% full.
void BinggoPanel::BoxInit() {
    const int level = BinggoEvent::Data().Level;
    const int rows = BinggoEvent::Configs().Rows();
    NodeLookup::Write(BoxProgressText, std::to_string(level) + "/" + std::to_string(rows));
    // An empty config has no rows, and the check keeps the fraction from dividing by zero.
    if (BoxProgress && rows > 0)
        BoxProgress->SetSizeDelta({static_cast<float>(level) / static_cast<float>(rows) * kBoxWidth, kBoxHeight});
}

// Makes sure the card has n * n cells and binds each to its place: a grid 5 wide needs 25. Cells
// already there are kept, so opening the panel again mostly costs a fresh Init of each.
void BinggoPanel::ContentInit() {
    if (!Content) return;
    const int n = GridCount();
    const int cells = n * n;
    PoolMgr* pool = Pool();
    while (Content->childCount() < cells) {
        Node* cell = pool ? pool->GetPool(ConfigMgr::BinggoItem) : engine::Resources::Instantiate("prefab/BinggoItem", Content);
        if (!cell) {
            engine::Log::Error("BinggoPanel: no cell from prefab/BinggoItem; the card stays short");
            // The child count would not grow without a cell, so going on would loop forever.
            break;
        }
        cell->SetParent(Content, false);
        cell->SetLocalScale({1, 1, 1});
        cell->SetLocalEulerAngles({0, 0, 0});
    }
    for (int i = 0; i < Content->childCount(); ++i) {
        Node* cell = Content->children()[static_cast<size_t>(i)].get();
        auto* item = cell->GetComponent<BinggoItem>();
        // Scripts and tests reach a cell by its index.
        cell->SetName("cell" + std::to_string(i));
        // Children beyond the grid, left from a larger card, are hidden, as is a child without a
        // BinggoItem.
        if (i < cells && item) item->Init(i);
        else cell->SetActive(false);
    }
}

// Puts the parts of the bingo sequence back to their state before it starts. Tweens are killed
// before the scales are set, so that a sequence cut short cannot carry on over the reset.
void BinggoPanel::BinggoCompleteInit() {
    if (BinggoStar) {
        Tweens::Kill(BinggoStar);
        BinggoStar->SetLocalScale({kStarAnchorScale, kStarAnchorScale, kStarAnchorScale});
        BinggoStar->SetActive(false);
    }
    NodeLookup::Show(BinggoBlack, true);
    NodeLookup::Show(BinggoComplete, false);
    if (Star) {
        Tweens::Kill(Star);
        Star->SetLocalScale({kStarScale, kStarScale, kStarScale});
    }
}

void BinggoPanel::UpdateStarProgress() {
    const int s = StageCount();
    // The count is capped at the number of stages, so 4 completed of 3 reads "3/3".
    NodeLookup::Write(StarProgressText, std::to_string(std::min(s, BinggoEvent::Data().CompleteCount)) + "/" + std::to_string(s));
}

// Runs after the opening animation. The tutorial gets its chance first; then, if the level's
// stages are complete, their goods are gathered into one list for the reward panel, and the
// level's closing animation waits for that panel's callback.
void BinggoPanel::CheckFinish() {
    GuideInit();
    // With no stages both sides would be 0 and this would not return, so it relies on Init having
    // closed the panel for such a level.
    if (BinggoEvent::Data().CompleteCount < StageCount()) return;
    std::vector<CommodityItem> list;
    PayStages(list);
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    if (CanvasMgr* mgr = canvasMgr())
        mgr->ShowGetPiecePanel(list, [held] {
            if (BinggoPanel* p = held.get()) p->FinishLevelAnimation();
        }, kRewardTitleRow);
}

void BinggoPanel::GuideInit() {
    BinggoData& data = BinggoEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    if (!data.IsGuide || !mgr) return;
    // Cleared before the check on the list's length, so the step is tried once even if the
    // tutorial has too few entries.
    data.IsGuide = false;
    auto& steps = mgr->GuideData.List;
    if (steps.size() <= static_cast<size_t>(BinggoEvent::kCardGuideStep)) return;
    // A reference into the shared guide data: the hole's size and place are written there and stay
    // for later readers of this step.
    GuideItemConfigs& step = steps[static_cast<size_t>(BinggoEvent::kCardGuideStep)];
    step.Size = kGuideHole;
    step.Position = kGuideHoleAt;
    mgr->ShowGuidePanel(BinggoEvent::kCardGuideStep, step);
}

void BinggoPanel::TwoGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !Content || mgr->GuideData.List.size() <= static_cast<size_t>(BinggoEvent::kCellGuideStep)) return;
    const BinggoData& data = BinggoEvent::Data();
    // A cell and its number share one index: with Balls {4, 9, 2} and BallType 9 the finger goes
    // to cell 1. If no cell has the number, it points at cell 0.
    const auto found = std::find(data.Balls.begin(), data.Balls.end(), data.BallType);
    const int index = found == data.Balls.end() ? 0 : static_cast<int>(found - data.Balls.begin());
    GuideItemConfigs& step = mgr->GuideData.List[static_cast<size_t>(BinggoEvent::kCellGuideStep)];
    step.UpTransfrom = Content->handle();
    const Node* cell = Cell(index);
    // The cell lies deeper in the tree, so its world position is turned into the panel's own space
    // before the finger is set 30 below it.
    const Vec3 at = cell ? node()->InverseTransformPoint(cell->position()) : Vec3{};
    step.FingerPosition = {at.x, at.y - kFingerBelow, 0};
    mgr->ShowGuidePanel(BinggoEvent::kCellGuideStep, step);
}

// --- a mark

void BinggoPanel::OnClickedItemBtn(int index, Vec3 position, bool isBingo) {
    // Goes up before the launch and stays up through the flight and the reload, so LaunchLanded's
    // last step has to take it down.
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    // Keeps IconAnimation from pulsing Icon while the launch and the reload are moving it.
    IsLaunchar = true;
    // Icon is a child of Launchar and moves by local position, so the cell's world position must
    // be converted first.
    const Vec3 target = Launchar ? Launchar->InverseTransformPoint(position) : position;
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    LauncharAnimation(target, [held, index, isBingo] {
        if (BinggoPanel* p = held.get()) p->LaunchLanded(index, isBingo);
    });
}

// Flies Icon to the target, which is local to its parent, and then calls arrived. It waits 0.1 s
// and grows and moves together for 0.3 s, so the ball lands after about 0.4 s. Without an Icon
// there is nothing to wait for, and arrived runs at once.
void BinggoPanel::LauncharAnimation(Vec3 target, std::function<void()> arrived) {
    Play(LauncharAnimation1, "stand");
    Play(LauncharAnimation2, "stand");
    if (!Icon) {
        if (arrived) arrived();
        return;
    }
    Tweens::Kill(Icon);
    Icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
    Icon->SetLocalPosition(kIconHome);
    Tweens::Sequence()
        .AppendInterval(kLaunchDelay)
        .Append(Tweens::Scale(Icon, 1.0f, kLaunchSeconds).SetEase(engine::Ease::Linear))
        .Join(Tweens::LocalMove(Icon, target, kLaunchSeconds).SetEase(engine::Ease::Linear))
        .AppendCallback(std::move(arrived))
        .SetTarget(Icon);
}

// Continues OnClickedItemBtn once the ball has arrived: the cell plays its stamp, the launcher
// takes over the next ball from the record, and Icon slides up from below in 0.2 s.
void BinggoPanel::LaunchLanded(int index, bool isBingo) {
    if (Node* cell = Cell(index))
        if (auto* item = cell->GetComponent<BinggoItem>()) item->CompleteAnimation(isBingo);
    UpdateLaunchar();
    if (!Icon) return;
    Tweens::Kill(Icon);
    Icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
    // Has to follow UpdateLaunchar, which sets Icon at its resting place; the other way round the
    // slide would have no distance to cover.
    Icon->SetLocalPosition(kIconBelow);
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    Tweens::LocalMove(Icon, kIconHome, kReloadSeconds).SetEase(engine::Ease::Linear).OnComplete([held, isBingo] {
        BinggoPanel* p = held.get();
        if (!p) return;
        if (p->Icon) {
            p->Icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
            p->Icon->SetLocalPosition(kIconHome);
        }
        p->IsLaunchar = false;
        // Without a bingo the turn ends here and the mask comes down. With one it is left up,
        // since the bingo animation started by the cell is still to play.
        if (!isBingo)
            if (CanvasMgr* mgr = p->canvasMgr()) mgr->HideTopMask();
    });
}

// Takes a world position. The burst's nodes go under EffectParent, which ClosePanel empties into
// the effect pool.
void BinggoPanel::CreateEffect(Vec3 position) {
    EventIconFlight::Burst({Pool(), EffectParent, {}}, position);
}

// --- bought balls and bubbles

void BinggoPanel::BallPickAnimation(Vec3 start, int count) {
    // Hides the start button at once if there are balls again; UpdateLaunchar alone would leave it
    // up for another 2 s.
    CheckStartBtn();
    UpdateLaunchar();
    if (!Icon) return;
    // Read after UpdateLaunchar has reset Icon, so it is 0.83, and the flying balls grow from
    // 0.664 to 0.83 to match it.
    const float scale = Icon->localScale().x;
    const CanvasMgr* mgr = canvasMgr();
    const EventIconFlight::Space space{Pool(), IconParent ? IconParent : node(),
                                       mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
    const engine::Handle<BinggoPanel> held = handle<BinggoPanel>();
    EventIconFlight::ItemAnimation(space, start, node()->InverseTransformPoint(Icon->position()), count, scale * 0.8f,
                                   scale, BinggoEvent::kBallSprite, [held] {
                                       if (BinggoPanel* p = held.get()) p->IconAnimation();
                                   });
}

void BinggoPanel::IconAnimation() {
    // Skipped during a launch, because the pulse would change the same scale that the flight is
    // animating.
    if (!IsLaunchar) ScaleAnimation(Icon, 1.0f);
}

void BinggoPanel::RewardAnimation(const std::vector<CommodityItem>& list, Vec3 position) {
    if (!Reward) return;
    RewardBubble::Pop(Reward);
    Reward->SetLocalPosition(position);
    RewardBubble::Fill(*Reward, list);
}

// --- buttons

void BinggoPanel::OnClickedBoxBtn() {
    const BinggoItemConfigs* row = LevelRow();
    // The last stage has no marker on the track, so its goods are shown in a bubble by the box. A
    // level without a row shows nothing.
    if (row && !row->List.empty()) RewardAnimation(row->List.back().Items, kBoxBubble);
}

void BinggoPanel::OnClickedFinalBtn() { RewardAnimation(BinggoEvent::Configs().Reward, kFinalBubble); }

void BinggoPanel::OnClickedHideRewardBtn() {
    if (!Reward) return;
    Tweens::Kill(Reward);
    RewardBubble::Hide(Reward, 0);
}

void BinggoPanel::OnClickedShowRewardBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBinggoRewardPanel();
}

void BinggoPanel::OnClickedInfoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBinggoInfoPanel();
}

void BinggoPanel::OnClickedPickBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBinggoPickPanel();
}

void BinggoPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Read before the panel closes, so the answer is the state at the tap. The board is opened
    // afterwards if it was not already showing.
    const bool board = mgr && mgr->IsCheckerboardPanelStatus();
    OnClickedCloseBtn();
    if (mgr && !board) mgr->ShowCheckerboardPanel("");
}

// --- closing

void BinggoPanel::ReturnChildren(Node* parent, const std::string& pool) {
    if (!parent) return;
    PoolMgr* pools = Pool();
    // The children are copied first, because pooling or destroying one can change the list that
    // would otherwise be walked.
    std::vector<Node*> children;
    for (const auto& child : parent->children()) children.push_back(child.get());
    for (Node* child : children) {
        // A tween left running would go on moving the node after the pool has handed it out again.
        Tweens::Kill(child);
        if (pools) pools->PutPool(pool, child);
        else Node::Destroy(child);
    }
}

// The clean-up before the base class closes the panel: the board's card catches up with the
// record, and borrowed nodes go back. Each parent must be paired with the pool its nodes came
// from.
void BinggoPanel::ClosePanel() {
    BinggoEvent::RefreshTaskItem();
    ReturnChildren(IconParent, ConfigMgr::OrdinaryIcon);
    ReturnChildren(EffectParent, ConfigMgr::TripleEffect);
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(BinggoEvent::kStartPanel);
}

// Init also comes here for a level without stages, before the countdown or the card is set up, so
// the clean-up must cope with a panel that was not filled.
void BinggoPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
