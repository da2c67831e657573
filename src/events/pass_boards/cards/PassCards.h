#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "events/pass_boards/engine/PassBoardConfigs.h"

namespace game {

class CanvasMgr;

// The pass events' cards on the main board's order strip, as rows: which record a card reads,
// whether it shows a chest badge or pass progress, its picture's scales and what a tap opens.
// A later event's card is one more row.
struct PassCardRow {
    enum class Kind { Chest, Pass };

    int activity = 0;
    const char* name = "";  // the card's node on the strip asset, and its component's name
    Kind kind = Kind::Chest;
    std::function<int()> count = nullptr;  // the badge (chest cards) or the chest length (pass cards)
    std::function<int()> points = nullptr;  // pass cards: the pass points
    std::function<const std::vector<TreasuremapItemConfigs>&()> rows = nullptr;  // pass cards: the pass rows
    std::function<bool()> hintAllowed = nullptr;  // pass cards: the chest hint may show (Maze: levels left)
    bool barByWidth = false;  // pass cards: the bar's width is fill × 164, else the image's fill
    bool hasPicture = true;
    float restScale = 1;
    float peakScale = 1.1f;
    std::function<void(CanvasMgr&)> open = nullptr;
};

// What a pass card shows of its event's pass.
struct PassCardProgress {
    int have = 0;
    int need = 0;
    int tier = 0;
    float fill = 0;

    std::string Text() const { return std::to_string(have) + "/" + std::to_string(need); }
    static PassCardProgress Of(const std::vector<TreasuremapItemConfigs>& rows, int points);
};

class PassCards {
public:
    // The cards the events added, in the order the strip sets them up; a second Add of one
    // activity replaces its card in place.
    static const PassCardRow& Add(PassCardRow row);
    static const std::deque<PassCardRow>& Rows();
    static const PassCardRow* Row(int activity);
    static const PassCardRow* Row(const std::string& name);
};

}  // namespace game
