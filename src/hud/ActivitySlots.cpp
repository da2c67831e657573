/*
 * Keeps a fixed list of named steps and runs them in list order. The constructor lays down one
 * empty slot per name, Set fills a slot, and RunAll calls the filled ones with the same time. The
 * order in which the slots are filled therefore has no effect on the order in which they run.
 */
#include "hud/ActivitySlots.h"

#include "engine/Log.h"

namespace game {
namespace {

// The position in this array is the position in the run, and Set refuses a name that is not listed
// here.
const char* const kOrder[] = {
    "FeierPass", "Castle",  "Sailboat",      "Bailey",       "Seabed",     "Fruit",      "Halloween",
    "ThanksGiving", "Treasure", "Anna",      "Find",         "ChristmasTree", "Monopoly", "DoubleStore",
    "Triple",    "Different", "Blindbox",    "SeekGoods",    "Peak",       "StrengthPack", "PiggyDiamond",
    "Treasuremap", "Draw",  "Sports",        "Illustrated",  "Magic",      "Racing",     "Sand",
    "PiggyBankTip", "Screw", "Balloon",      "Fishing",      "Garden",     "Maze",       "Cake",
    "CatchGoose", "Challenge", "Search",     "Baby",         "Jigsaw",     "Pinball",    "Alice",
    "Archaeology", "Fortune", "Wizard",      "Easter",       "Farm",       "Dinosaur",   "Loong",
    "Dress",
};

}  // namespace

ActivitySlots::ActivitySlots() {
    for (const char* name : kOrder) slots_.emplace_back(name, nullptr);
}

bool ActivitySlots::Set(const std::string& name, Step step) {
    for (auto& [slotName, slot] : slots_) {
        if (slotName != name) continue;
        // A second step for the same name replaces the first, and an empty one clears the slot.
        slot = std::move(step);
        return true;
    }
    engine::Log::Error("ActivitySlots: no event set-up named ", name);
    return false;
}

void ActivitySlots::RunAll(int time) const {
    // A copy, so a step that fills another slot does not disturb the pass.
    const auto slots = slots_;
    // A step set during this pass first runs in the next RunAll.
    for (const auto& [name, step] : slots)
        if (step) step(time);
}

std::vector<std::string> ActivitySlots::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : slots_) names.push_back(entry.first);
    return names;
}

}  // namespace game
