#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/CheckerboardType.h"

namespace game {

class BasePanel;
class CanvasMgr;

// The one path by which every event panel opens: a show callback that hands Init its single
// value (of the kind the panel expects), the hide callback (replacing whatever an earlier
// opening left, also by none), the layer, and the step that must come first. The table holds
// only the panels that differ from the standard opener; an event's module adds its own at install.
class EventOpeners {
public:
    // Bundle: a panel of the event's own asset bundle, made under that bundle's parent.
    enum class Layer { Panel, Bottom, Bundle };
    enum class Before { None, HideTown, Wipe, HideArrow };

    struct Row {
        std::string_view panel;
        Layer layer = Layer::Panel;
        Before before = Before::None;
        std::optional<bool> fixed{};  // Init gets this flag whatever the caller passes
        CheckerboardType board = CheckerboardType::Normal;  // the wipe's look
    };

    // The operation of the panel's own class that runs right after Init with the opener's
    // remaining arguments; the event that brings the panel's class fills it.
    using Step = std::function<void(BasePanel& panel, const std::any& args)>;

    // The panel's spec; the standard one for a panel the table does not name.
    static Row Find(std::string_view panel);
    // A panel that opens otherwise than the standard way; a second row for a panel replaces the
    // first, so installing twice changes nothing.
    static void Add(Row row);
    // What a jump from an event code opens for its activity (ShowGoodsActivityPanel).
    using Jump = void (*)(CanvasMgr& mgr);
    static void AddJump(int activity, Jump jump);
    // Opens the panel of `opener` (its name without "Show"). `stepArgs` set means a second step.
    static void Open(CanvasMgr& mgr, std::string_view opener, std::any value, std::function<void()> hide,
                     std::any stepArgs = {});
    // Every opener that takes no argument, by panel name, for the runner.
    static std::vector<std::pair<std::string, void (CanvasMgr::*)()>> PlainOpeners();
    // A panel the runner opens by name as the game opens it, where the panel manager has no
    // opener of that name (a ranking that opens as its button does); `later`: it is made once
    // the server has answered.
    struct RunnerOpener {
        std::function<void(CanvasMgr&)> open;
        bool later = false;
    };
    static void AddRunnerOpener(const std::string& panel, RunnerOpener opener);
    static const std::map<std::string, RunnerOpener>& RunnerOpeners();
    // The same for an opener that takes a whole number (a status, a page).
    using NumberOpener = std::function<void(CanvasMgr&, int)>;
    static void AddRunnerOpener(const std::string& panel, NumberOpener opener);
    static const std::map<std::string, NumberOpener>& RunnerNumberOpeners();

    void SetStep(const std::string& panel, Step step);
    void RunStep(const std::string& panel, BasePanel& target, const std::any& args) const;

private:
    std::map<std::string, Step, std::less<>> steps_;
};

}  // namespace game
