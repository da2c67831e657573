/*
 * Runs the season pass screen: it lays out a row for each track level, measures the player's
 * points against that track and grows the vine from the last shown point total to the current one.
 * Init fills the panel from the shared pass data and leaves the climb to the end of the opening
 * animation. From there AnimationInit and MiddleTopAnimation hand control to each other row by row
 * until AnimationFinish. LevelInit has to run before ItemsInit and OldInit, which read Level. The
 * top mask raised by Init stays up until AnimationFinish takes it down, so a new branch in the
 * climb must end there too.
 */
#include "store/season/FeierPassPanel.h"

#include <algorithm>
#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/schedule/FeierPassInfo.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "store/season/FeierPassConfigs.h"
#include "store/season/FeierPassEvents.h"
#include "store/season/FeierPassItem.h"
#include "store/season/FeierPassRules.h"
#include "store/season/FeierPassTaskItem.h"
#include "store/season/PassWalk.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Row numbers for StoreUi::Text; kDescVipRow takes the place of kDescRow once the player has the
// VIP track.
constexpr int kTitleRow = 291;
constexpr int kBuyRow = 31008;
constexpr int kStartRow = 233;
constexpr int kCompleteRow = 327;
constexpr int kDescRow = 292;
constexpr int kDescVipRow = 293;
// An index into the canvas manager's guide list, so the list needs at least 19 entries for the
// guide to open.
constexpr int kStartGuide = 18;
constexpr float kContentWidth = 560;
constexpr float kContentStart = -350;
constexpr float kRowBase = 125;
constexpr float kMoveSeconds = 0.4f;
constexpr float kKettleDelay = 0.6f;
// Local heights at which Top and Bottom come to rest after sliding in.
constexpr float kTopY = 528;
constexpr float kBottomY = -507;
constexpr engine::Vec2 kPhotoSize{50, 50};

FeierPassData& Pass() { return FeierPassEvents::Pass(); }

const FeierPassInfo& Schedule() { return FeierPassEvents::Schedule(); }

// Track height of row i: row 0 sits at 125 and each further row adds kRowHeight. AwakeInit places
// the rows with it and MoveReward scrolls by it, so the two have to stay in step.
float RowY(int i) { return kRowBase + static_cast<float>(FeierPassRules::kRowHeight) * static_cast<float>(i); }

// Stops a running tween and sets the starting alpha at once, so the image already has that alpha
// while the delay runs. The other colour channels are kept.
template <class T>
void FadeFrom(T* target, float from, float to, float seconds, float delay) {
    if (!target) return;
    engine::Tweens::Kill(target);
    engine::Color c = target->color();
    c.a = from;
    target->SetColor(c);
    engine::Tweens::Fade(target, to, seconds).SetDelay(delay);
}

engine::Image* ImageOf(engine::Node* n) { return n ? n->GetComponent<engine::Image>() : nullptr; }

}  // namespace

const PartTable<FeierPassPanel>& FeierPassPanel::Parts() {
    using P = FeierPassPanel;
    using engine::Text;
    // Built once, on the first call, and bound to the panel's nodes in AwakeInit. Entries without
    // a member pointer name nodes that the code looks up by path itself: the photos in AwakeInit,
    // effect in VipEffect, and ProgressBg and img3 to img5 in CompleteAll.
    static const PartTable<P> table(
        kName, {NodePart("bg/top", &P::Top), NodePart("bg/middle", &P::Middle), NodePart("bg/bottom", &P::Bottom),
                ComponentPart<Text>("bg/top/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/top/TimeBg/TimeText", &P::TimeText, PartKind::Text),
                NodePart("bg/middle/View/Content", &P::Content),
                NodePart("bg/middle/View/Content/MiddleBottom", &P::MiddleBottom),
                NodePart("bg/middle/View/Content/MiddleTop", &P::MiddleTop),
                NodePart("bg/middle/View/Content/Items", &P::Items), NodePart("bg/middle/View/Content/Items/Item", &P::Item),
                ComponentPart<Text>("bg/middle/LevelText", &P::LevelText, PartKind::Text),
                NodePart("bg/middle/ProgressBg/Progress", &P::Progress),
                ComponentPart<Text>("bg/middle/ProgressText", &P::ProgressText, PartKind::Text),
                ComponentPart<Text>("bg/middle/CompleteText", &P::CompleteText, PartKind::Text),
                PathPart<P>("bg/middle/Next/Photo0", PartKind::Image), PathPart<P>("bg/middle/Next/Photo1", PartKind::Image),
                PathPart<P>("bg/middle/Next/Photo2", PartKind::Image), PathPart<P>("bg/middle/img3"), PathPart<P>("bg/middle/img4"),
                PathPart<P>("bg/middle/img5"), PathPart<P>("bg/middle/effect"), PathPart<P>("bg/middle/ProgressBg"),
                NodePart("bg/middle/Tengman1", &P::Tengman1), NodePart("bg/middle/Tengman2", &P::Tengman2),
                ComponentPart<Text>("bg/bottom/DescText", &P::DescText, PartKind::Text),
                NodePart("bg/bottom/VipBtn", &P::VipBtn),
                ComponentPart<Text>("bg/bottom/VipBtn/BuyBtnText", &P::BuyBtnText, PartKind::Text),
                NodePart("bg/bottom/btn", &P::StartBtn),
                ComponentPart<Text>("bg/bottom/btn/StartBtnText", &P::StartBtnText, PartKind::Text),
                NodePart("bg/CloseBtn", &P::CloseBtn), ButtonPart("bg/bottom/VipBtn", &P::OnClickedBuyBtn),
                ButtonPart("bg/bottom/btn", &P::OnClickedStartBtn), ButtonPart("bg/top/InfoBtn", &P::OnClickedInfoBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

const std::vector<FeierPassItemConfigs>& FeierPassPanel::Track() const { return FeierPassConfigs::Current().List; }

// Gives null both for an index outside the rows and for a row whose node has no FeierPassItem, so
// callers need a single check.
FeierPassItem* FeierPassPanel::Row(int index) const {
    return index >= 0 && index < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(index)] : nullptr;
}

// Binding comes first because every later step works on the bound members. The rows are built here
// once; Init only refills them on each opening.
void FeierPassPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    for (size_t i = 0; i < PhotoList.size(); ++i)
        PhotoList[i] = NodeLookup::At<engine::Image>(*node(), "bg/middle/Next/Photo" + std::to_string(i), kName);
    SetLanguageInit();
    const auto& rows = Track();
    const int n = static_cast<int>(rows.size());
    // The scroll area and the vine's background are sized from the whole track, so a longer track
    // needs no change to the layout.
    if (Content) {
        Content->SetSizeDelta({kContentWidth, FeierPassRules::ContentHeight(rows)});
        Content->SetAnchoredPosition({0, kContentStart});
    }
    if (MiddleBottom) MiddleBottom->SetSizeDelta({kVineWidth, FeierPassRules::VineHeight(rows)});
    AllCount = FeierPassRules::AllCount(rows);
    rows_.clear();
    if (!Item || !Items) return;
    // The template itself becomes row 0 and the loop starts at 1, so a track of 30 levels makes 29
    // copies. An entry is pushed even when the component is null, which keeps the index in rows_
    // equal to the track index.
    Item->SetLocalPosition({0, RowY(0), 0});
    rows_.push_back(Item->GetComponent<FeierPassItem>());
    for (int i = 1; i < n; ++i) {
        engine::Node* copy = engine::Node::Instantiate(*Item, Items);
        copy->SetName("Item" + std::to_string(i));
        copy->SetLocalPosition({0, RowY(i), 0});
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({0, 0, 0});
        rows_.push_back(copy->GetComponent<FeierPassItem>());
    }
    VipEffect();
}

void FeierPassPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(BuyBtnText, StoreUi::Text(*this, kBuyRow));
    NodeLookup::Write(StartBtnText, StoreUi::Text(*this, kStartRow));
    NodeLookup::Write(CompleteText, StoreUi::Text(*this, kCompleteRow));
}

void FeierPassPanel::VipEffect() {
    if (engine::Node* at = node()->Find("bg/middle/effect"))
        if (!engine::Resources::Instantiate("prefab/VipBreastplate", at))
            engine::Log::Error(kName, ": prefab/VipBreastplate is missing; the VIP side has no glow");
}

// ShowAni normally calls back only after its scaling of 0.4 s, by which time the steps below have
// set Level, Distance and TargetCount for the climb. OldInit must read pass.Old before that
// callback, since PlayKettleWater overwrites it.
void FeierPassPanel::Init(const std::any&) {
    if (Content) engine::Tweens::Kill(Content);
    ShowAni([this] { PlayAppearAnimation(); });
    VipBtnInit();
    LevelInit();
    ItemsInit();
    OldInit();
    StartCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    if (Pass().IsGuide) GuideInit();
}

// Copies the countdown already shown on the event button of the HUD, so both places show the same
// time. Without a HUD or that button the text is emptied.
void FeierPassPanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    const engine::Text* countdown = hud ? hud->eventButtons().Text(Id(Activity::FeierPass)) : nullptr;
    NodeLookup::Write(TimeText, countdown ? countdown->text() : std::string());
}

void FeierPassPanel::VipBtnInit() {
    const bool vip = Pass().IsVip;
    NodeLookup::Show(VipBtn, !vip);
    NodeLookup::Write(DescText, StoreUi::Text(*this, vip ? kDescVipRow : kDescRow));
}

void FeierPassPanel::LevelInit() {
    const auto& rows = Track();
    const int points = Pass().Count;
    // Level is the index of the last reached row, or -1 before the first. The label shows Level +
    // 1, the number of levels reached: with Level 2 it reads 3 and the photos show the rewards of
    // rows[3].
    Level = FeierPassRules::ReachedLevel(rows, points);
    Distance = FeierPassRules::Distance(rows, points);
    const FeierPassRules::Progress p = FeierPassRules::NextLevel(rows, points);
    TargetCount = FeierPassRules::TargetHeight(rows, points);
    // The finished track is split off first because the other branch indexes rows with Level + 1,
    // which needs a next level to exist.
    if (p.complete) {
        for (engine::Image* photo : PhotoList)
            if (photo) photo->node()->SetActive(false);
        NodeLookup::Write(LevelText, static_cast<int>(rows.size()));
        if (Progress) Progress->SetSizeDelta({kBarWidth, kBarHeight});
    } else {
        IconInit(FeierPassRules::ResolveList(rows[static_cast<size_t>(Level + 1)].Normal, Schedule()));
        NodeLookup::Write(LevelText, Level + 1);
        // With 30 of 120 points the bar is 0.25 * 250 = 62.5 wide. A need of 0 gives an empty bar
        // instead of a division by zero, and std::min below keeps it within its frame.
        const float fill = p.need > 0 ? static_cast<float>(p.have) / static_cast<float>(p.need) * kBarWidth : 0.0f;
        if (Progress) Progress->SetSizeDelta({std::min(kBarWidth, fill), kBarHeight});
    }
    NodeLookup::Write(ProgressText, std::to_string(p.have) + "/" + std::to_string(p.need));
}

void FeierPassPanel::IconInit(const std::vector<CommodityItem>& list) {
    static const std::vector<engine::Vec3> kThree{{117, 459, 0}, {143, 459, 0}, {128, 443, 0}};
    static const std::vector<engine::Vec3> kTwo{{117, 443, 0}, {134, 443, 0}};
    static const std::vector<engine::Vec3> kOne{{125, 443, 0}};
    // The layout follows the number of rewards, with three places at most: of four rewards the
    // first three are shown. An empty list picks kOne, but the check against list.size() then
    // hides all the photos.
    const std::vector<engine::Vec3>& places = list.size() >= 3 ? kThree : list.size() == 2 ? kTwo : kOne;
    for (size_t i = 0; i < PhotoList.size(); ++i) {
        engine::Image* photo = PhotoList[i];
        if (!photo) continue;
        const bool shown = i < list.size() && i < places.size();
        photo->node()->SetActive(shown);
        if (!shown) continue;
        photo->node()->SetLocalPosition(places[i]);
        UtilTools::getInstance().SetSprite(photo, list[i]);
        UtilTools::SetAdaptIconSize(photo, kPhotoSize);
    }
}

void FeierPassPanel::ItemsInit() {
    const auto& rows = Track();
    // Bounded by both lists, because rows_ still holds the template row when the track is empty.
    for (size_t i = 0; i < rows_.size() && i < rows.size(); ++i) {
        FeierPassItem* row = rows_[i];
        if (!row) continue;
        row->claimed = [] { FeierPassTaskItem::RefreshOnBoard(); };
        row->Init(static_cast<int>(i), FeierPassRules::ResolveRow(rows[i], Schedule()), Level);
    }
}

// Sets the state the opening starts from. If points were gained since the last showing and the
// track was not yet complete, the vine, scroll position and rows are put back to the old total, so
// the climb has something to grow from. Otherwise the rows show the current level at once.
void FeierPassPanel::OldInit() {
    const auto& rows = Track();
    const FeierPassData& pass = Pass();
    if (pass.Old != pass.Count && pass.Old < AllCount) {
        // If the old total had reached row 1, firstUnreached is 2, and rows 0 and 1 are passed
        // true.
        const int firstUnreached = FeierPassRules::ReachedLevel(rows, pass.Old) + 1;
        const float h = FeierPassRules::TargetHeight(rows, pass.Old);
        SetVine(h);
        MoveContent(h, 0);
        for (size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i]) rows_[i]->ReachAnimation(static_cast<int>(i) <= firstUnreached - 1);
        return;
    }
    // Looks at the claim buttons that ItemsInit has just set up, so it cannot run earlier.
    MoveReward();
    CompleteAll();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]) rows_[i]->ReachAnimation(static_cast<int>(i) <= Level);
}

// Scrolls to the lowest row with a visible claim button, VIP or normal, and stops there. With
// nothing to claim the content stays where it is.
void FeierPassPanel::MoveReward() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const FeierPassItem* row = rows_[i];
        if (!row || !(NodeLookup::IsShown(row->VipBtn) || NodeLookup::IsShown(row->NormalBtn))) continue;
        MoveContent(RowY(static_cast<int>(i)), kMoveSeconds);
        return;
    }
}

// Swaps the progress display for the completed text or back. When a climb is due, OldInit leaves
// this call out, so the swap waits for AnimationFinish.
void FeierPassPanel::CompleteAll() {
    const bool complete = Pass().Count >= AllCount;
    NodeLookup::Show(CompleteText ? CompleteText->node() : nullptr, complete);
    for (engine::Node* n : {ProgressText ? ProgressText->node() : nullptr, LevelText ? LevelText->node() : nullptr,
                            node()->Find("bg/middle/ProgressBg"), node()->Find("bg/middle/img3"),
                            node()->Find("bg/middle/img4"), node()->Find("bg/middle/img5")})
        NodeLookup::Show(n, !complete);
}

void FeierPassPanel::PlayAppearAnimation() { PlayKettleWater(); }

void FeierPassPanel::PlayKettleWater() {
    FeierPassData& pass = Pass();
    // The exact opposite of the test in OldInit; the two must change together, or the vine is set
    // back without a climb, or climbs without having been set back.
    if (pass.Count == pass.Old || pass.Old >= AllCount) {
        AnimationFinish();
        return;
    }
    // Saved when the panel hides.
    pass.Old = pass.Count;
    ExtendTools::SetTimeOut(this, [this] { AnimationInit(0); }, kKettleDelay);
}

// Finds the next stop for the vine, starting at index value and passing over heights it already
// has. Take a vine at 200, Distance of 125, 325 and 525, and TargetCount 560: index 0 is skipped,
// the legs go to 325 and 525, and a last leg goes to 560.
void FeierPassPanel::AnimationInit(int value) {
    const float current = VineHeight();
    for (int v = value; v < static_cast<int>(Distance.size()); ++v) {
        if (Distance[static_cast<size_t>(v)] > current) {
            MiddleTopAnimation(v, true, Distance[static_cast<size_t>(v)]);
            return;
        }
    }
    // The rest beyond the last row is not a row of its own, so it goes with isNode false and the
    // climb ends after it.
    if (TargetCount > current) MiddleTopAnimation(0, false, TargetCount);
    else AnimationFinish();
}

void FeierPassPanel::MiddleTopAnimation(int value, bool isNode, float iy) {
    // Without a vine there is nothing to climb, but the finish is still needed to take down the
    // top mask.
    if (!MiddleTop) return AnimationFinish();
    // The callbacks can run after the panel is gone, so they hold a handle and look the panel up
    // each time rather than capturing this.
    const engine::Handle<FeierPassPanel> held = handle<FeierPassPanel>();
    PassWalk::Leg leg;
    leg.bar = MiddleTop;
    leg.width = kVineWidth;
    leg.to = iy;
    leg.pause = kRowPause;
    leg.scroll = [held](float h, float seconds) {
        if (FeierPassPanel* panel = held.get()) panel->MoveContent(h, seconds);
    };
    leg.arrived = [held, value, isNode] {
        if (FeierPassPanel* panel = held.get()) panel->MiddleTopAnimaionEnd(value, isNode);
    };
    // Only a leg that ends at a row gets a successor; the last leg ends through arrived, which
    // leads to AnimationFinish.
    if (isNode)
        leg.next = [held, value] {
            if (FeierPassPanel* panel = held.get()) panel->AnimationInit(value + 1);
        };
    PassWalk::Climb(*this, std::move(leg));
}

// At a row this only plays the flower; moving on to the next row is the job of leg.next.
void FeierPassPanel::MiddleTopAnimaionEnd(int value, bool isNode) {
    if (!isNode) return AnimationFinish();
    if (FeierPassItem* row = Row(value)) row->FlowerAnimation();
}

void FeierPassPanel::AnimationFinish() {
    CompleteAll();
    if (MiddleTop) engine::Tweens::Kill(MiddleTop);
    // Sets the exact final height whatever the tweens reached, after the vine's own tween is
    // stopped so that it cannot overwrite the value.
    SetVine(TargetCount);
    if (Content) engine::Tweens::Kill(Content);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void FeierPassPanel::SetVine(float h) {
    if (MiddleTop) MiddleTop->SetSizeDelta({kVineWidth, h});
}

float FeierPassPanel::VineHeight() const { return MiddleTop ? MiddleTop->sizeDelta().y : 0.0f; }

float FeierPassPanel::ContentY() const { return Content ? Content->anchoredPosition().y : 0.0f; }

// Takes a height on the track and turns it into a content position. The old tween is stopped
// first, since two scrolls would pull the content both ways. A time of zero or less jumps straight
// there, as OldInit needs for its starting position.
void FeierPassPanel::MoveContent(float h, float seconds) {
    if (!Content) return;
    engine::Tweens::Kill(Content);
    const float y = FeierPassRules::ContentY(h, Content->sizeDelta().y);
    if (seconds <= 0) {
        Content->SetAnchoredPosition({0, y});
        return;
    }
    const engine::NodeHandle held = Content->handle();
    engine::Tweens::AnchorPos(Content, {0, y}, seconds).SetEase(engine::Ease::OutQuad).OnComplete([held, y] {
        if (engine::Node* content = held.get()) content->SetAnchoredPosition({0, y});
    });
}

void FeierPassPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !StartBtn || mgr->GuideData.List.size() <= kStartGuide) return;
    GuideItemConfigs& row = mgr->GuideData.List[kStartGuide];
    // The guide is pointed at the button before it is shown, in the space of the panel parent or,
    // failing that, of the manager's own node.
    row.PointAt(*StartBtn, mgr->PanelParent ? *mgr->PanelParent : *mgr->node());
    mgr->ShowGuidePanel(kStartGuide, row);
}

// Run through the callback given to the reward panel, where the VIP track may have been bought.
// Buying it changes no points, so the level and the vine are left alone.
void FeierPassPanel::Refresh() {
    VipBtnInit();
    ItemsInit();
    MoveReward();
}

void FeierPassPanel::ShowAni(std::function<void()> call) {
    const CanvasMgr* mgr = canvasMgr();
    const float h = mgr ? mgr->GetCanvasSize().y : 1920;
    if (Top) {
        engine::Tweens::Kill(Top);
        // Starts just off screen: at a height of 1920 this is 960 + 112 = 1072, and Bottom starts
        // at -1120.
        Top->SetLocalPosition({0, h / 2 + 112, 0});
        engine::Tweens::LocalMoveY(Top, kTopY, 0.3f).SetDelay(0.2f).SetEase(engine::Ease::OutBack);
    }
    if (Bottom) {
        engine::Tweens::Kill(Bottom);
        Bottom->SetLocalPosition({0, -160 - h / 2, 0});
        engine::Tweens::LocalMoveY(Bottom, kBottomY, 0.3f).SetDelay(0.2f).SetEase(engine::Ease::OutBack);
    }
    for (engine::Node* n : {Tengman1, Tengman2, CloseBtn}) FadeFrom(ImageOf(n), 0, 1, 0.2f, 0.5f);
    if (!Middle) {
        if (call) call();
        return;
    }
    engine::Tweens::Kill(Middle);
    Middle->SetLocalScale({0.5f, 0.5f, 0.5f});
    // The callback hangs on Middle, which is done at 0.4 s, while Top and Bottom land at 0.5 s and
    // the fades end at 0.7 s. The kettle delay of 0.6 s puts the climb after all of them.
    engine::Tweens::Scale(Middle, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([call] {
        if (call) call();
    });
}

void FeierPassPanel::HideAni(std::function<void()> call) {
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const float h = mgr ? mgr->GetCanvasSize().y : 1920;
    if (Top) engine::Tweens::LocalMoveY(Top, h / 2 + 112, 0.3f).SetDelay(0.1f).SetEase(engine::Ease::InBack);
    if (Bottom) engine::Tweens::LocalMoveY(Bottom, -160 - h / 2, 0.3f).SetDelay(0.1f).SetEase(engine::Ease::InBack);
    for (engine::Node* n : {Tengman1, Tengman2, CloseBtn}) FadeFrom(ImageOf(n), 1, 0, 0.2f, 0);
    // Shared by the animated and the immediate way out. The mask raised above is taken down here,
    // and call runs even if the panel no longer exists.
    auto done = [held = handle<FeierPassPanel>(), call] {
        FeierPassPanel* panel = held.get();
        CanvasMgr* m = panel ? panel->canvasMgr() : nullptr;
        if (m) {
            m->HideTopMask();
            m->DisablePanelInit(panel->node()->name());
        }
        if (call) call();
    };
    if (!Middle) return done();
    engine::Tweens::Kill(Middle);
    engine::Tweens::Scale(Middle, 0.0f, 0.3f).SetDelay(0.1f).SetEase(engine::Ease::InBack).OnComplete(done);
}

void FeierPassPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void FeierPassPanel::ClosePanel() {
    FeierPassData& pass = Pass();
    CanvasMgr* mgr = canvasMgr();
    // The pass flag is read before it is cleared below: a panel opened for the guide skips the
    // removal, and clearing the flag keeps the next Init from starting the guide again.
    if (mgr && !pass.IsGuide) mgr->RemoveBulletBox(kName);
    pass.IsGuide = false;
}

void FeierPassPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    // Read before the panel closes, so it describes the screen as it was when the button was
    // pressed.
    const bool boardShows = mgr && mgr->IsCheckerboardPanelStatus();
    OnClickedCloseBtn();
    if (!mgr) return;
    // With the board hidden it is opened under this panel's name; with the board in view the guide
    // to the pass card starts right away.
    if (!boardShows) return mgr->ShowCheckerboardPanel(kName);
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (BoardGuide* guide = board ? BoardGuide::Of(*board) : nullptr) guide->FeierPassItemGuideInit();
}

// The pass leaves it to the player to find out how it works.
void FeierPassPanel::OnClickedInfoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel("FeierPassInfoPanel");
}

void FeierPassPanel::OnClickedBuyBtn() {
    // True selects the VIP offer. The handle covers the case that this panel is gone when the
    // callback runs.
    if (CanvasMgr* mgr = canvasMgr())
        mgr->ShowFeierPassRewardPanel(true, [held = handle<FeierPassPanel>()] {
            if (FeierPassPanel* panel = held.get()) panel->Refresh();
        });
}

}  // namespace game
