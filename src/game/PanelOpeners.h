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
};

}  // namespace game
