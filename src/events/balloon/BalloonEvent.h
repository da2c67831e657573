#pragma once

#include "engine/Math.h"
#include "events/balloon/BalloonRules.h"

namespace game {

class BalloonPanel;
class CanvasMgr;
struct BalloonConfigs;
struct BalloonData;

// The darts game's ties to the running game: its record, its levels, whether the top bar's
// button shows, the darts that spent energy earns, and hits paid and saved in one step.
class BalloonEvent {
public:
    static constexpr const char* kPanel = "BalloonPanel";
    static constexpr const char* kStartPanel = "BalloonStartPanel";
    static constexpr const char* kStorePanel = "BalloonStorePanel";
    static constexpr const char* kRewardPanel = "BalloonRewardPanel";
    static constexpr int kStartGuideStep = 124;
    static constexpr int kPanelGuideStep = 125;
    static constexpr int kBalloonGuideStep = 126;
    static constexpr int kLastGuideStep = 127;
    static constexpr int kEmptyRow = 837;
    static constexpr int kFinalTitleRow = 18;

    static BalloonData& Data();
    static const BalloonConfigs& Configs();
    static bool IsShown();
    static int PriceId();

    // Energy spent anywhere, while the button shows.
    static void UpdateBalloonProgressData(int count);
    // The board card's progress and darts, when the main board shows.
    static void RefreshTaskItem();
    // A new layout for the current level when it has none; saved.
    static void EnsureLayout(engine::Vec2 canvas);

    // A dart thrown in level `level` reaching balloon `index`: the hit is recorded and what it
    // pays is paid (a prize also ends the level, and the last prize the event) in one save.
    static BalloonHit Resolve(int level, int index);

    // The panel when it is made; null otherwise.
    static BalloonPanel* Panel(const CanvasMgr& mgr);
};

}  // namespace game
