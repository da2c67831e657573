/*
 * Runs the Sand race's panel: it binds the scene's nodes once, then redraws the target, the lanes
 * and the first tutorial step at each Init. RefreshData turns the player's record and the rivals
 * into one entry per lane and hands each to its SandItem, which may start a climb or finish the
 * race. The later tutorial steps edit their own row of the shared GuideData before showing it. The
 * start button leaves through OnClickedCloseBtn as the close button does, so the countdown, the
 * guide and the queued pop-up are cleared either way.
 */
#include "events/races/SandPanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/SandData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/common/RewardBubble.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/SandItem.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr float kBubbleY = 160;
constexpr float kBubbleSide = 150;
constexpr float kTrackGuideHeight = 750;
constexpr float kTrackGuideY = -225;
constexpr float kPrizeGuideHeight = 210;
constexpr float kPrizeGuideY = 200;

// Each value is an index into GuideData.List, so step 119 needs a list of at least 120 rows.
enum GuideStep { kWelcome = 119, kRivals = 120, kTrack = 121, kPrize = 122, kGo = 123 };

SandData& Data() { return RecordOf(Player().SandData); }

}  // namespace

const PartTable<SandPanel>& SandPanel::Parts() {
    using P = SandPanel;
    using engine::Text;
    std::vector<Part<P>> parts = {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
        ComponentPart<Text>("bg/CountText", &P::CountText, PartKind::Text),
        ComponentPart<Text>("bg/Begin/StartText", &P::StartText, PartKind::Text),
        NodePart("bg/Reward", &P::Reward),
        NodePart("bg/Begin", &P::Begin),
        NodePart("bg/Btn", &P::Btn),
        ButtonPart("bg/Btn", &P::OnClickedStartBtn),
        ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn),
    };
    // The place number is captured by value, so each button keeps its own. The returned bool tells
    // whether the node was there.
    for (int i = 0; i < kPlaces; ++i)
        parts.push_back({"bg/RewardBtn" + std::to_string(i), PartKind::Button, [i](P& p, engine::Node* n) {
                             if (n) ListenTo(*n, [&p, i] { p.OnClickedRewardBtn(i); });
                             return n != nullptr;
                         }});
    // A lane whose node or SandItem is missing leaves null in its slot, which is why the loops
    // over UserList test each pointer.
    for (int i = 0; i < RaceRules::kLanes; ++i)
        parts.push_back({"bg/Track/UserList" + std::to_string(i), PartKind::Node, [i](P& p, engine::Node* n) {
                             p.UserList[static_cast<size_t>(i)] = n ? n->GetComponent<SandItem>() : nullptr;
                             return p.UserList[static_cast<size_t>(i)] != nullptr;
                         }});
    static const PartTable<P> table(kName, std::move(parts));
    return table;
}

void SandPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, kDescRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
    // Lanes work out their x from Index, so it is set here, before RefreshData first places them.
    for (size_t i = 0; i < UserList.size(); ++i)
        if (UserList[i]) UserList[i]->Index = static_cast<int>(i);
}

void SandPanel::Init(const std::any&) {
    if (Reward) {
        engine::Tweens::Kill(Reward);
        Reward->SetActive(false);
    }
    NodeLookup::Show(Begin, false);
    ShowAni();
    CountInit();
    RefreshData();
    GuideInit();
    StartCountDown();
}

void SandPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, RaceRows::Sand().activity); }

void SandPanel::CountInit() {
    const std::string count = "<sprite=0>" + std::to_string(RaceEvent::Target(RaceRows::Sand()));
    NodeLookup::Write(CountText, count);
    std::string start = PanelParts::Text(canvasMgr(), kStartRow);
    // The marker is three characters long and only its first occurrence is replaced; a text
    // without it is written as it stands.
    if (const auto at = start.find("|A|"); at != std::string::npos) start.replace(at, 3, count);
    NodeLookup::Write(StartText, start);
}

void SandPanel::RefreshData() {
    SandData& data = Data();
    const SailboatItemInfo me = RaceRules::PlayerEntry(RaceRecord::Of(data), RaceEvent::PlayerId());
    // The player's entry goes in first, then the rivals. These are pointers to me and into
    // data.Data, so that list must not change before Place has read them.
    std::vector<const SailboatItemInfo*> entries{&me};
    for (const SailboatItemInfo& rival : data.Data) entries.push_back(&rival);
    const RaceRules::Lanes lanes = RaceRules::Place(RaceRows::Sand(), entries);
    // Read once before the loop, so every lane is scaled to the same target even if the player's
    // lane finishes the race during its Init.
    const int target = RaceEvent::Target(RaceRows::Sand());
    for (size_t i = 0; i < UserList.size(); ++i)
        if (UserList[i]) UserList[i]->Init(lanes[i], target);
}

void SandPanel::ShowGuide(int step) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr && step >= 0 && step < static_cast<int>(mgr->GuideData.List.size()))
        mgr->ShowGuidePanel(step, mgr->GuideData.List[static_cast<size_t>(step)]);
}

void SandPanel::GuideInit() {
    SandData& data = Data();
    // IsGuide means the tutorial is still owed. It is cleared before the first step shows, so a
    // second opening does not start it over.
    if (!data.IsGuide) return;
    data.IsGuide = false;
    ShowGuide(kWelcome);
}

void SandPanel::TwoGuideInit() { ShowGuide(kRivals); }

void SandPanel::ThreeGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr && static_cast<size_t>(kTrack) < mgr->GuideData.List.size()) {
        // The row is edited in place because ShowGuide passes this same row on. Its width follows
        // the canvas, so it is set at the time of showing.
        GuideItemConfigs& row = mgr->GuideData.List[kTrack];
        row.Size = {mgr->GetCanvasSize().x, kTrackGuideHeight};
        row.Position = {0, kTrackGuideY};
    }
    ShowGuide(kTrack);
}

void SandPanel::FourGuideInit() {
    RewardInit(0);
    CanvasMgr* mgr = canvasMgr();
    if (mgr && static_cast<size_t>(kPrize) < mgr->GuideData.List.size()) {
        GuideItemConfigs& row = mgr->GuideData.List[kPrize];
        row.Size = {mgr->GetCanvasSize().x, kPrizeGuideHeight};
        row.Position = {0, kPrizeGuideY};
    }
    ShowGuide(kPrize);
}

void SandPanel::FiveGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr && Btn && static_cast<size_t>(kGo) < mgr->GuideData.List.size()) {
        GuideItemConfigs& row = mgr->GuideData.List[kGo];
        row.UpTransfrom = Btn->handle();
        row.FingerPosition = Btn->localPosition();
    }
    ShowGuide(kGo);
}

void SandPanel::RewardInit(int index) {
    const SailboatItemConfigs* race = RaceRules::Current(RaceEvent::Races(RaceRows::Sand()), Data().Level);
    if (!Reward || !race) return;
    const std::vector<CommodityItem>* list = RaceRules::PlaceReward(*race, std::clamp(index, 0, kPlaces - 1));
    // At most three items are shown: a list of five is cut to its first three, and a list of two
    // is copied whole.
    std::vector<CommodityItem> shown(list->begin(), list->begin() + std::min<std::ptrdiff_t>(3, static_cast<std::ptrdiff_t>(list->size())));
    RewardBubble::Fill(*Reward, shown);
    // Place 0 sits in the middle, place 1 at -150 and place 2 at 150.
    const float x = index == 0 ? 0 : index == 1 ? -kBubbleSide : kBubbleSide;
    Reward->SetLocalPosition({x, kBubbleY, 0});
    RewardBubble::Pop(Reward);
}

void SandPanel::OnClickedRewardBtn(int index) { RewardInit(index); }

void SandPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->CloseGuidePanel();
        if (!mgr->IsCheckerboardPanelStatus()) mgr->ShowCheckerboardPanel(kName);
    }
    OnClickedCloseBtn();
}

// SandItem also calls this when the race is over. The base close comes last, after the countdown,
// the guide and the queued pop-up have been dealt with.
void SandPanel::OnClickedCloseBtn() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        mgr->RemoveBulletBox(kName);
    }
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
