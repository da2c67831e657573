#pragma once

#include <string>
#include <vector>

namespace game {

class CanvasMgr;

// Opens a panel by name through its opener, for the headless runner's `open NAME [ARG]`.
class PanelOpeners {
public:
    // False with a reason when there is no game canvas, no opener of that name, a bad
    // argument, or the panel could not be made.
    static bool Open(const std::string& name, const std::string& arg, std::string& error);
    static bool Open(CanvasMgr& mgr, const std::string& name, const std::string& arg, std::string& error);
    static std::vector<std::string> Names();
    // Every opener as "NAME ARG [EXAMPLE]", ARG one of none, bool, int, number; EXAMPLE the
    // argument its caller would give it now, where the kind alone does not say.
    static std::vector<std::string> List();
    // Press: closes the open panel NAME as its close button does; Ask: whether it is open;
    // Force: deactivates it with the manager's close step.
    enum class Step { Press, Ask, Force };
    static bool Close(const std::string& name, Step step, std::string& error);
};

}  // namespace game
