/*
 * Registers the Triple panels and connects the shared life, finish and pack panels to this event.
 * Each row carries callbacks that look up the board when they run, so they also work when no board
 * is open. Lives and props go through the open panel's animation where there is one, and otherwise
 * straight to the player's data.
 */
#include "events/puzzles/triple/TripleRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/schedule/EventSchedules.h"
#include "events/common/PuzzleRows.h"
#include "events/puzzles/triple/TripleChooseItem.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

void Quit(CanvasMgr& mgr) {
    if (TriplePanel* board = TripleEvent::Board(mgr)) board->Quit();
}

void Revive(CanvasMgr& mgr) {
    if (TriplePanel* board = TripleEvent::Board(mgr)) board->Revive();
}

// A bought life lands on whichever of the board and the map is showing.
void GiveLives(CanvasMgr& mgr, engine::Vec3 from, int count) {
    if (TriplePanel* board = TripleEvent::ShowingBoard(mgr)) return board->LifeAnimation(from, count);
    if (TripleMapPanel* map = TripleEvent::ShowingMap(mgr)) return map->LifeAnimation(from, count);
    // Reached only when neither panel is showing; the branches above return first and leave the
    // count to LifeAnimation, so it isn't added here as well.
    Player().Life += count;
}

// Passed to the pack row as a function, so the schedule is looked up at each call. Without a
// director or a schedule the ids fall back to 1 and 2.
std::array<int, 2> PriceIds() {
    const GameMgr* director = GameMgr::getInstance();
    const auto schedule = director ? director->GetTripleData() : nullptr;
    return schedule ? std::array<int, 2>{schedule->Price1Id, schedule->Price2Id} : std::array<int, 2>{1, 2};
}

}  // namespace

void TripleRows::Register() {
    PanelRegistry::RegisterPanel<TriplePanel>("TriplePanel");
    PanelRegistry::RegisterPanel<TripleMapPanel>("TripleMapPanel");
    PanelRegistry::RegisterComponent<TripleChooseItem>("TripleChooseItem");
    PuzzleRows::Add(PuzzleLifeRow{
        .panel = TripleEvent::kLifePanel,
        .rule = TripleEvent::Lives(),
        .price = 20,
        .lives = [] () -> int& { return Player().Life; },
        .recovery = [] () -> int& { return Player().LifeRecoveryTime; },
        .iconPath = "bg/icon",
        .give = [](CanvasMgr& mgr, engine::Vec3 from) { GiveLives(mgr, from, 1); },
        .giveUp = Quit,
    });
    PuzzleRows::Add(PuzzleFinishRow{
        .panel = TripleEvent::kFinishPanel,
        .videoSprite = true,
        .videoCode = kVideoCode,
        .diamondCode = kDiamondCode,
        .revive = Revive,
        .finalAction = Quit,
        .giveUp = Quit,
    });
    // Sprites follow the prop numbering of TriplePanel::FuncAnimation: 0 back, 1 tip, 2 refresh.
    PuzzleRows::Add(PuzzlePackRow{
        .panel = TripleEvent::kPackPanel,
        .activity = Id(Activity::Triple),
        .videoCode = kPackVideoCode,
        .packs = {{{{{2, 0}, {10, 5}, {30, 10}}}, {{{1, 0}, {5, 5}, {15, 10}}}, {{{1, 0}, {5, 5}, {15, 10}}}}},
        .priceIds = PriceIds,
        .videoCount = [](int type) -> int& {
            auto& video = RecordOf(Player().TripleData).Video;
            // Grows a short record to one counter per prop and keeps the existing counts, so {4}
            // becomes {4, 0, 0}. The type must be 0 to 2, as the index isn't checked.
            if (video.size() < 3) video.resize(3, 0);
            return video[static_cast<size_t>(type)];
        },
        .sprites = {"icon/triple_back", "icon/triple_tip", "icon/triple_refresh"},
        .props = [](CanvasMgr& mgr, engine::Vec3 from, int type, int count) {
            // FuncAnimation credits the stock itself, so returning here keeps the AddProp below
            // from adding it twice.
            if (TriplePanel* board = TripleEvent::Board(mgr)) return board->FuncAnimation(from, type, count);
            TripleEvent::AddProp(type, count);
        },
        .lives = GiveLives,
    });
}

}  // namespace game
