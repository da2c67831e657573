/*
 * Registers the two panel classes and, for each twin, one row in each of the shared lives, revive
 * and pack tables. The rows are data plus callbacks: a shared panel calls back with the canvas
 * manager, and the callback finds the play panel or the player's record at that moment. Each
 * callback captures its twin by reference, which holds because the twins live for the whole run.
 */
#include "events/puzzles/spot/SpotRows.h"

#include "core/UtilTools.h"
#include "events/common/PuzzleRows.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

constexpr int kReviveDescRow = 523;
constexpr int kReviveRow = 522;
constexpr int kPackTitleRow = 468;
constexpr int kMagnifierDiamonds = 20;

// Puts the activity's id in front of the given ending: an id of 12 with "_2_0" would give
// "12_2_0".
std::string Code(const SpotTwin& twin, const char* rest) { return std::to_string(Id(twin.activity)) + rest; }

// The lives and recovery callbacks return references into the player's record, not into the
// temporary SpotRecord, so the panel can change the values through them.
void LifeRow(const SpotTwin& twin) {
    PuzzleRows::Add(PuzzleLifeRow{
        .panel = twin.life,
        .rule = DifferentRules::Lives(),
        .price = 20,
        .lives = [&twin]() -> int& { return SpotEvent::Record(twin).Life; },
        .recovery = [&twin]() -> int& { return SpotEvent::Record(twin).LifeRecoveryTime; },
        .iconPath = "bg/icon",
        .give = [&twin](CanvasMgr& mgr, engine::Vec3 from) { SpotEvent::GiveLives(mgr, twin, from, 1); },
        .giveUp = [&twin](CanvasMgr& mgr) {
            // Play also finds a hidden panel, so giving up ends the level even if the panel is not
            // showing. Nothing happens when it was never made.
            if (DifferentPanel* play = SpotEvent::Play(mgr, twin)) play->Quit();
        },
        .countdownColour = twin.lifeColour,
    });
}

// Time is up: a video gives 61 seconds more, else the level is lost with its life.
void ReviveRow(const SpotTwin& twin) {
    // Closes the play panel before the map is shown. The same callback serves as the final action
    // and as giving up, so both ways out end alike.
    const auto quit = [&twin](CanvasMgr& mgr) {
        if (DifferentPanel* play = SpotEvent::Play(mgr, twin)) play->OnClickedCloseBtn();
        SpotEvent::ShowMap(mgr, twin);
    };
    // Both twins add a row under this one panel name; the type field tells them apart.
    PuzzleRows::Add(PuzzleFinishRow{
        .panel = SpotEvent::kRevivePanel,
        .videoSprite = true,
        .videoCode = Code(twin, "_2_1_1"),
        .diamondCode = "",
        .revive = [&twin](CanvasMgr& mgr) {
            if (DifferentPanel* play = SpotEvent::Play(mgr, twin)) play->ReviveInit();
        },
        .finalAction = quit,
        .giveUp = quit,
        .continueDescRow = kReviveDescRow,
        .type = twin.type,
        .diamondContinue = false,
        .videoRow = kReviveRow,
    });
}

// A video magnifier (videos a day by the player's group), two for diamonds, fifteen with two
// lives bought.
void PackRow(const SpotTwin& twin) {
    // Each pair is magnifiers, then lives.
    const PuzzlePack packs[3] = {{1, 0}, {2, 0}, {15, 2}};
    std::array<std::array<PuzzlePack, 3>, 3> byType{};
    // Only the twin's own type is filled and the other entries stay zero. For SeekGoods, type 1,
    // byType[1] becomes {1,0}, {2,0}, {15,2}.
    byType[static_cast<size_t>(twin.type)] = {packs[0], packs[1], packs[2]};
    PuzzleRows::Add(PuzzlePackRow{
        .panel = SpotEvent::kPackPanel,
        .activity = Id(twin.activity),
        .videoCode = Code(twin, "_2_0"),
        .packs = byType,
        .priceIds = [&twin] { return std::array<int, 2>{0, SpotEvent::PriceId(twin)}; },
        .videoCount = [&twin](int) -> int& { return SpotEvent::Record(twin).VideoCount; },
        .sprites = {"icon/different_help", "icon/different_help"},
        .props = [&twin](CanvasMgr& mgr, engine::Vec3 from, int, int count) {
            // With a play panel made, even a hidden one, the props go to its animation and the
            // record is not touched here. Otherwise the count is added to the record directly.
            if (DifferentPanel* play = SpotEvent::Play(mgr, twin)) return play->FuncAnimation(from, count);
            SpotEvent::Record(twin).PropCount += count;
        },
        .lives = [&twin](CanvasMgr& mgr, engine::Vec3 from, int count) { SpotEvent::GiveLives(mgr, twin, from, count); },
        .type = twin.type,
        .titleRow = kPackTitleRow,
        .videosADay = [] { return DifferentRules::VideosADay(UtilTools::getInstance().GetUserGroup()); },
        .diamonds = kMagnifierDiamonds,
        .tagPrefix = Code(twin, "_1_"),
        .codeOnPress = true,
    });
}

}  // namespace

void SpotRows::Register() {
    PanelRegistry::RegisterPanel<DifferentPanel>("DifferentPanel");
    PanelRegistry::RegisterPanel<DifferentMapPanel>("DifferentMapPanel");
    for (const SpotTwin* twin : {&SpotEvent::Different(), &SpotEvent::SeekGoods()}) {
        LifeRow(*twin);
        ReviveRow(*twin);
        PackRow(*twin);
    }
}

}  // namespace game
