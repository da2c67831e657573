/*
 * Hooks the Anna ladder and the pack into the game at two moments. Panels, table rows and board
 * hooks are set at install time, and ConnectInterface sets the handlers of the HUD handed to it.
 * The merge, level-up and strip hooks wrap whatever was there before and call it first. Merges
 * then reach AnnaEvent::OnMerge, merged pieces reach AnnaEvent::Mark, and ShowBats sets the bats'
 * visibility from the marks.
 */
#include "events/races/anna/AnnaModule.h"

#include <utility>

#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/GuideFlagRows.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "events/common/EventStripCard.h"
#include "events/races/RaceTaskItem.h"
#include "events/races/anna/AnnaEvent.h"
#include "events/races/anna/AnnaPanel.h"
#include "events/races/anna/AnnaPickPanel.h"
#include "events/races/anna/AnnaRules.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/GuideClickTable.h"
#include "ui/NodeLookup.h"
#include "net/NetworkMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

constexpr int kPickLevel = 6;
constexpr int kPickSeconds = 4000;

void CardInit() {
    // Made whether or not there is a board; only the flights and the marks need one. Make may give
    // back null, hence the test below.
    RaceTaskItem* card = EventStripCard::Make<RaceTaskItem>(AnnaEvent::kCard, AnnaRules::kActivity, true);
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (!board) return;
    // The bats fly to the card's icon; the pieces show their marks again while the ladder runs.
    if (card) card->AimFlights(*board, AnnaRules::kActivity);
    board->AnnaActiveityFinish();
}

// The bats show on their pieces while the ladder's button shows.
void ShowBats(CheckerboardPanel& board) {
    // This both shows and hides: once the button has gone, running is false and every bat is
    // hidden, while the pieces keep their mark in Additional.
    const Interface* hud = Interface::getInstance();
    const bool running = hud && hud->eventButtons().IsShown(AnnaRules::kActivity);
    for (const int cell : board.Pieces.Keys())
        if (Piece* piece = board.Pieces.Find(cell))
            NodeLookup::Show(piece->Bat, running && piece->Data.Additional == AdditionalType::Bat);
}

}  // namespace

void AnnaModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PanelRegistry::RegisterPanel<AnnaPanel>(AnnaPanel::kName);
        InitialiserRows::Add(Id(Activity::Anna), InitialiserRowOf(&EventSchedules::AnnaData, &PlayerData::AnnaData)
            .Fill(RewardItem<AnnaInfo>, 3));
        PanelRegistry::RegisterPanel<AnnaPickPanel>(AnnaPickPanel::kName);
        AddRows();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
}

void AnnaModule::AddRows() {
    constexpr int kAnna = AnnaRules::kActivity;
    // setUp keeps its slot in the top bar's fixed set-up order; the board's marks are cleared
    // once the end pop-up is queued.
    EventRules::Add({.activity = kAnna, .name = "Anna", .setUp = 100, .schedule = WindowOf<&EventSchedules::AnnaData>,
                     .record = FlagsOf<&PlayerData::AnnaData>, .startPopUp = {AnnaPanel::kName, AnnaPanel::kName},
                     .end = EndKind::Payout, .endPopUp = {AnnaPanel::kName, AnnaPanel::kName}, .finishAfterEnd = true});
    EventButtonHandlers::Add({.handler = "OnClickedAnnaBtn", .activity = kAnna, .open = OpenPanel<&CanvasMgr::ShowAnnaPanel>});
    EventButtonHandlers::Add({.handler = "OnClickedAnnaPickBtn", .path = AnnaPickPanel::kButton, .open = OpenPanel<&CanvasMgr::ShowAnnaPickPanel>});
    EventOpeners::AddJump(kAnna, [](CanvasMgr& m) { m.ShowAnnaPanel(); });
    // The last step drops the panel's queued pop-up.
    GuideClickTable::Add(53, {.kind = GuideClick::Kind::CloseRemove, .name = AnnaPanel::kName, .operations = {}});
    BoardEventHooks::AddUpdater(kAnna);
    GuideFlagRows::Add(kAnna, GuideFlagOf<&PlayerData::AnnaData>(&UserOperateData::anna));
}

void AnnaModule::ConnectRoutes() {
    // A second run would wrap the hooks around themselves, and each merge would then add its
    // points twice.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    CheckerboardHooks& board = CheckerboardPanel::InstalledHooks();
    board.finish[AnnaRules::kActivity] = &ShowBats;
    // The capture copies the current hook ahead of the assignment. That hook may be empty, so it
    // is tested before the call.
    board.mergeEvents = [before = board.mergeEvents](Piece& dragged, Piece& target) {
        if (before) before(dragged, target);
        AnnaEvent::OnMerge(dragged, target);
    };
    board.levelUpEvents = [before = board.levelUpEvents](Piece& piece) {
        if (before) before(piece);
        AnnaEvent::Mark(piece);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The widgets that were there before are set up first, and the Anna card after them.
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        CardInit();
    };
}

void AnnaModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(AnnaRules::kActivity);
    events.finish = [] {
        if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->AnnaActiveityFinish();
    };
    events.second = [](int time) { AnnaPickPanel::UpdateAnnaPickTime(time); };
    // From its level on, every rise of the player's level offers the pack for a while.
    events.levelsRisen = [held = hud.handle<Interface>()] {
        PlayerData& player = Player();
        // Reaching level 6 itself already counts; a rise from 4 to 5 offers nothing.
        if (player.Level < kPickLevel) return;
        // The end is set from the present clock and not added to the old one: a rise at 10000
        // gives 14000, and another at 11000 moves it to 15000.
        player.AnnaPickTime = NetworkMgr::GetTime() + kPickSeconds;
        if (Interface* bar = held.get()) bar->QueuePanel(AnnaPickPanel::kName);
    };
}

}  // namespace game
