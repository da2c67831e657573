/*
 * Runs the event's main panel, a scrolling list with one HalloweenItem card per level. AwakeInit
 * builds the cards once, and Init refreshes them at an opening, starts the countdown and hands
 * CheckReward to the opening animation. A paid level leads through the reward panel's callback to
 * the unlocking of a card. The guide leaves this panel for the park preview and comes back through
 * GuideThreeInit, with the saved IsGuide flag deciding whether it still runs.
 */
#include "events/halloween/HalloweenPanel.h"

#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/CollectionTrack.h"
#include "events/common/EventStripCard.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/halloween/HalloweenItem.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenRules.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/EventPanelHooks.h"
#include "ui/GuidePanel.h"

namespace game {
namespace {

constexpr int kRewardTitleRow = 18;
constexpr const char* kClock = "<sprite=0> ";

int LevelCount(const HalloweenRow& row) { return static_cast<int>(CollectionTrack::Of(row.type).List.size()); }

}  // namespace

// bg/Btn and bg/PreviewBtn are bound both as buttons and as nodes, because the guide steps need
// the nodes to point at.
const PartTable<HalloweenPanel>& HalloweenPanel::Parts() {
    using P = HalloweenPanel;
    static const PartTable<P> table("HalloweenPanel", {
        ComponentPart("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart("bg/Count/CountText", &P::CountText, PartKind::Text),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/View/Content/Item", &P::Item),
        NodePart("bg/Btn", &P::Btn),
        ComponentPart("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
        NodePart("bg/PreviewBtn", &P::PreviewBtn),
        NodePart("bg/PickBtn", &P::PickBtn),
        ComponentPart("bg/PickBtn/PickText", &P::PickText, PartKind::Text),
        ButtonPart("bg/Btn", &P::OnClickedStartBtn),
        ButtonPart("bg/PreviewBtn", &P::OnClickedPreviewBtn),
        ButtonPart("bg/PickBtn", &P::OnClickedPackBtn),
        ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

// The copies are made before the template lays out its own cells, so each starts from it.
void HalloweenPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(row_->titleRow));
        NodeLookup::Write(BtnText, mgr->LanguageText(kStartRow));
    }
    if (!Content || !Item) return;
    const int n = LevelCount(*row_);
    // Starts at 1 because the template stays in the list as card 0.
    for (int i = 1; i < n; ++i) {
        engine::Node* copy = engine::Node::Instantiate(*Item, Content);
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({0, 0, 0});
    }
    for (int i = 1; i < n; ++i)
        if (HalloweenItem* card = Card(i)) card->AwakeInit(i);
    if (HalloweenItem* first = Card(0)) first->AwakeInit(0);
}

// Child order is level order. Null past the end is also what stops the loop in Init.
HalloweenItem* HalloweenPanel::Card(int index) const {
    if (!Content || index < 0 || index >= Content->childCount()) return nullptr;
    engine::Node* card = Content->GetChild(index);
    return card ? card->GetComponent<HalloweenItem>() : nullptr;
}

void HalloweenPanel::Init(const std::any&) {
    UpdateCall();
    StartCountDown();
    const engine::Handle<HalloweenPanel> self = handle<HalloweenPanel>();
    // The reward waits for the animation's callback, which holds a handle in case the panel is
    // gone by then.
    ShowAni([self] {
        if (HalloweenPanel* panel = self.get()) panel->CheckReward();
    });
    for (int i = 0; Card(i); ++i) Card(i)->Init();
    CountInit();
    GuideInit();
}

void HalloweenPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && !director->IsUpdateWholeTime) return;
    EventStripCard::WriteTime(TimeText, row_->activity);
    // Seconds left for the pick offer: a PickTime of 1000 at time 940 leaves 60. At zero or below
    // the button is hidden, and PickText with it, as it sits under the button.
    const int left = row_->Data().PickTime - static_cast<int>(NetworkMgr::GetTime());
    NodeLookup::Write(PickText, kClock + UtilTools::TimeCountDown(left));
    NodeLookup::Show(PickBtn, left > 0);
}

void HalloweenPanel::CountInit() { NodeLookup::Write(CountText, row_->Data().Count); }

// One level a opening: the next complete one is paid when the panel opens again.
void HalloweenPanel::CheckReward() {
    const HalloweenConfigs& track = CollectionTrack::Of(row_->type);
    HalloweenData& data = row_->Data();
    // Level counts from 0, so with five levels a value of 5 means there is none left to pay.
    if (data.Level >= static_cast<int>(track.List.size())) return;
    if (const std::vector<CommodityItem>* rewards = HalloweenRules::TakeLevel(track, data)) {
        // Credited and saved before the reward panel opens, so quitting while it shows cannot lose
        // the payment.
        UtilTools::getInstance().GetRewardList(*rewards);
        PlayerDataManager::Save();
        const engine::Handle<HalloweenPanel> self = handle<HalloweenPanel>();
        if (CanvasMgr* mgr = canvasMgr())
            mgr->ShowGetPiecePanel(*rewards, [self] {
                // The lock falls only after the reward panel calls back, not while it covers the
                // cards.
                if (HalloweenPanel* panel = self.get()) panel->LockAnimation();
            }, kRewardTitleRow);
        CountInit();
    }
    // Runs whether or not a level was paid, so the list is placed by the current level.
    SetContentPosition();
}

void HalloweenPanel::SetContentPosition() {
    if (!Content) return;
    const float y = HalloweenRules::ContentY(Content->size().y, row_->Data().Level);
    Content->SetAnchoredPosition({Content->anchoredPosition().x, y});
}

// The mask goes up first, and each way out has to lift it: here when there is no card to unlock,
// as after the last level, otherwise at the end of the card's own animation.
void HalloweenPanel::LockAnimation() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    HalloweenItem* card = Card(row_->Data().Level);
    if (row_->Data().Level >= LevelCount(*row_) || !card) {
        if (mgr) mgr->HideTopMask();
        return;
    }
    card->LockAnimation(0);
}

void HalloweenPanel::ShowGuideAt(int step, engine::Node* target) {
    CanvasMgr* mgr = canvasMgr();
    // A negative step turns into a huge index in the cast and is turned away by the same size
    // check.
    if (!mgr || !target || mgr->GuideData.List.size() <= static_cast<size_t>(step)) return;
    // Taken by reference, so what PointAt sets stays in the manager's list.
    GuideItemConfigs& guide = mgr->GuideData.List[static_cast<size_t>(step)];
    guide.PointAt(*target, *node());
    mgr->ShowGuidePanel(step, guide);
}

// IsGuide is cleared only in GuideThreeInit within this class, so a guide broken off earlier
// starts again at the next opening.
void HalloweenPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr && row_->Data().IsGuide) mgr->ShowGuidePanel(row_->panelGuide);
}

// Reached by name, through the panel operation that HalloweenModule::Connect registers for the
// guide's click.
void HalloweenPanel::GuideTwoInit() { ShowGuideAt(kPreviewGuide, PreviewBtn); }

// Called when the preview reports back. Outside the guide it returns at once, so an ordinary
// preview does not bring the panel back.
void HalloweenPanel::GuideThreeInit() {
    HalloweenData& data = row_->Data();
    CanvasMgr* mgr = canvasMgr();
    if (!data.IsGuide || !mgr) return;
    // Cleared before the panel is shown again; otherwise GuideInit would open the first step over
    // the start step.
    data.IsGuide = false;
    HalloweenEvent::ShowPanel(*mgr, *row_);
    ShowGuideAt(kStartGuide, Btn);
}

void HalloweenPanel::OnClickedPreviewBtn() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    const auto& preview = EventPanelHooks::Installed().showPreviewPark;
    if (!preview) return;
    const engine::Handle<HalloweenPanel> self = handle<HalloweenPanel>();
    preview(*mgr, row_->type, [self] {
        if (HalloweenPanel* panel = self.get()) panel->GuideThreeInit();
    });
}

void HalloweenPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    // Read before closing, so that the close cannot affect the answer. Without the board the
    // button opens it; with the board already up it goes on to the board's item guide.
    const bool boardShows = mgr->IsCheckerboardPanelStatus();
    OnClickedCloseBtn();
    if (!boardShows) return mgr->ShowCheckerboardPanel(row_->Panel());
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    if (BoardGuide* guide = board ? BoardGuide::Of(*board) : nullptr) {
        if (row_->type == 0) guide->HalloweenItemGuideInit();
        else guide->ThanksGivingItemGuideInit();
    }
}

void HalloweenPanel::OnClickedPackBtn() {
    // The name is built from the row's, so a row named Halloween opens HalloweenPickPanel.
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel(row_->name + "PickPanel");
}

void HalloweenPanel::OnClickedCloseBtn() {
    // The strip card is refreshed and the countdown stopped before the base class closes the
    // panel.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void HalloweenPanel::ClosePanel() {
    HalloweenEvent::RefreshCard(*row_);
    StopCountDown();
}

}  // namespace game
