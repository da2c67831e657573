#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/common/PuzzleLives.h"

namespace game {

class CanvasMgr;

// What the lives panel of one puzzle reads and calls; the panel's asset name picks the row.
struct PuzzleLifeRow {
    std::string panel;  // "TripleLifePanel"
    LivesRule rule;
    int price = 20;  // diamonds for one life
    std::function<int&()> lives;
    std::function<int&()> recovery;
    std::string iconPath;  // the life icon a bought life flies from; empty: the panel's Icon
    std::function<void(CanvasMgr&, engine::Vec3 point)> give;  // one bought life into the game
    std::function<void(CanvasMgr&)> giveUp;                    // leave the level being played
    int recoveryRow = 486;  // "A life comes back every 30 minutes.", as its rule says
    std::string countdownColour = "<color=#FF0000> ";
};

// What every way out of a puzzle's lives panel does besides closing: a timed game's clock runs
// again. Only puzzles with a clock add one.
struct PuzzleLifeExit {
    std::string panel;  // "CatchGooseLifePanel"
    std::function<void(CanvasMgr&)> resume;
};

// What the finish panel of one puzzle sends and calls.
struct PuzzleFinishRow {
    std::string panel;  // "TripleFinishPanel"
    bool videoSprite = true;  // the video label starts with the inline video sprite
    bool videoFinal = false;  // in final mode the video button takes the final action too
    std::string videoCode;
    std::string diamondCode;  // empty: none is sent
    std::function<void(CanvasMgr&)> revive;
    std::function<void(CanvasMgr&)> finalAction;  // the diamond button in final mode
    std::function<void(CanvasMgr&)> giveUp;       // the close button, after the panel has closed
    int finalButtonRow = 843;   // "Back to map": the final action's label
    int continueDescRow = 480;  // "The bar is full! Continue this level?": why the level stopped
    // A family whose panel opens with a type (the event it serves) has a row per type; -1: any.
    int type = -1;
    // Without the diamond continue, the second button of continue mode takes the final action.
    bool diamondContinue = true;
    int videoRow = 14;  // "Free": the video button's label
};

// One pack of a prop: how many of the prop, and how many lives come with it.
struct PuzzlePack {
    int props = 0;
    int lives = 0;
};

// What the pack panel of one puzzle sells and where the goods go.
struct PuzzlePackRow {
    std::string panel;  // "TriplePackPanel"
    int activity = 0;   // the purchase tag's source
    std::string videoCode;
    std::array<std::array<PuzzlePack, 3>, 3> packs{};  // [prop type][pack]
    std::function<std::array<int, 2>()> priceIds;       // packs 1 and 2
    std::function<int&(int type)> videoCount;
    std::vector<std::string> sprites;  // the prop pictures by type
    std::function<void(CanvasMgr&, engine::Vec3 from, int type, int count)> props;
    std::function<void(CanvasMgr&, engine::Vec3 from, int count)> lives;
    // A shop opened by event rather than by prop has a row per type; -1: any.
    int type = -1;
    int titleRow = 31001;  // "Prop packs"
    std::function<int()> videosADay{};  // empty: one video pack per prop type and level
    int diamonds = 0;  // above 0: pack 1 costs this many diamonds instead of a purchase
    std::string tagPrefix{};  // the purchase tag before the price id; empty: activity_type_
    bool codeOnPress = false;  // the tag goes out as a code when pressed, not after the purchase
};

// The rows of the three panel families; each puzzle adds its own when its folder registers.
class PuzzleRows {
public:
    static void Add(PuzzleLifeRow member);
    static void Add(PuzzleFinishRow member);
    static void Add(PuzzlePackRow member);
    static void Add(PuzzleLifeExit exit);

    static const PuzzleLifeRow* Life(const std::string& panel);
    static const PuzzleFinishRow* Finish(const std::string& panel, int type = -1);
    static const PuzzlePackRow* Pack(const std::string& panel, int type = -1);
    static const PuzzleLifeExit* LifeExit(const std::string& panel);
};

}  // namespace game
