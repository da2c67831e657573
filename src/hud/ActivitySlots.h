#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The events' set-up steps that the HUD runs once at start, in one fixed order, each given
// the game time. Every event fills its own slot by name; an empty slot does nothing.
class ActivitySlots {
public:
    using Step = std::function<void(int time)>;

    ActivitySlots();

    // False (with a log line) for a name that is not in the list.
    bool Set(const std::string& name, Step step);
    void RunAll(int time) const;
    std::vector<std::string> Names() const;

private:
    std::vector<std::pair<std::string, Step>> slots_;
};

}  // namespace game
