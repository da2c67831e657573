/*
 * Draws the race as two leaning lanes, the player's on the left and the rival's on the right, and
 * plays the step the player has just completed. Init sets Level, which may lag the record's Index
 * by one, and lays out markers, bubbles, podium and cars. CheckFinish then compares the two and,
 * if Level is behind, starts the car's drive, the coins, the bubble's pop and, on the last round,
 * the payout and the next race. Both ways out go through ClosePanel, which also ends the guide.
 */
#include "events/racing/RacingPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/RacingData.h"
#include "core/data/SettingData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/racing/RacingEvent.h"
#include "events/racing/RacingRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kLean = 0.17632699f;  // tan 10°: both lanes lean inwards
constexpr float kCarDrop = 50;
constexpr float kMoveTime = 0.5f;
constexpr float kMoveDelay = 0.1f;
constexpr float kPopTime = 0.4f;
constexpr float kBubbleIn = 0.3f;
constexpr float kBubbleBelow = 130;
constexpr float kRewardSlot = 80;
constexpr float kHeadScale = 0.6f;
constexpr int kPeakIcons = 5;

// Serves races of up to four rounds. Entry 0 is the start, and a shorter race stops at a lower
// entry: three rounds end at 20.
const std::array<float, 5>& Heights4() {
    static const std::array<float, 5> h = {-700, -415, -175, 20, 200};
    return h;
}

// The node's child `index`, copied from `item` until there is one.
Node* ChildAt(Node* content, const Node* item, int index) {
    // Children are kept and reused between openings, so callers must reset whatever an earlier use
    // changed.
    if (!content || !item) return nullptr;
    while (static_cast<int>(content->children().size()) <= index) Node::Instantiate(*item, content)->SetActive(true);
    return content->children()[static_cast<size_t>(index)].get();
}

void HideFrom(Node* content, int index) {
    if (!content) return;
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < content->children().size(); ++i) content->children()[i]->SetActive(false);
}

void SetScale(Node* n, float s) {
    if (n) n->SetLocalScale({s, s, s});
}

// The rest height is read from where the bubble stands, so callers must place it first. Otherwise
// a reopened panel would bob from wherever the last loop was stopped.
void Bob(Node* bubble) {
    if (!bubble) return;
    engine::Tweens::Kill(bubble);
    const Vec3 at = bubble->localPosition();
    engine::Tweens::LocalMoveY(bubble, at.y + engine::Random::Range(5.0f, 10.0f), engine::Random::Range(0.5f, 1.0f))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// The top bar's Peak button: the board's strip has none of its own yet.
const Node* PeakButton() {
    const Interface* hud = Interface::getInstance();
    return hud ? hud->PeakBtn : nullptr;
}

engine::SkeletonAnimation* Car(Node* car) { return RacingEvent::Skeleton(car, "RacingCar"); }

void PlayCar(Node* car, const char* animation) {
    if (engine::SkeletonAnimation* skeleton = Car(car)) skeleton->SetAnimation(0, animation, true);
}

}  // namespace

const PartTable<RacingPanel>& RacingPanel::Parts() {
    using P = RacingPanel;
    using engine::Text;
    static const PartTable<P> table(
        "RacingPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/LeftContent", &P::LeftContent),
         NodePart("bg/RightContent", &P::RightContent), NodePart("bg/Item", &P::Item),
         NodePart("bg/ProgressContent", &P::ProgressContent), NodePart("bg/ProgressItem", &P::ProgressItem),
         NodePart("bg/Car1", &P::Car1), NodePart("bg/Car2", &P::Car2), NodePart("bg/Base", &P::Base),
         NodePart("bg/Reward", &P::Reward), ComponentPart<engine::Image>("bg/HeadIcon", &P::HeadIcon, PartKind::Image),
         ComponentPart<engine::Image>("bg/AiHeadIcon", &P::AiHeadIcon, PartKind::Image), NodePart("bg/CloseBtn", &P::CloseBtn),
         PathPart<P>("bg/Item/icon", PartKind::Image), PathPart<P>("bg/ProgressItem/text", PartKind::Text),
         PathPart<P>("bg/Reward/bg", PartKind::Image), ButtonPart("bg/Base/btn1", &P::OnClickedFirstBox),
         ButtonPart("bg/Base/btn2", &P::OnClickedSecondBox), ButtonPart("bg/Reward", &P::OnClickedRewardBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// Checkpoint 0 is the start, and values outside the table are held at its ends. With five rounds,
// checkpoint 3 is at -100 and checkpoint 9 gives 200.
float RacingPanel::GetPositionY(int rounds, int checkpoint) {
    static const std::array<float, 6> five = {-700, -485, -280, -100, 60, 200};
    static const std::array<float, 7> six = {-700, -525, -350, -190, -50, 80, 200};
    const size_t i = static_cast<size_t>(std::max(checkpoint, 0));
    if (rounds <= 4) return Heights4()[std::min(i, Heights4().size() - 1)];
    if (rounds == 5) return five[std::min(i, five.size() - 1)];
    return six[std::min(i, six.size() - 1)];
}

// Both lanes draw towards the middle as they climb. On the left, y -700 gives x of about -291 and
// y 200 about -132; on the right, about 301 and 142.
Vec3 RacingPanel::GetPosition(int rounds, int checkpoint, bool left) {
    const float y = GetPositionY(rounds, checkpoint);
    const float x = left ? (y + 810) * kLean - 310 : -(y + 810) * kLean + 320;
    return {x, y, 0};
}

// x is worked out from the lowered y, so the car slides back along its lane instead of leaving it.
// At the start the left car stands at about (-299, -750).
Vec3 RacingPanel::GetCarPosition(int rounds, int checkpoint, bool left) {
    const float y = GetPositionY(rounds, checkpoint) - kCarDrop;
    const float x = left ? (y + 810) * kLean - 310 : -(y + 810) * kLean + 320;
    return {x, y, 0};
}

// Things shrink with distance: full size at the start, 0.85 halfway through four rounds, 0.7 at
// the end. The lower bound of 1 keeps zero rounds from dividing by zero.
float RacingPanel::Scale(int rounds, int checkpoint) {
    return 1 - 0.3f * static_cast<float>(checkpoint) / static_cast<float>(std::max(rounds, 1));
}

void RacingPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), kDescRow));
    // The two templates stay hidden; ChildAt copies them and turns the copies on.
    NodeLookup::Show(Item, false);
    NodeLookup::Show(ProgressItem, false);
}

void RacingPanel::Init(const std::any& data) {
    const bool* flag = std::any_cast<bool>(&data);
    const bool isComplete = flag && *flag;
    RacingData& race = RacingEvent::Data();
    const int rounds = RacingRules::GetRound(race.Level);
    const engine::Handle<RacingPanel> held = handle<RacingPanel>();
    // The callback holds a handle and not the panel itself, since the panel may be gone when it
    // runs.
    ShowAni([held] {
        if (RacingPanel* panel = held.get()) panel->CheckFinish();
    });
    // The road is shown as it was before the completed hand-in: with Index 3 and the flag set,
    // Level is 2 and the car then drives to 3. A race already at its last round is treated the
    // same, so its finish is still played.
    Level = isComplete || race.Index >= rounds ? race.Index - 1 : race.Index;
    // Index 0 with the flag set would give -1. Held at 0 it equals Index, so nothing is played.
    Level = std::clamp(Level, 0, rounds);
    if (RacingRules::Clock(race, RacingEvent::Now())) PlayerDataManager::Save();
    // The layout below reads Level and AiLevel, so both must be set before it.
    AiLevel = RacingRules::RivalProgress(race.Times, RacingEvent::Now());
    Markers(rounds);
    Bubbles(rounds);
    Podium(RacingRules::PlayerLeads(race, AiLevel));
    NodeLookup::Show(Reward, false);
    PlaceCars(rounds);
    StartCountDown();
    if (HeadIcon) {
        HeadIcon->SetSprite(RacingEvent::HeadSprite(RecordOf(Player().SettingData).HeadIndex));
        HeadIcon->SetNativeSize();
    }
    if (AiHeadIcon) {
        AiHeadIcon->SetSprite(RacingEvent::HeadSprite(race.Head));
        AiHeadIcon->SetNativeSize();
    }
    // ClosePanel clears this flag, so the guide no longer starts after that.
    if (race.IsGuide)
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGuidePanel(RacingEvent::kPanelGuideStep);
}

void RacingPanel::UpdateCall() {
    if (GameMgr::getInstance() && GameMgr::getInstance()->IsUpdateWholeTime) EventStripCard::WriteTime(TimeText, Id(Activity::Racing));
}

void RacingPanel::Markers(int rounds) const {
    for (int k = 1; k <= rounds; ++k) {
        Node* marker = ChildAt(ProgressContent, ProgressItem, k - 1);
        if (!marker) return;
        marker->SetActive(true);
        marker->SetLocalPosition({0, GetPositionY(rounds, k), 0});
        SetScale(marker, Scale(rounds, k));
        NodeLookup::WriteText(marker->Find("text"), std::to_string(k));
    }
    HideFrom(ProgressContent, rounds);
}

void RacingPanel::Bubbles(int rounds) {
    const RacingData& race = RacingEvent::Data();
    for (int k = 1; k <= rounds; ++k)
        for (const bool left : {true, false}) {
            Node* bubble = ChildAt(left ? LeftContent : RightContent, Item, k - 1);
            if (!bubble) return;
            // Bubbles already passed are hidden: at Level 2 the left lane shows the third onwards.
            // While Level lags Index, the bubble about to pop is therefore still there.
            bubble->SetActive(k - 1 >= (left ? Level : AiLevel));
            bubble->SetLocalPosition(GetPosition(rounds, k, left));
            SetScale(bubble, Scale(rounds, k));
            auto* picture = bubble->GetComponent<engine::Image>();
            // PopBubble leaves a bubble faded and enlarged, and the node is reused, so its alpha
            // is restored here and its size just above.
            if (picture) picture->SetColor({1, 1, 1, 1});
            Node* iconNode = bubble->Find("icon");
            auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
            if (icon) icon->SetColor({1, 1, 1, 1});
            const size_t item = static_cast<size_t>(k - 1);
            RacingEvent::SetItemIcon(icon, item < race.Items.size() ? race.Items[item] : 0);
            Bob(bubble);
        }
    HideFrom(LeftContent, rounds);
    HideFrom(RightContent, rounds);
}

// The podium turns round when the rival leads; its boxes turn back so they never read mirrored.
void RacingPanel::Podium(bool leads) const {
    if (!Base) return;
    const float sign = leads ? 1.0f : -1.0f;
    Vec3 scale = Base->localScale();
    // Taking the absolute value first makes the result depend on the leader alone, not on how the
    // podium was turned before.
    scale.x = sign * std::abs(scale.x);
    Base->SetLocalScale(scale);
    for (const auto& child : Base->children()) {
        Vec3 s = child->localScale();
        s.x = sign * std::abs(s.x);
        child->SetLocalScale(s);
    }
}

void RacingPanel::PlaceCars(int rounds) {
    for (const bool left : {true, false}) {
        Node* car = left ? Car1 : Car2;
        const int at = left ? Level : AiLevel;
        if (!car) continue;
        // Stops a drive still under way, which would pull the car from the place set next.
        engine::Tweens::Kill(car);
        car->SetLocalPosition(GetCarPosition(rounds, at, left));
        SetScale(car, Scale(rounds, at));
        PlayCar(car, "stand1");
        engine::Image* head = left ? HeadIcon : AiHeadIcon;
        // The heads shrink along with the cars but from their own base: 0.6 at the start, 0.42 at
        // the end.
        if (head) SetScale(head->node(), kHeadScale * Scale(rounds, at));
    }
}

void RacingPanel::CheckFinish() {
    // Level equal to Index means there is nothing new to play. Otherwise the top mask goes up, and
    // PopBubble's closing step takes it down.
    if (Level >= RacingEvent::Data().Index) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    StartAnimation();
}

void RacingPanel::StartAnimation() {
    const RacingData& race = RacingEvent::Data();
    const int rounds = RacingRules::GetRound(race.Level);
    if (!Car1) return;
    Car1->SetLocalPosition(GetCarPosition(rounds, Level, true));
    PlayCar(Car1, "stand2");
    const float to = Scale(rounds, race.Index);
    if (HeadIcon) engine::Tweens::Scale(HeadIcon->node(), kHeadScale * to, kMoveTime).SetEase(engine::Ease::Linear);
    // The shrinking starts at once and the move 0.1 s later, so the drive takes 0.6 s. What
    // follows hangs on the move, the later of the two to end.
    engine::Tweens::Scale(Car1, to, kMoveTime).SetEase(engine::Ease::Linear);
    const engine::Handle<RacingPanel> held = handle<RacingPanel>();
    engine::Tweens::LocalMove(Car1, GetCarPosition(rounds, race.Index, true), kMoveTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kMoveDelay)
        .OnComplete([held] {
            RacingPanel* panel = held.get();
            if (!panel) return;
            PlayCar(panel->Car1, "stand1");
            panel->FlyCoins();
            // Children count from 0, so Level is the index of the bubble just reached: a drive
            // from 2 to 3 pops the third.
            Node* reached = panel->LeftContent && panel->Level < static_cast<int>(panel->LeftContent->children().size())
                                ? panel->LeftContent->children()[static_cast<size_t>(panel->Level)].get()
                                : nullptr;
            panel->PopBubble(reached);
        });
}

void RacingPanel::PopBubble(Node* bubble) {
    const engine::Handle<RacingPanel> held = handle<RacingPanel>();
    // Ends the sequence whether or not there is a bubble to pop, so the round is still finished
    // and the mask still comes down.
    const auto after = [held] {
        RacingPanel* panel = held.get();
        if (!panel) return;
        const RacingData& race = RacingEvent::Data();
        if (race.Index >= RacingRules::GetRound(race.Level)) panel->FinishRound();
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
    };
    if (!bubble) {
        after();
        return;
    }
    // Bob loops without end and must stop before the bubble swells.
    engine::Tweens::Kill(bubble);
    const engine::NodeHandle popped = bubble->handle();
    if (auto* picture = bubble->GetComponent<engine::Image>()) engine::Tweens::Fade(picture, 0, kPopTime);
    if (Node* iconNode = bubble->Find("icon"))
        if (auto* icon = iconNode->GetComponent<engine::Image>()) engine::Tweens::Fade(icon, 0, kPopTime);
    engine::Tweens::Scale(bubble, bubble->localScale() * 2.0f, kPopTime).SetEase(engine::Ease::Linear).OnComplete([popped, after] {
        if (Node* n = popped.get()) n->SetActive(false);
        after();
    });
}

// Shows the coins the card already paid on their way.
void RacingPanel::FlyCoins() const {
    const RacingData& race = RacingEvent::Data();
    // Index counts the hand-ins made, so the item just given is at Index - 1, and at 0 there is
    // none.
    if (race.Index < 1 || race.Index > static_cast<int>(race.Items.size())) return;
    const int coins = RacingEvent::TaskCoin(race.Items[static_cast<size_t>(race.Index - 1)]);
    if (coins <= 0) return;
    const UtilTools& tools = UtilTools::getInstance();
    // With the Peak button showing, five badges fly to it in place of the gold. The return applies
    // even when the flights or the button cannot be found.
    if (RacingEvent::PeakShows()) {
        const CanvasMgr* mgr = canvasMgr();
        auto* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
        const Node* peak = PeakButton();
        if (flights && peak) flights->ActivityBezier({0, 0, 0}, mgr->PrefabSpacePosition(peak), kPeakIcons, "icon/badge_icon", nullptr);
        return;
    }
    CommodityItem gold;
    gold.Type = CommodityType::Gold;
    gold.Count = coins;
    tools.GetRewardAnimation({}, gold, 0);
}

void RacingPanel::FinishRound() {
    RacingData& race = RacingEvent::Data();
    // The ranking needs the rival of the race just run, and UpdateRacingData overwrites both
    // fields, so they are copied out first.
    const int head = race.Head;
    const std::string name = race.Name;
    const RacingRules::Finish finish = RacingRules::FinishRound(race, RacingEvent::Rows());
    UtilTools::getInstance().GetRewardList(finish.rewards);
    // Comes after FinishRound because it draws the next race from the record that call has left;
    // its save then stores both changes.
    RacingEvent::UpdateRacingData();
    // Called once the new race is in place, so the card it refreshes shows that one.
    ClosePanel();
    HideAni([this] {
        DisableInit();
        node()->SetActive(false);
    });
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowRacingRankingPanel(head, name);
}

void RacingPanel::OnClickedBoxBtn(int index) {
    SoundManager::getInstance()->PlaySound("ButtonClick");
    RewardInit(index);
}

void RacingPanel::OnClickedRewardBtn() {
    SoundManager::getInstance()->PlaySound("ButtonClick");
    HideRewardAnimation(true);
}

// Box 0 shows the winner's list and the other box the loser's, both from the current level's row.
// The bubble opens below the box and, left alone, folds itself.
void RacingPanel::RewardInit(int index) {
    const FeierPassItemConfigs* row = RacingRules::RewardRow(RacingEvent::Rows(), RacingEvent::Data().Level);
    Node* box = Base ? Base->Find(index == 0 ? "btn1" : "btn2") : nullptr;
    if (!Reward || !row || !box) return;
    const std::vector<CommodityItem>& list = index == 0 ? row->Vip : row->Normal;
    const int count = static_cast<int>(list.size());
    Reward->SetActive(true);
    // The world position puts the bubble on the box whatever their parents are; the drop of 130 is
    // then applied in local units.
    Reward->SetPosition(box->position());
    Reward->SetLocalPosition(Reward->localPosition() - Vec3{0, kBubbleBelow, 0});
    // A show or hide still running would fight over the scale, so it is stopped before the bubble
    // starts again from 0.
    engine::Tweens::Kill(Reward);
    SetScale(Reward, 0);
    const engine::Handle<RacingPanel> held = handle<RacingPanel>();
    engine::Tweens::Scale(Reward, 1.0f, kBubbleIn).SetEase(engine::Ease::OutBack).OnComplete([held] {
        if (RacingPanel* panel = held.get()) panel->HideRewardAnimation(false);
    });
    if (Node* bg = Reward->Find("bg")) bg->SetSize({static_cast<float>(count) * kRewardSlot + 20, 104});
    // Centres the row: one slot sits at 0, two at -40 and 40, three at -80, 0 and 80.
    const float first = count <= 1 ? 0.0f : count == 2 ? -40.0f : -80.0f;
    for (int i = 0; i < 3; ++i) {
        Node* slot = Reward->Find("item" + std::to_string(i + 1));
        if (!slot) continue;
        slot->SetActive(i < count);
        if (i >= count) continue;
        slot->SetLocalPosition({first + kRewardSlot * static_cast<float>(i), slot->localPosition().y, 0});
        Node* iconNode = slot->Find("icon");
        auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
        UtilTools::getInstance().SetSprite(icon, list[static_cast<size_t>(i)]);
        UtilTools::SetAdaptIconSize(icon, {kRewardSlot, kRewardSlot});
        Node* textNode = slot->Find("text");
        UtilTools::SetText(textNode ? textNode->GetComponent<engine::Text>() : nullptr, list[static_cast<size_t>(i)], "");
    }
}

// A tap folds the bubble after 0.3 s, while the call made at the end of its opening waits 3 s.
// Killing the running tween lets a tap replace that longer wait.
void RacingPanel::HideRewardAnimation(bool immediately) {
    if (!Reward) return;
    engine::Tweens::Kill(Reward);
    const engine::NodeHandle held = Reward->handle();
    engine::Tweens::Scale(Reward, 0.0f, kBubbleIn).SetEase(engine::Ease::InBack).SetDelay(immediately ? 0.3f : 3.0f).OnComplete([held] {
        if (Node* n = held.get()) n->SetActive(false);
    });
}

void RacingPanel::OnClickedCloseBtn() {
    ClosePanel();
    TickingPanel::OnClickedCloseBtn();
}

// Shared by the close button and FinishRound. In a guided race it also ends the guide and saves
// the cleared flag, so later closes return early.
void RacingPanel::ClosePanel() {
    StopCountDown();
    RacingEvent::RefreshTaskItem();
    RacingData& race = RacingEvent::Data();
    if (!race.IsGuide) return;
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    race.IsGuide = false;
    PlayerDataManager::Save();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    // The guide goes on at the board: directly when the board is on screen, otherwise by opening
    // it.
    if (board && mgr && mgr->IsCheckerboardPanelStatus()) {
        if (BoardGuide* guide = BoardGuide::Of(*board)) guide->RacingGuideInit();
    } else if (mgr) {
        mgr->ShowCheckerboardPanel(RacingEvent::kPanel);
    }
}

// Writes through a reference into the canvas's shared guide table before showing the step, so the
// row keeps these values afterwards. A step beyond the table shows nothing.
void RacingPanel::ShowGuide(int step, engine::Vec2 size, engine::Vec2 position, Node* lifted) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || mgr->GuideData.List.size() <= static_cast<size_t>(step)) return;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    row.Size = size;
    row.Position = position;
    if (lifted) {
        row.UpTransfrom = lifted->handle();
        row.FingerPosition = lifted->localPosition();
    }
    mgr->ShowGuidePanel(step, row);
}

void RacingPanel::TwoGuideInit() { ShowGuide(111, {750, 350}, {0, Car1 ? Car1->localPosition().y : 0}); }

void RacingPanel::ThreeGuideInit() {
    // Centres the frame on the first checkpoint, at -485 in a race of five rounds.
    ShowGuide(112, {750, 210}, {0, GetPositionY(RacingRules::GetRound(RacingEvent::Data().Level), 1)});
}

void RacingPanel::FourGuideInit() {
    // Opens the winner's bubble first, so the step has something to point at.
    RewardInit(0);
    ShowGuide(113, {300, 280}, {-110, 410});
}

void RacingPanel::FiveGuideInit() { ShowGuide(RacingEvent::kCloseGuideStep, {}, {}, CloseBtn); }

}  // namespace game
