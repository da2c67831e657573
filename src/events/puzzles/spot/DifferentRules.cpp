/*
 * Holds the arithmetic behind a spot level: hit tests, picture fitting and zoom, level numbering
 * across chapters, the draw of goods and the state of one play. The DifferentRules functions keep
 * no state and work on the tables they are given. Areas are known by their index in a list, and
 * DifferentPlay stores those same indices as finds, so the list order must not change during a
 * play. DifferentPlay needs Start before its first tap or second.
 */
#include "events/puzzles/spot/DifferentRules.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace game {

bool DifferentRules::Contains(const DifferentEventDataConfig& area, engine::Vec2 p) {
    // Position is the centre and Rect the full size. Halving as float keeps odd sizes exact:
    // centre 100 with width 51 covers 74.5 to 125.5.
    const float hx = static_cast<float>(area.Rect.x) * 0.5f, hy = static_cast<float>(area.Rect.y) * 0.5f;
    const float cx = static_cast<float>(area.Position.x), cy = static_cast<float>(area.Position.y);
    return cx - hx <= p.x && p.x <= cx + hx && cy - hy <= p.y && p.y <= cy + hy;
}

int DifferentRules::HitIndex(const std::vector<DifferentEventDataConfig>& areas, engine::Vec2 p) {
    for (size_t i = 0; i < areas.size(); ++i)
        if (Contains(areas[i], p)) return static_cast<int>(i);
    return -1;
}

// The finds may be in any order, as they follow the player's taps, so each index is searched for:
// with count 4 and finds {2, 0} the result is 1.
int DifferentRules::FirstUnfound(int count, const std::vector<int>& found) {
    for (int i = 0; i < count; ++i)
        if (std::find(found.begin(), found.end(), i) == found.end()) return i;
    return -1;
}

namespace {

// Rounds down on both sides of zero, where a plain cast would round towards it: -3.5 becomes -4,
// not -3.
DifferentPoint Floored(engine::Vec2 v) {
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y))};
}

}  // namespace

DifferentEventDataConfig DifferentRules::GoodHitArea(engine::Vec2 position, engine::Vec2 size) {
    const DifferentPoint s = Floored(size);
    // Each side is raised on its own, so a small good stays easy to tap: 32.7 x 80.2 gives 50 x
    // 80.
    return {Floored(position), {std::max(s.x, kLeastHit), std::max(s.y, kLeastHit)}};
}

// The padding is added to the full size, 5 on each side of the centre, and no minimum applies. The
// mark of a small good can therefore be smaller than its hit area: 30 x 30 is marked as 40 x 40
// but hit as 50 x 50.
DifferentEventDataConfig DifferentRules::GoodMarkArea(engine::Vec2 position, engine::Vec2 size) {
    const float pad = static_cast<float>(kMarkPad);
    return {Floored(position), Floored({size.x + pad, size.y + pad})};
}

float DifferentRules::FitScale(engine::Vec2 size) {
    // Written as a negation so that NaN is caught along with zero and negative sizes, before the
    // divisions below.
    if (!(size.x > 0 && size.y > 0)) return 1;
    // The tighter side decides: 1428 x 538 gives min(1, 0.5, 1) = 0.5.
    return std::min({1.0f, kFitBox.x / size.x, kFitBox.y / size.y});
}

float DifferentRules::Pinch(float scale, float distance, float previous, float least, float most) {
    if (!(previous > 0)) return std::clamp(scale, least, most);
    // The relative change is doubled and added to the scale, not multiplied into it: fingers going
    // from 100 to 110 apart add 0.2, so 1.0 becomes 1.2. least must not exceed most, as std::clamp
    // requires.
    return std::clamp((distance / previous - 1) * kPinchGain + scale, least, most);
}

engine::Vec2 DifferentRules::Clamp(engine::Vec2 position, engine::Vec2 halfRange) {
    // A negative range would give std::clamp a lower bound above the upper one, so it becomes 0
    // and pins that axis to the centre: range (-20, 30) turns (15, 45) into (0, 30).
    const float hx = std::max(halfRange.x, 0.0f), hy = std::max(halfRange.y, 0.0f);
    return {std::clamp(position.x, -hx, hx), std::clamp(position.y, -hy, hy)};
}

int DifferentRules::LevelCount(const DifferentConfig& chapters) {
    int n = 0;
    for (const auto& c : chapters.List) n += static_cast<int>(c.Items.size());
    return n;
}

// Sums the sizes of the chapters before this one: sizes 3, 5, 4 give 8 for chapter 2. A chapter
// past the end gives the total count, a negative one gives 0.
int DifferentRules::FirstIndex(const DifferentConfig& chapters, int chapter) {
    int n = 0;
    for (int i = 0; i < chapter && i < static_cast<int>(chapters.List.size()); ++i)
        n += static_cast<int>(chapters.List[static_cast<size_t>(i)].Items.size());
    return n;
}

// Walks the chapters with a running first index. With sizes 3, 5, 4, global 5 is not below 3, then
// is below 8, giving chapter 1, level 2. Empty chapters are passed over, and a number outside the
// table gives nullopt.
std::optional<DifferentRules::Place> DifferentRules::PlaceOf(const DifferentConfig& chapters, int global) {
    if (global < 0) return std::nullopt;
    int first = 0;
    for (size_t c = 0; c < chapters.List.size(); ++c) {
        const int n = static_cast<int>(chapters.List[c].Items.size());
        if (global < first + n) return Place{static_cast<int>(c), global - first};
        first += n;
    }
    return std::nullopt;
}

// The pointer leads into the given table, so it is valid just as long as that table lives
// unchanged; null means there is no such level.
const DifferentSubsectionConfigs* DifferentRules::Level(const DifferentConfig& chapters, int global) {
    const auto place = PlaceOf(chapters, global);
    if (!place) return nullptr;
    return &chapters.List[static_cast<size_t>(place->chapter)].Items[static_cast<size_t>(place->level)];
}

// A negative number counts as the first level. An empty table also yields 0, so the result is not
// proof that the chapter exists.
int DifferentRules::ChapterOf(const DifferentConfig& chapters, int next) {
    if (const auto place = PlaceOf(chapters, std::max(next, 0))) return place->chapter;
    return std::max(static_cast<int>(chapters.List.size()) - 1, 0);
}

std::vector<SeekGoodsItemInfo> DifferentRules::DrawGoods(const BaileyActivityConfigs& levels) {
    std::vector<SeekGoodsItemInfo> drawn;
    for (const auto& row : levels.List) {
        // A negative count would turn into a huge size in the cast below.
        const int count = std::max(row.Count, 0);
        std::vector<int> pool(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) pool[static_cast<size_t>(i)] = i;
        SeekGoodsItemInfo level;
        // An odd count rounds down, so 7 goods give 3. Erasing each drawn index from the pool is
        // what prevents repeats. A row with fewer than 2 goods still adds an empty entry, which
        // keeps the result aligned with the rows.
        for (int k = 0; k < count / 2; ++k) {
            const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
            level.Item.push_back(pool[static_cast<size_t>(at)]);
            pool.erase(pool.begin() + at);
        }
        drawn.push_back(std::move(level));
    }
    return drawn;
}

int DifferentRules::VideosADay(int group) {
    switch (group) {
        case 2: return 3;
        case 3: return 5;
        case 4: return 10;
        default: return 2;
    }
}

void DifferentPlay::Start(int areas) {
    Areas = areas;
    FindList.clear();
    // Starts one second high because Step takes it off at once: 121 becomes 120.
    DownTime = DifferentRules::kDownTime + 1;
    Step();
}

// A miss is not recorded as a find, and a repeated index is refused before it is stored. FindList
// therefore holds distinct areas, and its size can be compared with Areas: with 3 areas the third
// new index returns Won.
DifferentPlay::Tap DifferentPlay::OnTap(int index) {
    if (index < 0) {
        DownTime = std::max(DownTime - DifferentRules::kMissSeconds, 0);
        return Tap::Miss;
    }
    if (std::find(FindList.begin(), FindList.end(), index) != FindList.end()) return Tap::Again;
    FindList.push_back(index);
    return static_cast<int>(FindList.size()) >= Areas ? Tap::Won : Tap::Found;
}

bool DifferentPlay::Step() {
    DownTime = std::max(DownTime - 1, 0);
    return TimedOut();
}

}  // namespace game
