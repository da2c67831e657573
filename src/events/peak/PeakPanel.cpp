/*
 * Shows the ranking in two steps: Init starts the clock, the store button and the tutorial, and
 * DataInit later lays out the server's rows. The first three entries go to fixed places, the rest
 * to a sliding list of PeakItem rows, and the player's own row is filled from the device's record.
 * Leaving goes through OnClickedCloseBtn, which the start button uses too, so the clock and the
 * list are stopped either way.
 */
#include "events/peak/PeakPanel.h"

#include <algorithm>
#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PeakData.h"
#include "core/data/UserOperateData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/PeakConfigs.h"
#include "events/peak/PeakEvent.h"
#include "events/peak/PeakItem.h"
#include "events/peak/PeakPerson.h"
#include "events/peak/PeakRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/InfiniteSlidingView.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

// Sizes the reward pictures are fitted to: larger for the first place than for the second and
// third, smallest in the player's own row.
constexpr float kPodiumFirst = 84;
constexpr float kPodiumOther = 75;
constexpr float kOwnFit = 64;
constexpr int kPodiumSlots = 3;
constexpr const char* kListPath = "bg/View/Content";

// Passes null through at each step, so callers can hand in an unbound node and need no test of
// their own.
engine::Text* TextUnder(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ImageUnder(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

const PartTable<PeakPanel>& PeakPanel::Parts() {
    using P = PeakPanel;
    using engine::Text;
    // Built on the first call and shared by all panels. "bg/store" is listed twice, once as the
    // node that slides and once as a button.
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/store/StoreText", &P::StoreText, PartKind::Text), NodePart("bg/Item", &P::Item),
         NodePart("bg/One", &P::One), NodePart("bg/Two", &P::Two), NodePart("bg/Three", &P::Three), NodePart("bg/View", &P::View),
         NodePart("bg/store", &P::StoreBtn), PathPart<P>(kListPath), PathPart<P>("bg/View/Content/Row"),
         ButtonPart("bg/store", &P::OnClickedStoreBtn), ButtonPart("bg/btn", &P::OnClickedStartBtn),
         ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PeakPanel::AwakeInit() {
    // Comes first, since the lines below use the members it fills.
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kStartRow));
    NodeLookup::Write(StoreText, PanelParts::Text(mgr, kStoreRow));
    engine::Node* list = node()->Find(kListPath);
    engine::Node* row = list ? list->Find("Row") : nullptr;
    // Without the list or its template row Content stays null; the podium and the own row still
    // work, and later uses of Content test for it.
    if (!View || !list || !row) return;
    auto* scroll = View->GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = View->AddComponent<engine::ScrollRect>();
    scroll->SetContent(list);
    scroll->SetHorizontal(false);
    // The template gets its PeakItem before it is hidden and handed to the sliding view as the
    // pattern for its rows.
    row->AddComponent<PeakItem>();
    row->SetActive(false);
    Content = list->AddComponent<InfiniteSlidingView>();
    Content->Item = row->handle();
}

// The argument goes unused, as the rows arrive separately through DataInit. The store button is
// put in its place before GuideInit, which may raise it above the overlay.
void PeakPanel::Init(const std::any&) {
    StartCountDown();
    ShowAni();
    StroeInit();
    GuideInit();
}

void PeakPanel::UpdateCall() {
    if (!GameMgr::getInstance()->IsUpdateWholeTime) return;
    // Copies the top bar's text instead of counting again, so the two clocks agree.
    const Interface* hud = Interface::getInstance();
    const std::string left = hud && hud->PeakTimeText ? hud->PeakTimeText->text() : std::string();
    // The button counts only while the race runs; a clock with no time beside it says nothing.
    NodeLookup::Write(TimeText, left.empty() ? left : "<sprite=0> " + left);
}

void PeakPanel::DataInit(const std::vector<WorldRankUser>& list) {
    Place(One, 0, list);
    Place(Two, 1, list);
    Place(Three, 2, list);
    ItemInit();
    // Three entries fill the podium and hide the list; a fourth shows it with one row.
    const bool more = static_cast<int>(list.size()) > PeakRules::kPodium;
    NodeLookup::Show(View, more);
    if (!more || !Content) return;
    std::vector<WorldRankUser> rest(list.begin() + PeakRules::kPodium, list.end());
    // The size is read before rest is moved away in the next line. With 5 entries rest holds 2,
    // and longer lists are capped at kMaxRows.
    Content->SetCount(std::min(static_cast<int>(rest.size()), PeakRules::kMaxRows));
    Content->DataInit(std::move(rest));
    // Puts the list back at its top, also when new rows come into an open panel.
    Content->node()->SetLocalPosition({0, 0, 0});
    Content->SetUpdate(true);
}

// Place k shows entry k with the rewards of band row k, whatever its ranks.
void PeakPanel::Place(engine::Node* place, int k, const std::vector<WorldRankUser>& list) const {
    // With two entries the third place is hidden and left unfilled.
    const bool shown = k < static_cast<int>(list.size());
    NodeLookup::Show(place, shown);
    if (!shown || !place) return;
    const PeakPerson person = PeakPerson::Of(list[static_cast<size_t>(k)]);
    NodeLookup::Write(TextUnder(place, "count"), person.points);
    NodeLookup::Write(TextUnder(place, "name"), person.name);
    person.ShowPictures(ImageUnder(place, "head/icon"), ImageUnder(place, "head/frame"));
    const auto& bands = PeakEvent::Bands().List;
    // Null when the configuration has fewer bands than places; ShowBandRewards then hides every
    // slot.
    const PeakItemConfigs* band = k < static_cast<int>(bands.size()) ? &bands[static_cast<size_t>(k)] : nullptr;
    engine::Node* slots[kPodiumSlots] = {place->Find("icon1"), place->Find("icon2"), place->Find("icon3")};
    ShowBandRewards(band, slots, kPodiumSlots, k == 0 ? kPodiumFirst : kPodiumOther);
}

void PeakPanel::ItemInit() {
    const PeakData& data = PeakEvent::Data();
    const PeakPerson self = PeakPerson::Self();
    // The rank is the stored one, so the own row is complete even when the list is empty.
    NodeLookup::Write(TextUnder(Item, "rank"), data.Ranking);
    NodeLookup::Write(TextUnder(Item, "count"), self.points);
    NodeLookup::Write(TextUnder(Item, "name"), self.name);
    self.ShowPictures(ImageUnder(Item, "head/avater"), ImageUnder(Item, "head/frame"));
    engine::Node* slots[kPodiumSlots] = {};
    // Without Item the slots stay null, and ShowBandRewards skips null slots.
    for (int k = 0; k < kPodiumSlots && Item; ++k) slots[k] = Item->Find("icon" + std::to_string(k + 1));
    ShowBandRewards(PeakEvent::Bands().Band(data.Ranking), slots, kPodiumSlots, kOwnFit);
}

// Turns a distance from the canvas's top left corner into a position around its centre. On 1080 by
// 1920, kStoreRest gives x 79 - 540 = -461 and y 960 - 90 = 870; kStoreOpen gives y 810, a slide
// of 60 down.
engine::Vec3 PeakPanel::StorePoint(float down) const {
    const CanvasMgr* mgr = canvasMgr();
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920};
    return {kStoreX - size.x / 2, size.y / 2 - down, 0};
}

void PeakPanel::StroeInit() {
    if (!StoreBtn) return;
    // A slide still running would move the button away from its resting place again.
    engine::Tweens::Kill(StoreBtn);
    StoreBtn->SetLocalPosition(StorePoint(kStoreRest));
}

void PeakPanel::OnClickedStoreBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    if (!StoreBtn) return;
    // The panel may close during the slide, so the callback holds the button by handle and asks
    // for the canvas manager anew.
    const engine::NodeHandle button = StoreBtn->handle();
    engine::Tweens::LocalMove(StoreBtn, StorePoint(kStoreOpen), kStoreSeconds).SetEase(engine::Ease::Linear).OnComplete([button] {
        if (engine::Node* b = button.get()) engine::Tweens::Kill(b);
        if (CanvasMgr* m = CanvasMgr::getInstance()) m->ShowPeakStorePanel();
    });
}

void PeakPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return OnClickedCloseBtn();
    mgr->CloseGuidePanel();
    // Taken before the panel closes. On the board the player stays there and its guide starts, if
    // it has one; from elsewhere the board is opened.
    const bool onBoard = mgr->IsCheckerboardPanelStatus();
    OnClickedCloseBtn();
    CheckerboardPanel* board = onBoard ? CheckerboardPanel::Find() : nullptr;
    if (BoardGuide* guide = board ? BoardGuide::Of(*board) : nullptr) guide->PeakGuideInit();
    else if (!onBoard) mgr->ShowCheckerboardPanel(kName);
}

void PeakPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    PeakData& data = PeakEvent::Data();
    const UserOperateData& flags = RecordOf(Player().OperateData);
    // The ranking's own tutorial goes first; the store's step waits for an opening where IsGuide
    // is already cleared.
    if (data.IsGuide) return mgr->ShowGuidePanel(kFirstGuide);
    if (!flags.peak && flags.peakStore) PeakEvent::ShowStep(*mgr, kStoreGuide, StoreBtn);
}

void PeakPanel::TwoGuideInit() {
    // Runs as the operation of step 87. Saving the cleared flag here keeps the next opening from
    // starting that step again.
    PeakEvent::Data().IsGuide = false;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) PeakEvent::ShowStep(*mgr, kSecondGuide, node()->Find("bg/btn"));
}

// While the store's tutorial is due the start pop-up stays queued for it.
void PeakPanel::OnClickedCloseBtn() {
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (mgr && !RecordOf(Player().OperateData).peakStore) mgr->RemoveBulletBox(PeakEvent::kStartPanel);
    // The counterpart of SetUpdate(true) in DataInit; the base close follows once the panel's own
    // updates are off.
    if (Content) Content->SetUpdate(false);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
