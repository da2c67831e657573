/*
 * Shows the path of levels, walks the arrow along it after wins and starts a level in exchange for
 * a life. Two numbers of the record steer it: Level is the next level to play, Reward the item the
 * arrow stands on. Init scrolls to Reward; ContentInit then styles the items and StartAnimation
 * walks the arrow until Reward has caught up with Level. The top mask is up during the opening and
 * the walk, and comes down when nothing is left to walk.
 */
#include "events/puzzles/triple/TripleMapPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/common/PuzzleLevelNode.h"
#include "events/puzzles/common/TripleConfigs.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "events/common/TripleMapPath.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

TripleData& Data() { return RecordOf(Player().TripleData); }

constexpr float kTipIcon = 75;
constexpr float kTipPitch = 80;
constexpr float kTipHeight = 102;

}  // namespace

const PartTable<TripleMapPanel>& TripleMapPanel::Parts() {
    using P = TripleMapPanel;
    using engine::Text;
    // The PathPart rows fill no field; they name paths inside the items and the tip, such as the
    // gift, the arrow and the tip's img, which the code looks up itself.
    static const PartTable<P> table(
        "TripleMapPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/LifeTimeText", &P::LifeTimeText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/top/LifeAdd", &P::LifeAdd), NodePart("bg/top/LifeBtn", &P::LifeBtn),
         NodePart("bg/Scroll/Content", &P::Content), NodePart("bg/Scroll/Content/Items", &P::Items),
         NodePart("bg/Scroll/Content/Items/Item", &P::Item), NodePart("bg/Scroll/Content/Tip", &P::Tip),
         NodePart("bg/Scroll/Content/Tip/TipContent", &P::TipContent),
         NodePart("bg/Scroll/Content/Tip/TipContent/TipItem", &P::TipItem), NodePart("bg/Btn", &P::Btn),
         PathPart<P>("bg/Scroll/Content/Tip/img"), PathPart<P>("bg/Scroll/Content/Items/Item/icon", PartKind::Image),
         PathPart<P>("bg/Scroll/Content/Items/Item/piece"), PathPart<P>("bg/Scroll/Content/Items/Item/text", PartKind::Text),
         PathPart<P>("bg/Scroll/Content/Items/Item/gift", PartKind::Button), PathPart<P>("bg/Scroll/Content/Items/Item/arrow"),
         ButtonPart("bg/Btn", &P::OnClickedPlayBtn), ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLifeBtn),
         ButtonPart("bg/QuitBtn", &P::OnClickedQuitBtn), ButtonPart("bg/Scroll/Content/Tip/ViewBtn", &P::OnClickedViewBtn)});
    return table;
}

void TripleMapPanel::AwakeInit() {
    // Bind comes first, since the lines below read the fields it fills.
    Parts().Bind(*this, *node());
    pool_ = EventPool::Of(*node());
    // The template is itself a child of Items and is styled as item 0.
    ItemInit(Item, 0);
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kPlayRow));
    IsUpdate = Items && Item;
}

void TripleMapPanel::Init(const std::any&) {
    NodeLookup::Show(Tip, false);
    // The play button goes once Level has reached the maximum, as there is no further level to
    // start.
    NodeLookup::Show(Btn, Data().Level < ConfigMgr::TripleMaxLevel);
    StartCountDown();
    // Placed before the opening animation, so the panel appears already scrolled to the arrow's
    // item.
    SetContentPosition(TripleMapPath::BackItemPosition(Data().Reward).y);
    ShowTopMask();
    const engine::Handle<TripleMapPanel> self = handle<TripleMapPanel>();
    ShowAni([self] {
        TripleMapPanel* panel = self.get();
        if (!panel) return;
        panel->GuideInit();
        // When all the items are already there they are styled anew at once; with fewer, this
        // callback leaves ContentInit alone.
        if (panel->Items && panel->Items->childCount() >= ConfigMgr::TripleMaxLevel) {
            panel->SetContentPosition(TripleMapPath::BackItemPosition(Data().Reward).y);
            panel->ContentInit();
        }
    });
}

int TripleMapPanel::PathLength() const { return ConfigMgr::TripleMaxLevel; }

// Styles the whole path from the current record, then hands over to StartAnimation, which lowers
// the mask when there is nothing to walk.
void TripleMapPanel::ContentInit() {
    HideTopMask();
    for (int i = 0; i < Items->childCount(); ++i) ItemInit(Items->GetChild(i), i);
    ShowTopMask();
    StartAnimation();
}

engine::Node* TripleMapPanel::LevelItem(int index) const { return ExtendTools::GetChildAt(Items, index); }

void TripleMapPanel::ItemInit(engine::Node* item, int index) {
    if (!item) return;
    const int reward = Data().Reward;
    PuzzleLevelNode::Style(*item, index, reward, PointImage, PointNumbers, TripleMapPath::BackItemPosition(index),
                           ConfigMgr::TripleArrowAnimationId, "TripleMapPanel");
    engine::Node* gift = item->Find("gift");
    const TripleItemConfigs* row = TripleConfigs::Shipped().Row(index);
    // A gift shows only on a box level ahead of the arrow: with Reward 4, a box at item 4 is
    // hidden and one at item 5 is shown.
    const bool box = index > reward && row && row->IsBox;
    NodeLookup::Show(gift, box);
    if (box)
        if (auto* button = gift->GetComponent<engine::Button>()) {
            // An item is styled many times, so the old handler goes first; otherwise one tap would
            // open the tip once for each styling.
            button->onClick().RemoveAll();
            const engine::Handle<TripleMapPanel> self = handle<TripleMapPanel>();
            button->onClick().Add([self, index] {
                if (TripleMapPanel* panel = self.get()) panel->OnClickedGiftBtn(index);
            });
        }
}

void TripleMapPanel::ArrowAnimation(engine::Node* arrow) { PuzzleLevelNode::ArrowAnimation(arrow, ConfigMgr::TripleArrowAnimationId); }

// Walks one step per call and calls itself when the step is done. With Reward 4 and Level 6 the
// arrow goes from item 4 to 5, then from 5 to 6, and the third call finds both equal and lowers
// the mask.
void TripleMapPanel::StartAnimation() {
    TripleData& data = Data();
    if (data.Reward >= data.Level) return HideTopMask();
    SetContentPosition(TripleMapPath::BackItemPosition(data.Reward).y);
    ShowTopMask();
    const int last = Items ? Items->childCount() - 1 : -1;
    // There is no next item to walk to: with 90 items last is 89, so a Reward of 89 becomes 90 and
    // item 89 is only restyled.
    if (data.Reward >= last) {
        HideTopMask();
        data.Reward += 1;
        ItemInit(LevelItem(last), last);
        return;
    }
    const int now = data.Reward;
    // Raised before the walk, so the ItemInit calls at its end style both items by the new
    // position, and a panel closed halfway does not repeat the step.
    data.Reward += 1;
    engine::Tweens::Kill(ConfigMgr::TripleArrowAnimationId);
    engine::Node* from = LevelItem(now)->Find("arrow");
    engine::Node* next = LevelItem(now + 1);
    engine::Node* arrow = next->Find("arrow");
    if (!from || !arrow) return HideTopMask();
    engine::Tweens::Kill(from);
    from->SetActive(false);
    arrow->SetActive(true);
    engine::Tweens::Kill(arrow);
    // The next item's own arrow does the walking. It starts where the old arrow stood, converted
    // into the next item's space, and ends at its rest position.
    const engine::Vec3 start = next->InverseTransformPoint(from->position());
    arrow->SetLocalPosition(start);
    // The control point lies halfway in x and 80 above the rest height, which bends the path into
    // an arc: a start x of -101 gives x -51 and y 128.
    const engine::Vec3 control{(start.x + kArrowRest.x) * 0.5f, kArrowRest.y + 80, 0};
    const auto points = Bezier::Bezier2Path(start, control, kArrowRest, kWalkPoints);
    const engine::Handle<TripleMapPanel> self = handle<TripleMapPanel>();
    // Handles instead of pointers, because the panel or the arrow may be gone when the walk
    // completes.
    const engine::NodeHandle walking = arrow->handle();
    engine::Tweens::LocalPath(arrow, points, kWalkSeconds, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
        .SetDelay(kWalkDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, walking, now] {
            TripleMapPanel* panel = self.get();
            if (!panel) return;
            panel->HideTopMask();
            panel->ItemInit(panel->LevelItem(now), now);
            panel->ItemInit(panel->LevelItem(now + 1), now + 1);
            if (engine::Node* a = walking.get()) {
                engine::Tweens::Kill(a);
                panel->ArrowAnimation(a);
            }
            panel->StartAnimation();
        });
}

void TripleMapPanel::SetContentPosition(float y) {
    if (Content) Content->SetLocalPosition({0, TripleMapPath::ContentY(y), 0});
}

void TripleMapPanel::OnClickedGiftBtn(int index) { ShowTip(index); }

// Fills the tip with the row's rewards and pops it up at the item. Reward nodes are added when
// short and otherwise hidden: a tip of two after one of four switches the last two off.
void TripleMapPanel::ShowTip(int index) {
    const TripleItemConfigs* row = TripleConfigs::Shipped().Row(index);
    if (!Tip || !TipContent || !TipItem || !row) return;
    const int n = static_cast<int>(row->Reward.size());
    while (TipContent->childCount() < n) engine::Node::Instantiate(*TipItem, TipContent);
    // Three rewards give a width of 260 and icons at x -80, 0 and 80, centred on the tip.
    const float width = static_cast<float>(n) * kTipPitch + 20;
    for (int i = 0; i < TipContent->childCount(); ++i) {
        engine::Node* child = TipContent->GetChild(i);
        child->SetActive(i < n);
        if (i >= n) continue;
        child->SetLocalPosition({-width / 2 + 50 + static_cast<float>(i) * kTipPitch, 5, 0});
        if (auto* image = child->GetComponent<engine::Image>()) {
            UtilTools::getInstance().SetSprite(image, row->Reward[static_cast<size_t>(i)]);
            UtilTools::SetAdaptIconSize(image, {kTipIcon, kTipIcon});
        }
    }
    Tip->SetSizeDelta({width, kTipHeight});
    // From item 57 on the tip hangs 110 below the item instead of standing 160 above it, and its
    // pointer is flipped in y to match.
    const bool below = index >= kBelowFrom;
    // Tip and Items are both children of Content, so the offset of Items is added to the item's
    // own position.
    const engine::Vec3 at = TripleMapPath::BackItemPosition(index) + (Items ? Items->localPosition() : engine::Vec3{});
    Tip->SetLocalPosition(at + engine::Vec3{0, below ? -110.0f : 160.0f, 0});
    Tip->SetActive(true);
    engine::Tweens::Kill(Tip);
    Tip->SetLocalScale({0, 0, 0});
    const engine::NodeHandle held = Tip->handle();
    engine::Tweens::Scale(Tip, 1.0f, kTipPop).OnComplete([held] {
        if (engine::Node* t = held.get()) engine::Tweens::Kill(t);
    });
    if (engine::Node* pointer = Tip->Find("img")) {
        pointer->SetLocalScale({0.8f, below ? -0.8f : 0.8f, 0.8f});
        engine::Vec3 p = pointer->localPosition();
        p.y = below ? 60.0f : -53.0f;
        pointer->SetLocalPosition(p);
    }
}

void TripleMapPanel::OnClickedViewBtn() { NodeLookup::Show(Tip, false); }

// The life is paid here, before the board opens; TriplePanel gives it back on a win or when the
// level cannot be played. With no life left the life panel opens and the map stays.
void TripleMapPanel::OnClickedPlayBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    if (Player().Life < 1) return mgr->ShowTripleLifePanel(false);
    Player().Life -= 1;
    OnClickedCloseBtn();
    mgr->ShowTriplePanel(Data().Level);
}

void TripleMapPanel::OnClickedAddLifeBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTripleLifePanel(false);
}

void TripleMapPanel::OnClickedQuitBtn() {
    // Quitting also removes the bullet box under this panel's name, which starting a level does
    // not do.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(TripleEvent::kMapPanel);
    OnClickedCloseBtn();
}

void TripleMapPanel::OnClickedCloseBtn() {
    StopCountDown();
    // The panel may close before the walk that would lower the mask has ended, so it is lowered
    // here too.
    HideTopMask();
    BasePanel::OnClickedCloseBtn();
}

// Built anew for each use. It carries pointers to the player's lives and recovery time, so what is
// done through it acts on the record itself.
PuzzleLifeBar TripleMapPanel::LifeBar() const {
    PuzzleLifeBar bar;
    bar.LifeText = LifeText;
    bar.Timer = LifeTimeText;
    bar.LifeTimeBg = LifeTimeBg;
    bar.LifeAdd = LifeAdd;
    bar.LifeBtn = LifeBtn;
    bar.LifeIcon = LifeIcon;
    bar.lives = &Player().Life;
    bar.recovery = &Player().LifeRecoveryTime;
    bar.rule = TripleEvent::Lives();
    return bar;
}

// The event's remaining time is copied from its button in the hud, not computed here; without a
// hud or a button only the sprite tag is written.
void TripleMapPanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(Id(Activity::Triple)) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0> " + (button ? button->text() : std::string()));
    LifeBar().UpdateCall();
}

void TripleMapPanel::LifeAnimation(engine::Vec3 position, int count) {
    // Without a canvas there is nothing to animate on, so the lives are added directly.
    if (CanvasMgr* mgr = canvasMgr()) LifeBar().LifeAnimation(*mgr, pool_, position, count);
    else Player().Life += count;
}

// The board's GuideInit clears IsGuide, so this step comes back on each opening of the map until a
// level has been opened. A step beyond the loaded list is skipped.
void TripleMapPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!Data().IsGuide || !mgr || TripleEvent::kMapGuideStep >= static_cast<int>(mgr->GuideData.List.size())) return;
    mgr->ShowGuidePanel(TripleEvent::kMapGuideStep, mgr->GuideData.List[TripleEvent::kMapGuideStep]);
}

void TripleMapPanel::GuideTwoInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !Btn || TripleEvent::kPlayGuideStep >= static_cast<int>(mgr->GuideData.List.size())) return;
    // Taken by reference: whatever PointAt sets for the button's place stays in the shared guide
    // list.
    GuideItemConfigs& row = mgr->GuideData.List[TripleEvent::kPlayGuideStep];
    row.PointAt(*Btn, *node());
    mgr->ShowGuidePanel(TripleEvent::kPlayGuideStep, row);
}

void TripleMapPanel::ShowTopMask() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
}

void TripleMapPanel::HideTopMask() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

}  // namespace game
