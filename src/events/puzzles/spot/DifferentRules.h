#pragma once

#include <optional>
#include <vector>

#include "core/Activity.h"
#include "core/data/SeekGoodsItemInfo.h"
#include "engine/Math.h"
#include "events/common/PuzzleLives.h"
#include "events/puzzles/spot/DifferentConfigs.h"

namespace game {

// The rules both spot events share, given the tables and the record: pure.
class DifferentRules {
public:
    static constexpr int kDownTime = 120;
    static constexpr int kMissSeconds = 10;
    static constexpr int kWarnFrom = 15;
    static constexpr int kReviveSeconds = 61;
    static constexpr float kBarWidth = 502;
    static constexpr float kTapPixels = 12;
    static constexpr float kPinchGain = 2;
    static constexpr int kLeastHit = 50;
    static constexpr int kMarkPad = 10;
    static constexpr engine::Vec2 kFitBox{714, 538};

    static LivesRule Lives() { return {3, 1800}; }

    // Whether p lies in the area, bounds included.
    static bool Contains(const DifferentEventDataConfig& area, engine::Vec2 p);
    // The first area listed that holds p; -1 for none.
    static int HitIndex(const std::vector<DifferentEventDataConfig>& areas, engine::Vec2 p);
    // The first of `count` areas not found yet; -1 when all are.
    static int FirstUnfound(int count, const std::vector<int>& found);

    // A placed good's areas: its floored centre, at least 50 x 50 to hit, its size + 10 to mark.
    static DifferentEventDataConfig GoodHitArea(engine::Vec2 position, engine::Vec2 size);
    static DifferentEventDataConfig GoodMarkArea(engine::Vec2 position, engine::Vec2 size);
    // The picture's scale to fit the play box, never enlarged.
    static float FitScale(engine::Vec2 size);

    // A pinch from the previous distance to this one; unchanged when the previous touches
    // coincide (the ratio has no meaning).
    static float Pinch(float scale, float distance, float previous, float least, float most);
    static engine::Vec2 Clamp(engine::Vec2 position, engine::Vec2 halfRange);

    // Global level numbering across the chapters.
    struct Place {
        int chapter = 0;
        int level = 0;  // inside its chapter
    };
    static int LevelCount(const DifferentConfig& chapters);
    static int FirstIndex(const DifferentConfig& chapters, int chapter);
    static std::optional<Place> PlaceOf(const DifferentConfig& chapters, int global);
    static const DifferentSubsectionConfigs* Level(const DifferentConfig& chapters, int global);
    // The chapter that holds the next level to play; the last once every level is won.
    static int ChapterOf(const DifferentConfig& chapters, int next);

    // Half of each row's goods, drawn without repeats in draw order.
    static std::vector<SeekGoodsItemInfo> DrawGoods(const BaileyActivityConfigs& levels);

    // Videos a day in the magnifier pack by the player's group.
    static int VideosADay(int group);
};

// One play of a level: the countdown and the finds.
struct DifferentPlay {
    enum class Tap { Miss, Again, Found, Won };

    int DownTime = 0;
    int Areas = 0;
    std::vector<int> FindList;

    void Start(int areas);
    // The tap's outcome; a miss costs ten seconds.
    Tap OnTap(int index);
    // One second; true when the time is up.
    bool Step();
    bool TimedOut() const { return DownTime < 1; }
    bool Warning() const { return DownTime <= DifferentRules::kWarnFrom; }
    void Revive() { DownTime += DifferentRules::kReviveSeconds; }
};

}  // namespace game
