/*
 * Runs the Sailboat race's panel: texts, countdown, five lanes, the reward bubble and the
 * tutorial. Init sets up the common look and, for a guided opening, empties the lanes and starts
 * the tutorial; for a ranked one, DataInit fills the lanes separately. IsStart decides whether the
 * start button moves the tutorial on or leaves for the board, and GuideIndex remembers the
 * tutorial's place between calls. The player's lane reports back through its Script pointer, which
 * AwakeInit sets.
 */
#include "events/races/SailboatPanel.h"

#include <algorithm>
#include <string>

#include "board/RoleFigure.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/CharacterType.h"
#include "core/data/SailboatData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/common/RewardBubble.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/SailboatItem.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/IconBox.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr float kBubbleAbove = 127;
constexpr float kArrowY = -55;
constexpr float kArrowStep = 40;
constexpr float kGuideSide = 142;
constexpr engine::Vec2 kTrackGuideSize{0, 754};  // the width follows the canvas
constexpr engine::Vec2 kTrackGuidePosition{-71, -175};
constexpr float kBubbleGuideHeight = 300;
constexpr float kBubbleGuideDrop = 40;
constexpr float kBubbleGuideWiden = 100;

// These values index the manager's GuideData list directly, and RacesModule keys its click rows by
// the same numbers, so the two must change together.
enum GuideStep { kWelcome = 25, kStart = 26, kTrack = 27, kLanes = 28, kPrize = 29, kGo = 30, kSecond = 31 };

SailboatData& Data() { return RecordOf(Player().SailboatData); }

// The result may be null, and callers check it before reading rewards.
const SailboatItemConfigs* CurrentRace() {
    return RaceRules::Current(RaceEvent::Races(RaceRows::Sailboat()), Data().Level);
}

}  // namespace

const PartTable<SailboatPanel>& SailboatPanel::Parts() {
    using P = SailboatPanel;
    using engine::Text;
    std::vector<Part<P>> parts = {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<Text>("bg/TargetText", &P::TargetText, PartKind::Text),
        ComponentPart<Text>("bg/Begin/StartDescText", &P::StartDescText, PartKind::Text),
        ComponentPart<Text>("bg/StartBtn/BtnText", &P::BtnText, PartKind::Text),
        NodePart("bg/Begin", &P::Begin),
        NodePart("bg/Reward", &P::RewardTransfrom),
        NodePart("bg/Reward/bg", &P::RewardPhoto),
        NodePart("bg/Reward/arrow", &P::RewardArrow),
        NodePart("bg/StartBtn", &P::StartBtn),
        NodePart("bg/ProgressIcon", &P::ProgressIcon),
        NodePart("bg/Role", &P::RoleNode),
        ButtonPart("bg/StartBtn", &P::OnClickedStartBtn),
        ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn),
        ButtonPart("bg/Reward", &P::OnClickedCloseRewardBtn),
    };
    // Each place button needs its index twice, to store its node in RankList and to tell the click
    // handler which place was tapped, so it gets a binder of its own.
    for (int i = 0; i < kPlaces; ++i) {
        const std::string path = "bg/RankList" + std::to_string(i);
        parts.push_back({path, PartKind::Button, [i](P& p, engine::Node* n) {
                             p.RankList[static_cast<size_t>(i)] = n;
                             if (n) ListenTo(*n, [&p, i] { p.OnClickedRewardBtn(i); });
                             return n != nullptr;
                         }});
    }
    for (int i = 0; i < RaceRules::kLanes; ++i)
        parts.push_back({"bg/Track/UserList" + std::to_string(i), PartKind::Node, [i](P& p, engine::Node* n) {
                             // The part counts as found only when the node also carries a
                             // SailboatItem; a bare node leaves the lane null, which later loops
                             // skip.
                             p.UserList[static_cast<size_t>(i)] = n ? n->GetComponent<SailboatItem>() : nullptr;
                             return p.UserList[static_cast<size_t>(i)] != nullptr;
                         }});
    // The static table gives the returned reference a lasting target. It holds no panel state,
    // because each binder receives its panel as an argument.
    static const PartTable<P> table(kName, std::move(parts));
    return table;
}

void SailboatPanel::AwakeInit() {
    // Binding comes first, since it fills the text and lane pointers used below.
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
    for (SailboatItem* lane : UserList)
        if (lane) lane->Script = this;
}

void SailboatPanel::Init(const std::any& data) {
    // An argument that is not a bool gives null here and counts as a ranked opening.
    const bool* isStart = std::any_cast<bool>(&data);
    // A fresh opening shows the rewards of the record's current level again, after a finish had
    // switched the buttons one level back.
    IsRefreshReward = true;
    IsStart = isStart && *isStart;
    if (RewardTransfrom) {
        // A bubble left from the previous opening may still be animating, so its tween is stopped
        // before it is hidden.
        engine::Tweens::Kill(RewardTransfrom);
        RewardTransfrom->SetActive(false);
    }
    StartCountDown();
    Role = RoleFigure::Picture(RoleNode, CharacterType::Jacob);
    ShowAni();
    TextInit();
    NodeLookup::Show(Begin, false);
    if (IsStart) {
        for (SailboatItem* lane : UserList)
            if (lane) lane->GuideInit();
        GuideInit();
    }
    const Interface* hud = Interface::getInstance();
    const bool peak = hud && hud->PeakBtn && hud->PeakBtn->activeInHierarchy();
    IconBox::CoinOrBadge(ProgressIcon, peak);
}

// The race opens at once, without the common pop.
void SailboatPanel::ShowAni(std::function<void()> call) {
    if (call) call();
}

void SailboatPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, RaceRows::Sailboat().activity); }

void SailboatPanel::TextInit() {
    const std::string target = std::to_string(RaceEvent::Target(RaceRows::Sailboat()));
    std::string desc = PanelParts::Text(canvasMgr(), kDescRow);
    // The marker is three characters long and its first occurrence becomes the target: with a
    // target of 50, |A| turns into 50. A text without the marker stays as it is.
    if (const auto at = desc.find("|A|"); at != std::string::npos) desc.replace(at, 3, target);
    NodeLookup::Write(DescText, desc);
    NodeLookup::Write(TargetText, target);
    NodeLookup::Write(StartDescText, desc);
}

void SailboatPanel::DataInit(const RaceRules::Lanes& lanes) {
    const int target = RaceEvent::Target(RaceRows::Sailboat());
    for (size_t i = 0; i < UserList.size(); ++i)
        if (UserList[i]) UserList[i]->Init(lanes[i], target);
}

// Points a guide row at the panel's real layout before showing it. The row is a reference into the
// manager's list, so the changes stay there. A step outside the list shows nothing.
void SailboatPanel::ShowGuide(int step, bool raiseStart, bool sized) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || step < 0 || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    if (raiseStart && StartBtn) {
        row.FingerPosition = StartBtn->localPosition();
        row.UpTransfrom = StartBtn->handle();
    }
    if (sized && RewardPhoto && RewardTransfrom) {
        // The highlight follows the bubble: a photo 200 wide gives a width of 300, and the frame
        // sits 40 below the bubble's position. Reward must therefore have placed the bubble first.
        row.Size = {RewardPhoto->rect().width + kBubbleGuideWiden, kBubbleGuideHeight};
        const engine::Vec3 at = RewardTransfrom->localPosition();
        row.Position = {at.x, at.y - kBubbleGuideDrop};
    }
    mgr->ShowGuidePanel(step, row);
}

void SailboatPanel::GuideInit() {
    const SailboatData& data = Data();
    const SailboatItemConfigs* race = CurrentRace();
    CanvasMgr* mgr = canvasMgr();
    // Level 2 has a single opening step: the first place's reward over empty lanes. IsStart is
    // dropped, so a tap on the start button goes to the board.
    if (data.Level == 2) {
        if (race) Reward(0, race->One, false);
        IsStart = false;
        for (SailboatItem* lane : UserList)
            if (lane) lane->GuideInit();
        return ShowGuide(kSecond, false, true);
    }
    if (data.Level != 1 || !mgr) return;
    // Each call shows one step and moves the index on: the first shows step 25 and leaves 1, the
    // sixth shows step 30. Later calls show nothing.
    switch (GuideIndex++) {
        case 0: return ShowGuide(kWelcome, false, false);
        case 1: return ShowGuide(kStart, true, false);
        case 2: return ShowGuide(kTrack, false, false);
        case 3: {
            if (static_cast<size_t>(kLanes) < mgr->GuideData.List.size()) {
                GuideItemConfigs& row = mgr->GuideData.List[kLanes];
                // The width depends on the canvas, so it is set at run time: a canvas 1080 wide
                // gives 938. ShowGuide is then called without sizing, which leaves these values in
                // place.
                row.Size = {mgr->GetCanvasSize().x - kGuideSide, kTrackGuideSize.y};
                row.Position = kTrackGuidePosition;
            }
            return ShowGuide(kLanes, false, false);
        }
        case 4:
            if (race) Reward(0, race->One, false);
            return ShowGuide(kPrize, false, true);
        case 5:
            // Cleared before the last step, so the raised start button now leaves for the board
            // instead of asking for another step.
            IsStart = false;
            return ShowGuide(kGo, true, false);
        default: return;
    }
}

void SailboatPanel::ShowSecondGuideInit() { ShowGuide(kGo, true, false); }

void SailboatPanel::Reward(int place, const std::vector<CommodityItem>& list, bool disappear) {
    if (!RewardTransfrom) return;
    RewardBubble::Fill(*RewardTransfrom, list);
    // A bubble opened by a tap pops up through RewardBubble; the tutorial's is shown at full size
    // at once, with any running tween stopped so it cannot shrink or hide it.
    if (disappear) RewardBubble::Pop(RewardTransfrom);
    else {
        engine::Tweens::Kill(RewardTransfrom);
        RewardTransfrom->SetActive(true);
        RewardTransfrom->SetLocalScale({1, 1, 1});
    }
    // The arrow moves 40 for each reward after the first, so three rewards give 80. The bubble is
    // shifted left by the same amount below, which keeps the arrow over the place's marker.
    // Casting before subtracting makes an empty list give -40 instead of a huge unsigned value.
    const float arrowX = static_cast<float>(static_cast<int>(list.size()) - 1) * kArrowStep;
    if (RewardArrow) RewardArrow->SetLocalPosition({arrowX, kArrowY, 0});
    if (const engine::Node* marker = RankList[static_cast<size_t>(std::clamp(place, 0, kPlaces - 1))]) {
        const engine::Vec3 at = marker->localPosition();
        RewardTransfrom->SetLocalPosition({at.x - arrowX, at.y + kBubbleAbove, 0});
    }
}

void SailboatPanel::OnClickedRewardBtn(int index) {
    const auto& races = RaceEvent::Races(RaceRows::Sailboat());
    // After the player's finish the lookup goes one level back: with the record at level 4 it
    // reads race 3. Without a matching race the tap does nothing.
    const int level = Data().Level - (IsRefreshReward ? 0 : 1);
    const SailboatItemConfigs* race = RaceRules::Current(races, level);
    if (!race) return;
    const std::vector<CommodityItem>* list = RaceRules::PlaceReward(*race, std::clamp(index, 0, kPlaces - 1));
    if (list) Reward(index, *list, true);
}

void SailboatPanel::OnClickedCloseRewardBtn() { RewardBubble::Hide(RewardTransfrom, 0); }

void SailboatPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    // During the tutorial the button keeps the panel open and asks for the next step.
    if (IsStart) {
        RaceEvent::ShowSailboatPanel(*mgr, true);
        GuideInit();
        return;
    }
    // The board is opened only when it is not already showing; the panel closes either way.
    if (!mgr->IsCheckerboardPanelStatus()) mgr->ShowCheckerboardPanel("");
    Close();
}

void SailboatPanel::OnClickedCloseBtn() { Close(); }

void SailboatPanel::Close() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    // The countdown, the node and the panel's queue entry are dealt with in the hide callback, so
    // the panel stays active until HideAni calls back.
    HideAni([this] {
        StopCountDown();
        DisableInit();
        node()->SetActive(false);
        if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    });
}

}  // namespace game
