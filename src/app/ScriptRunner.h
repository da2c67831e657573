#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace app {

class FrameLoop;

// Runs the headless step language, one step a line (see docs/headless-runner.md).
// A step that cannot be done stops the run and names its line.
class ScriptRunner {
public:
    struct Outcome {
        bool ok = true;
        int line = 0;
        std::string message;
        bool quit = false;  // the script (or the game) asked to quit
    };

    ScriptRunner(FrameLoop& loop, std::ostream& out);

    Outcome Run(std::istream& script);
    Outcome RunLine(const std::string& line, int lineNumber);

    // Writes the window as drawn to a PNG; only the window installs one, so headless runs
    // refuse the screenshot step.
    using ScreenshotHandler = std::function<bool(const std::string& pngPath)>;
    static void SetScreenshotHandler(ScreenshotHandler handler);

    // The sprites the window's last drawn frame showed as placeholders; only the window
    // installs one, so headless runs refuse the placeholders step.
    using PlaceholderHandler = std::function<std::vector<std::string>()>;
    static void SetPlaceholderHandler(PlaceholderHandler handler);

    // Opens a panel by name through the game's opener; the game installs it, so the runner
    // knows no game classes. Without one the open step fails.
    using OpenHandler = std::function<bool(const std::string& name, const std::string& arg, std::string& error)>;
    static void SetOpenHandler(OpenHandler handler);
    // Closes an open panel as its close button does (Press), tells whether it is still open
    // (Ask), or puts it away (Force); and lists every opener as "NAME ARG", ARG being what it
    // takes (none, bool, int, number). The game installs both.
    enum class CloseStep { Press, Ask, Force };
    using CloseHandler = std::function<bool(const std::string& name, CloseStep step, std::string& error)>;
    static void SetCloseHandler(CloseHandler handler);
    using PanelListHandler = std::function<std::vector<std::string>()>;
    static void SetPanelListHandler(PanelListHandler handler);
    // Checks the layout of the open panel NAME on the drawn frame, writing its faults; only the
    // window installs one.
    using LayoutHandler = std::function<bool(const std::string& name, std::ostream& out, std::string& error)>;
    static void SetLayoutHandler(LayoutHandler handler);

    // The merge board for `tap cell N`, `drag cell A cell B` and `board`: the screen point of a
    // cell (false when no board shows) and the board as text. The game installs it.
    struct BoardHandler {
        std::function<bool(int cell, float& x, float& y)> cellPoint;
        std::function<std::string()> describe;
    };
    static void SetBoardHandler(BoardHandler handler);

    // A path from the canvas root ("MissionPanel/bg/CloseBtn"), or from any root by its name.
    static engine::Node* Resolve(const std::string& path);

private:
    Outcome Fail(int line, const std::string& message) const;
    Outcome Tap(const std::vector<std::string>& args, int line);
    Outcome Type(const std::vector<std::string>& args, const std::string& text, int line);
    Outcome Drag(const std::vector<std::string>& args, int line);
    Outcome Pinch(const std::vector<std::string>& args, int line);
    Outcome Print(const std::vector<std::string>& args, int line);
    Outcome Tree(const std::vector<std::string>& args, int line);
    Outcome Save(const std::vector<std::string>& args, int line);
    Outcome Screenshot(const std::vector<std::string>& args, int line);
    Outcome Placeholders(const std::vector<std::string>& args, int line);
    Outcome Open(const std::vector<std::string>& args, int line);
    Outcome Close(const std::vector<std::string>& args, int line);
    Outcome Panels(const std::vector<std::string>& args, int line);
    Outcome Layout(const std::vector<std::string>& args, int line);
    Outcome Board(const std::vector<std::string>& args, int line);
    Outcome Press(float x0, float y0, float x1, float y1, bool drag, int line);
    bool CellPoint(const std::string& text, float& x, float& y, int line, Outcome& error) const;
    engine::Node* ActiveNode(const std::string& path, int line, Outcome& error) const;

    FrameLoop& loop_;
    std::ostream& out_;
};

}  // namespace app
