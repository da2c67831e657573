/*
 * Fills and drives the collection events' small pop-ups, which share one base for binding,
 * opening, ticking and closing. On creation the base binds the nodes named in the class's part
 * table and then has the subclass write its fixed texts; Init starts the animation and the
 * countdown, and UpdateCall refreshes what changes with time. A close runs the virtual ClosePanel
 * before the base panel's own close, so subclasses add their effects there. Panels that wait in
 * the pop-up queue set `ownEntry_`, which has to equal the name they were queued under.
 */
#include "events/halloween/HalloweenSmallPanels.h"

#include <utility>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/HalloweenInfo.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenRules.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using P = HalloweenSmallPanel;
constexpr const char* kClock = "<sprite=0> ";
constexpr const char* kDaysMark = "|A|";
constexpr int kCoinPiece = 21;
constexpr int kCollectRow = 17;  // "Collect"

int Now() { return static_cast<int>(NetworkMgr::GetTime()); }

// Without a GameMgr time counts as running. While paused, the tick handlers return early, so
// clocks keep their last text and expired panels stay open.
bool Paused() {
    const GameMgr* director = GameMgr::getInstance();
    return director && !director->IsUpdateWholeTime;
}

Part<P> TextPart(const char* path, engine::Text* P::*member) { return ComponentPart(path, member, PartKind::Text); }

}  // namespace

// --- the shared shape

P::Table P::MakeTable(const char* owner, std::vector<Part<P>> more) {
    // The four shared parts come first, then the panel's own. Each Parts() keeps the result in a
    // static, so a table is built once per class and serves every instance through member
    // pointers.
    std::vector<Part<P>> parts = {TextPart("bg/TitleText", &P::TitleText), TextPart("bg/Btn/BtnText", &P::BtnText),
                                  ButtonPart("bg/Btn", &P::OnClickedBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)};
    for (Part<P>& part : more) parts.push_back(std::move(part));
    return Table(owner, std::move(parts));
}

// Gives an empty string when there is no canvas manager.
std::string P::Text(int row) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->LanguageText(row) : std::string();
}

void P::AwakeInit() {
    // Binding has to come first: until then the text pointers that SetLanguageInit writes through
    // are null. The virtual parts() picks the subclass's table.
    parts().Bind(*this, *node());
    SetLanguageInit();
}

// The data is ignored here. Subclasses that override Init call this first and then add their own
// content.
void P::Init(const std::any&) {
    ShowAni();
    StartCountDown();
}

void P::OnClickedCloseBtn() {
    // The virtual ClosePanel goes first, so an override can still read the panel's nodes, as the
    // end panel does with its icon, before the base close.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

// Stops the ticking and removes the panel's queue entry. An override has to call this version, or
// both would be left behind.
void P::ClosePanel() {
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (mgr && !ownEntry_.empty()) mgr->RemoveBulletBox(ownEntry_);
}

// --- start

const P::Table& HalloweenStartPanel::Parts() {
    static const Table table = MakeTable("HalloweenStartPanel", {TextPart("bg/TimeText", &P::TimeText),
                                                                 TextPart("bg/Desc1Text", &P::Desc1Text),
                                                                 TextPart("bg/Desc2Text", &P::Desc2Text)});
    return table;
}

void HalloweenStartPanel::SetLanguageInit() {
    // Only the texts that never vary are written here. The second description and the button
    // depend on the event's stage and are written at each Init.
    ownEntry_ = row_->NoticePopUp();
    NodeLookup::Write(TitleText, Text(row_->titleRow));
    NodeLookup::Write(Desc1Text, Text(row_->startDescRow));
}

void HalloweenStartPanel::Init(const std::any& data) {
    P::Init(data);
    // A running event gets the welcome texts (rows 377 and 378), every other stage the notice
    // texts (421 and 11).
    const bool runs = row_->Stage() == ActivityStage::Ing;
    NodeLookup::Write(Desc2Text, Text(runs ? 377 : 421));
    NodeLookup::Write(BtnText, Text(runs ? 378 : 11));
}

void HalloweenStartPanel::UpdateCall() {
    if (!Paused()) EventStripCard::WriteTime(TimeText, row_->activity);
}

// Every close while the event runs starts the intro plot, whose end leads to the guide.
void HalloweenStartPanel::ClosePanel() {
    P::ClosePanel();
    GameMgr* director = GameMgr::getInstance();
    // The stage is read again at the close, not remembered from Init: a notice opened before the
    // start and closed after it still begins the plot. `missionPlotBegin` is a callable that may
    // be unset.
    if (row_->Stage() == ActivityStage::Ing && director && director->missionPlotBegin)
        director->missionPlotBegin(row_->introPlot);
}

// --- cannot and complete

const P::Table& HalloweenCannotPanel::Parts() {
    static const Table table = MakeTable("HalloweenCannotPanel", {TextPart("bg/DescText", &P::DescText)});
    return table;
}

// Sets no `ownEntry_`, so closing this panel removes nothing from the pop-up queue. The completion
// panel below does the same.
void HalloweenCannotPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, Text(row_->titleRow));
    NodeLookup::Write(DescText, Text(729));
    NodeLookup::Write(BtnText, Text(236));
}

const P::Table& HalloweenCompletePanel::Parts() {
    static const Table table = MakeTable("HalloweenCompletePanel", {TextPart("bg/Desc1Text", &P::Desc1Text),
                                                                    TextPart("bg/Desc2Text", &P::Desc2Text)});
    return table;
}

void HalloweenCompletePanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, Text(row_->titleRow));
    NodeLookup::Write(Desc1Text, Text(437));
    NodeLookup::Write(Desc2Text, Text(438));
    NodeLookup::Write(BtnText, Text(11));
}

// --- end

const P::Table& HalloweenEndPanel::Parts() {
    // The icon is bound as a plain node because only its position is needed, as the start of the
    // coins' flight.
    static const Table table = MakeTable("HalloweenEndPanel", {TextPart("bg/Desc1Text", &P::Desc1Text),
                                                               TextPart("bg/Desc2Text", &P::Desc2Text),
                                                               TextPart("bg/CountText", &P::CountText),
                                                               NodePart("bg/Icon", &P::Icon)});
    return table;
}

void HalloweenEndPanel::SetLanguageInit() {
    ownEntry_ = row_->EndPanel();
    NodeLookup::Write(TitleText, Text(row_->titleRow));
    NodeLookup::Write(BtnText, Text(kCollectRow));  // row 388 reads "Choose"; the button takes the gold
    NodeLookup::Write(Desc1Text, Text(row_->endDescRow));
    NodeLookup::Write(Desc2Text, Text(387));
}

// Coins and pieces are credited and recorded together as the panel opens, saved once; the
// coins' flight on closing only shows them.
void HalloweenEndPanel::Init(const std::any& data) {
    P::Init(data);
    // Keeps the coins PayEnd reports for the flight at the close. The label is worked out
    // separately, by ShownCoins from the record's Count.
    coins_ = HalloweenEvent::PayEnd(*row_);
    NodeLookup::Write(CountText, HalloweenRules::ShownCoins(row_->Data().Count));
}

void HalloweenEndPanel::ClosePanel() {
    P::ClosePanel();
    // Taking the amount and leaving 0 means a second close starts no second flight. The coins are
    // already credited, so a missing route or icon costs only the animation.
    const int coins = std::exchange(coins_, 0);
    const auto& fly = UtilTools::getInstance().rewardRoutes.IconBezier;
    if (coins > 0 && fly && Icon) fly(Icon->position(), kCoinPiece, coins, nullptr);
}

// --- extension

const P::Table& HalloweenExtendPanel::Parts() {
    // Built without MakeTable, because this panel has two buttons of its own in place of the
    // shared one. `BtnText` therefore stays null here.
    static const Table table = [] {
        Table t("HalloweenExtendPanel", {TextPart("bg/TitleText", &P::TitleText), TextPart("bg/BlueBtn/BlueText", &P::BlueText),
                                         TextPart("bg/GreenBtn/GreenText", &P::GreenText),
                                         TextPart("bg/Desc1Text", &P::Desc1Text), TextPart("bg/Desc2Text", &P::Desc2Text),
                                         TextPart("bg/Desc3Text", &P::Desc3Text), TextPart("bg/Desc4Text", &P::Desc4Text),
                                         TextPart("bg/Desc5Text", &P::Desc5Text), TextPart("bg/GreenBtn/Desc6Text", &P::Desc6Text),
                                         ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
        return t;
    }();
    return table;
}

void HalloweenExtendPanel::SetLanguageInit() {
    ownEntry_ = row_->ExtendPanel();
    // The two buttons are this panel's own; the shared table has no place for them.
    if (engine::Node* green = node()->Find("bg/GreenBtn")) ListenTo(*green, [this] { OnClickedGreenBtn(); });
    if (engine::Node* blue = node()->Find("bg/BlueBtn")) ListenTo(*blue, [this] { OnClickedJumpBtn(); });
    NodeLookup::Write(TitleText, Text(344));
    NodeLookup::Write(BlueText, Text(385));
    NodeLookup::Write(GreenText, Text(46));
    NodeLookup::Write(Desc1Text, Text(380));
    NodeLookup::Write(Desc2Text, Text(381));
    NodeLookup::Write(Desc4Text, "+2 " + Text(383));
    // Kept because the tick handler rebuilds the line each time from this prefix and the current
    // countdown.
    timeDesc_ = Text(384);
    // A price id unknown to the store tables leaves just the "$ " on the button.
    NodeLookup::Write(Desc6Text, "$ " + StoreTables::Shipped().GetPrice(row_->Info().PriceId).value_or(""));
}

void HalloweenExtendPanel::UpdateCall() {
    if (Paused()) return;
    const Interface* hud = Interface::getInstance();
    // The countdown is copied from the event's HUD button, so both show the same text. Without
    // that button only the prefix is shown.
    const engine::Text* countdown = hud ? hud->eventButtons().Text(row_->activity) : nullptr;
    NodeLookup::Write(Desc5Text, timeDesc_ + (countdown ? countdown->text() : std::string()));
    std::string days = Text(382);
    // The row's text carries a mark where the number belongs: with OfferDays at 2, the three
    // characters |A| become "2". A text without the mark is shown unchanged.
    if (const size_t at = days.find(kDaysMark); at != std::string::npos)
        days.replace(at, std::char_traits<char>::length(kDaysMark), std::to_string(HalloweenRules::OfferDays(row_->Info().End, Now())));
    NodeLookup::Write(Desc3Text, days);
}

// A failed or cancelled purchase leaves everything as it was.
void HalloweenExtendPanel::OnClickedGreenBtn() {
    const int price = row_->Info().PriceId;
    // The same tag goes to the analytics event and to the purchase. For a price id of 5 the part
    // handed to Tag is "1_5".
    const std::string tag = row_->Tag("1_" + std::to_string(price));
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    bridge->SendUmengEvent(tag);
    // The purchase can finish after the panel has closed, so the callback holds a handle to the
    // panel and its own copy of the row pointer.
    const engine::Handle<HalloweenExtendPanel> self = handle<HalloweenExtendPanel>();
    // Paid is paid: without the panel the extension still goes in.
    bridge->Buy(price, tag, [self, row = row_] {
        // With the panel still there, the extension is followed by the move to the main panel;
        // otherwise only the extension is applied.
        if (HalloweenExtendPanel* panel = self.get()) return panel->ExtendHalloweenTime();
        HalloweenEvent::Extended(*row, Now());
    }, nullptr);
}

void HalloweenExtendPanel::ExtendHalloweenTime() {
    // The extension goes in before the jump, so the main panel opens on the extended event.
    HalloweenEvent::Extended(*row_, Now());
    OnClickedJumpBtn();
}

// Serves the blue button, which buys nothing, and the end of a purchase. This panel closes first,
// taking its queue entry along, and then the main panel is shown.
void HalloweenExtendPanel::OnClickedJumpBtn() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr) HalloweenEvent::ShowPanel(*mgr, *row_);
}

// --- double and limited

const P::Table& HalloweenDoublePanel::Parts() {
    static const Table table = MakeTable("HalloweenDoublePanel", {TextPart("bg/TimeText", &P::TimeText),
                                                                  TextPart("bg/DescText", &P::DescText)});
    return table;
}

void HalloweenDoublePanel::SetLanguageInit() {
    ownEntry_ = row_->DoublePanel();
    NodeLookup::Write(TitleText, Text(390));
    NodeLookup::Write(BtnText, Text(236));
    NodeLookup::Write(DescText, Text(391));
}

void HalloweenDoublePanel::UpdateCall() {
    if (Paused()) return;
    // DoubleUpdateTime is the moment the window ends. With an end at 10000, a tick at 9999 shows
    // one second and a tick at 10000 closes the panel, going through the full close so that the
    // queue entry is removed too.
    const int left = row_->Data().DoubleUpdateTime - Now();
    if (left < 1) return OnClickedCloseBtn();
    NodeLookup::Write(TimeText, UtilTools::TimeCountDown(left));
}

const P::Table& HalloweenLimitedPanel::Parts() {
    static const Table table = MakeTable("HalloweenLimitedPanel", {TextPart("bg/TimeText", &P::TimeText),
                                                                   TextPart("bg/DescText", &P::DescText)});
    return table;
}

void HalloweenLimitedPanel::SetLanguageInit() {
    // The entry name is a constant, not taken from the row, because this panel is the same
    // whichever event runs.
    ownEntry_ = kHalloweenLimitedPanel;
    NodeLookup::Write(TitleText, Text(748));
    NodeLookup::Write(DescText, Text(749));
    NodeLookup::Write(BtnText, Text(233));
}

void HalloweenLimitedPanel::UpdateCall() {
    if (Paused()) return;
    // The end time comes from the player's own limited-order record, not from the event's data as
    // in the double panel. Below one second left the panel closes itself.
    const int left = RecordOf(Player().TaskLimitedData).LimitedTime - Now();
    if (left < 1) return OnClickedCloseBtn();
    NodeLookup::Write(TimeText, kClock + UtilTools::TimeCountDown(left));
}

}  // namespace game
