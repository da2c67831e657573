/*
 * Plugs the screw event into the shared tables. Register adds its top bar rule and button, its
 * panel and components, and one row each for the life, finish and pack panels. Where a row needs
 * live state it holds a callback, so lives, price ids and the current board are looked up at the
 * moment of the call, and the callbacks that need a board check that there is one.
 */
#include "events/puzzles/screw/ScrewRows.h"

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/RecordOf.h"
#include "core/data/ScrewData.h"
#include "core/schedule/EventSchedules.h"
#include "events/common/PuzzleRows.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

void CloseBoard(CanvasMgr& mgr) {
    if (ScrewPanel* board = ScrewEvent::Board(mgr)) board->OnClickedCloseBtn();
}

// A bought life lands on the board when it shows, else on the HUD's Screw button.
void GiveLives(CanvasMgr& mgr, engine::Vec3 from, int count) {
    if (ScrewPanel* board = ScrewEvent::ShowingBoard(mgr)) return board->LifeAnimation(from, count);
    ScrewEvent::LifeAnimation(mgr, from, count, ScrewRows::kLifeSprite);
}

// Passed to the pack row as a function, so each call reads the schedule of that moment. Without a
// GameMgr or a schedule the ids fall back to 2 and 3.
std::array<int, 2> PriceIds() {
    const GameMgr* director = GameMgr::getInstance();
    const auto schedule = director ? director->GetScrewData() : nullptr;
    return schedule ? std::array<int, 2>{schedule->Price1Id, schedule->Price2Id} : std::array<int, 2>{2, 3};
}

}  // namespace

void ScrewRows::Register() {
    // setUp keeps its slot in the top bar's fixed set-up order; past its last level the button
    // goes.
    EventRules::Add({.activity = Id(Activity::Screw), .name = "Screw", .setUp = 300, .schedule = WindowOf<&EventSchedules::ScrewData>,
                     .record = FlagsOf<&PlayerData::ScrewData>, .end = EndKind::Silent, .limitScope = LimitScope::Everything,
                     .progress = ProgressOf<&PlayerData::ScrewData, &ScrewData::Level>, .limit = ConfigMgr::ScrewMaxLevel});
    EventButtonHandlers::Add(
        {.handler = "OnClickedScrewBtn", .activity = Id(Activity::Screw), .open = OpenPanel<&CanvasMgr::ShowScrewPanel>});
    PanelRegistry::RegisterPanel<ScrewPanel>("ScrewPanel");
    PanelRegistry::RegisterComponent<ScrewPiece>("ScrewPiece");
    PanelRegistry::RegisterComponent<ScrewNail>("ScrewNail");
    // The lives and recovery callbacks return references, so the shared panel works on the event's
    // own data and has no copy to write back.
    PuzzleRows::Add(PuzzleLifeRow{
        .panel = ScrewEvent::kLifePanel,
        .rule = ScrewEvent::Lives(),
        .price = 20,
        .lives = [] () -> int& { return ScrewEvent::Data().Life; },
        .recovery = [] () -> int& { return ScrewEvent::Data().LifeRecoveryTime; },
        .iconPath = "",
        .give = [](CanvasMgr& mgr, engine::Vec3 from) { GiveLives(mgr, from, 1); },
        .giveUp = CloseBoard,
    });
    PuzzleRows::Add(PuzzleFinishRow{
        .panel = ScrewEvent::kFinishPanel,
        .videoSprite = false,
        .videoFinal = true,
        .videoCode = kVideoCode,
        .diamondCode = kDiamondCode,
        .revive = [](CanvasMgr& mgr) {
            if (ScrewPanel* board = ScrewEvent::Board(mgr)) board->Revive();
        },
        .finalAction = [](CanvasMgr& mgr) { mgr.ShowScrewPanel(); },
        .giveUp = CloseBoard,
        .finalButtonRow = 31006,
        .continueDescRow = 31004,
    });
    // The sprites follow the prop types 0 hole, 1 hammer, 2 box, the same numbers ScrewPanel
    // passes to ShowScrewPackPanel; reordering them would show one prop as another.
    PuzzleRows::Add(PuzzlePackRow{
        .panel = ScrewEvent::kPackPanel,
        .activity = Id(Activity::Screw),
        .videoCode = kPackVideoCode,
        .packs = {{{{{1, 0}, {10, 3}, {25, 5}}}, {{{1, 0}, {2, 3}, {5, 5}}}, {{{1, 0}, {6, 3}, {15, 5}}}}},
        .priceIds = PriceIds,
        .videoCount = [](int type) -> int& {
            auto& video = ScrewEvent::Data().Video;
            // A list that is too short grows to three entries before it is indexed: the counts
            // already there stay and new ones start at 0.
            if (video.size() < 3) video.resize(3, 0);
            return video[static_cast<size_t>(type)];
        },
        .sprites = {"nail/prop_hole", "nail/prop_hammer", "nail/prop_box"},
        .props = [](CanvasMgr& mgr, engine::Vec3 from, int type, int count) {
            // With no board to animate on, the props are still credited, just without the flight.
            if (ScrewPanel* board = ScrewEvent::Board(mgr)) return board->FuncAnimation(from, type, count);
            ScrewEvent::AddProp(type, count);
        },
        .lives = GiveLives,
    });
}

}  // namespace game
