/*
 * Plays a text script against the running game, one step per line. Run reads the lines and RunLine
 * strips comments, splits the words and hands them to the step's own method; the Outcome that
 * comes back ends the script at the first failure, unless the step stands under `try`. Pointer
 * steps send events through UiProbe and run frames on the loop in between, so the game sees a
 * press and its lift in separate frames. What belongs to the game or the window is reached through
 * handlers shared by all runners, and a step whose handler is not installed fails.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/FrameLoop.h"
#include "app/UiProbe.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/World.h"

namespace app {
namespace {

constexpr double kReadyLimit = 30;  // seconds of frames that ready waits by default
constexpr double kSettleLimit = 10;  // seconds of frames that settle waits by default

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Runs of blanks count as one separator and a carriage return counts as a blank, so scripts
    // with Windows line ends split the same way. A blank line gives no words.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// One part of a path: "Item" is the first child of that name, "Item[2]" the third, so rows that
// share a name can each be reached without renaming them.
struct PathPart {
    std::string_view name;
    size_t index = 0;
};

std::optional<PathPart> ParsePart(std::string_view part) {
    const size_t open = part.find('[');
    if (open == std::string_view::npos) return PathPart{part, 0};
    // For "Item[2]" the bracket is at 4 and the size is 7, so one character, "2", is taken. For
    // "Item[" the count wraps round to the largest size_t, substr gives what is left, which is
    // nothing, and the empty check below refuses it.
    const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
    size_t index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (part.back() != ']' || digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return PathPart{part.substr(0, open), index};
}

// The index-th node of that name among `nodes` (destroyed ones and, for roots, inactive ones
// do not count).
engine::Node* Nth(const std::vector<std::shared_ptr<engine::Node>>& nodes, const PathPart& part, bool activeOnly) {
    // Counts only the nodes that match, so index 2 passes over two of that name and returns the
    // third, whatever other siblings lie between.
    size_t seen = 0;
    for (const auto& n : nodes) {
        if (n->destroyed() || (activeOnly && !n->activeInHierarchy()) || n->name() != part.name) continue;
        if (seen++ == part.index) return n.get();
    }
    return nullptr;
}

// Walks `path` down from `from`'s children; null when a part does not parse or is missing.
engine::Node* Walk(engine::Node* from, std::string_view path) {
    // The last part ends at path.size(), which puts `start` one past it and ends the loop. Empty
    // parts are skipped, so "a//b" and "a/b/" reach the same node as "a/b". Inactive children are
    // found too; callers that need an active node check for it themselves.
    for (size_t start = 0; from && start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view text = path.substr(start, slash - start);
        if (!text.empty()) {
            const auto part = ParsePart(text);
            from = part ? Nth(from->children(), *part, false) : nullptr;
        }
        start = slash + 1;
    }
    return from;
}

bool ParseNumber(const std::string& text, double& out) {
    const char* begin = text.data();
    // from_chars accepts a minus but no plus, and steps such as `clock +3600` are written with
    // one.
    if (!text.empty() && text[0] == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    // The whole word must be used up, so "5s" is refused instead of being read as 5.
    return ec == std::errc() && end == text.data() + text.size();
}

// The settings key that `save` writes out when the step names none.
constexpr const char* kPlayerSaveKey = "save_player_data";
constexpr int kDragFrames = 8;
constexpr float kPinchSpread = 200;  // pixels between a pinch's fingers as they go down
constexpr double kPinchLimit = 2000;
constexpr int kCloseFrames = 90;  // the longest closing animation
constexpr int kOffScreenFrames = 120;  // two seconds for a part to slide back onto the screen

// This and the accessors below each hold one handler in a function-local static, built at first
// use and empty until it is set. Steps test for an empty handler before calling it.
ScriptRunner::ScreenshotHandler& ScreenshotHook() {
    static ScriptRunner::ScreenshotHandler handler;
    return handler;
}

ScriptRunner::PlaceholderHandler& PlaceholderHook() {
    static ScriptRunner::PlaceholderHandler handler;
    return handler;
}

ScriptRunner::OpenHandler& OpenHook() {
    static ScriptRunner::OpenHandler handler;
    return handler;
}

ScriptRunner::CloseHandler& CloseHook() {
    static ScriptRunner::CloseHandler handler;
    return handler;
}

ScriptRunner::PanelListHandler& PanelListHook() {
    static ScriptRunner::PanelListHandler handler;
    return handler;
}

ScriptRunner::LayoutHandler& LayoutHook() {
    static ScriptRunner::LayoutHandler handler;
    return handler;
}

ScriptRunner::BoardHandler& BoardHook() {
    static ScriptRunner::BoardHandler handler;
    return handler;
}

}  // namespace

// Setting a handler replaces the former one for all runners; setting an empty one makes the steps
// that need it fail again.
void ScriptRunner::SetBoardHandler(BoardHandler handler) { BoardHook() = std::move(handler); }

void ScriptRunner::SetOpenHandler(OpenHandler handler) { OpenHook() = std::move(handler); }

void ScriptRunner::SetCloseHandler(CloseHandler handler) { CloseHook() = std::move(handler); }

void ScriptRunner::SetPanelListHandler(PanelListHandler handler) { PanelListHook() = std::move(handler); }

void ScriptRunner::SetLayoutHandler(LayoutHandler handler) { LayoutHook() = std::move(handler); }

void ScriptRunner::SetScreenshotHandler(ScreenshotHandler handler) { ScreenshotHook() = std::move(handler); }

void ScriptRunner::SetPlaceholderHandler(PlaceholderHandler handler) { PlaceholderHook() = std::move(handler); }

ScriptRunner::ScriptRunner(FrameLoop& loop, std::ostream& out) : loop_(loop), out_(out) {}

ScriptRunner::Outcome ScriptRunner::Fail(int line, const std::string& message) const {
    return {false, line, "line " + std::to_string(line) + ": " + message, false};
}

engine::Node* ScriptRunner::Resolve(const std::string& path) {
    // Canvases come first, so a path can start below a canvas without naming it. The first canvas
    // under which the whole path is found wins.
    for (engine::Node* canvas : UiProbe::CanvasRoots())
        if (engine::Node* n = Walk(canvas, path)) return n;
    // Among the scene's active roots: the one of that index, or without an index the first
    // of that name under which the rest is found, as the world's lookup does.
    const std::string_view text = path;
    const size_t slash = std::min(text.find('/'), text.size());
    const auto first = ParsePart(text.substr(0, slash));
    if (!first) return nullptr;
    const bool indexed = text.substr(0, slash).find('[') != std::string_view::npos;
    const auto& roots = engine::World::Get().roots();
    // With two active roots named "Canvas", "Canvas/Shop" is looked for under the first and then
    // the second, while "Canvas[1]/Shop" is looked for under the second only. The loop ends when
    // no further root has the name.
    for (PathPart part = *first; engine::Node* root = Nth(roots, part, true); ++part.index) {
        engine::Node* n = slash < text.size() ? Walk(root, text.substr(slash + 1)) : root;
        if (n || indexed) return n;
    }
    return nullptr;
}

// Null means that `error` has been filled in and the caller can return it as its own outcome; on
// success `error` is left alone.
engine::Node* ScriptRunner::ActiveNode(const std::string& path, int line, Outcome& error) const {
    engine::Node* n = Resolve(path);
    if (!n) error = Fail(line, "no such node: " + path);
    else if (!n->activeInHierarchy()) error = Fail(line, "node inactive: " + path);
    else return n;
    return nullptr;
}

ScriptRunner::Outcome ScriptRunner::Run(std::istream& script) {
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines are counted too, so a message's number is the line's number in
        // the script.
        ++lineNumber;
        Outcome o = RunLine(line, lineNumber);
        // A step's lines go out as it ends: whoever drives the game through a pipe reads them
        // while it runs, not when it quits.
        out_.flush();
        if (!o.ok || o.quit) return o;
        // The game can ask to quit by itself during a step's frames. That ends the script as a
        // success, with the remaining lines not run.
        if (engine::Engine::Get().quitRequested()) return {true, lineNumber, "", true};
    }
    return {true, lineNumber, "", false};
}

ScriptRunner::Outcome ScriptRunner::RunLine(const std::string& raw, int line) {
    // With no '#' find gives npos and the whole line is kept. The cut comes before the split, so
    // neither a path nor a typed text can hold a '#'.
    const std::string text = raw.substr(0, raw.find('#'));
    const auto args = Split(text);
    if (args.empty()) return {true, line, "", false};
    const std::string& cmd = args[0];
    // A step that may not be possible yet (a panel whose event has not reached it): its failure
    // is printed and the run goes on.
    if (cmd == "try") {
        if (args.size() < 2 || args[1] == "try") return Fail(line, "try needs a step");
        // The first word is "try", so the first match is the command itself. The rest runs under
        // the same line number, and since it is passed on as raw text, `try type ...` keeps its
        // spaces.
        Outcome o = RunLine(text.substr(text.find("try") + 3), line);
        // Handed back unchanged, so `try quit` still ends the run.
        if (o.ok) return o;
        out_ << "try " << o.message << "\n";
        return {true, line, "", false};
    }
    auto number = [&](size_t i, double& v) { return args.size() > i && ParseNumber(args[i], v); };

    if (cmd == "wait" || cmd == "clock" || cmd == "frames") {
        double v = 0;
        // Only `clock` may be negative. It also needs its sign written out, which is checked on
        // the word itself because the parsed number no longer shows a plus. `frames` drops a
        // fraction: 2.9 runs 2 frames.
        if (args.size() != 2 || !number(1, v) || (cmd != "clock" && v < 0))
            return Fail(line, cmd + " needs one number");
        if (cmd == "wait") loop_.RunFor(v);
        else if (cmd == "frames") loop_.RunFrames(static_cast<int>(v));
        else if (args[1][0] != '+' && args[1][0] != '-') return Fail(line, "clock needs a signed number of seconds, e.g. clock +3600");
        else if (v >= 0) loop_.PassTime(v);
        // Real time never runs back: only the phone's date can be set back.
        else loop_.MoveWall(v);
        return {true, line, "", false};
    }
    if (cmd == "ready") {
        // The limit is counted in frames at 60 to the second, so the default of 30 allows 1800
        // frames however long they take. The count also ends the loop once a quit is requested,
        // when RunFrames no longer runs any.
        double limit = kReadyLimit;
        if (args.size() > 2 || (args.size() == 2 && (!number(1, limit) || limit < 0))) return Fail(line, "ready takes at most a number of seconds");
        // Frames run until the game scene is the active one; the next frame shows it, taking input.
        for (int frame = 0; engine::Scenes::activeIndex() != 1 && frame < limit * 60; ++frame) loop_.RunFrames(1);
        if (engine::Scenes::activeIndex() != 1) return Fail(line, "the game scene did not start in time");
        loop_.RunFrames(1);
        return {true, line, "", false};
    }
    if (cmd == "settle") {
        double limit = kSettleLimit;
        if (args.size() > 2 || (args.size() == 2 && (!number(1, limit) || limit < 0))) return Fail(line, "settle takes at most a number of seconds");
        // An opening that plays before it takes input holds the input masks up until it is done.
        auto masked = [] {
            // A mask that cannot be found counts as down, so `settle` goes straight on in a scene
            // that has none.
            for (const char* mask : {"Canvas/GameCanvas/TopMask", "Canvas/GameCanvas/SpecityTopMask"})
                if (const engine::Node* n = Resolve(mask); n && n->activeInHierarchy()) return true;
            return false;
        };
        // Tested before each frame, so no frame is spent here when the masks are already down; the
        // default limit of 10 allows 600 frames.
        for (int frame = 0; masked() && frame < limit * 60; ++frame) loop_.RunFrames(1);
        if (masked()) return Fail(line, "the input masks are still up");
        loop_.RunFrames(1);
        return {true, line, "", false};
    }
    // Must come before the plain tap and drag below, which would take "cell" for a node path.
    if ((cmd == "tap" || cmd == "drag") && args.size() > 1 && args[1] == "cell") return Board(args, line);
    if (cmd == "board") return Board(args, line);
    if (cmd == "tap") return Tap(args, line);
    // Gets the uncut text besides the words, since splitting loses the spaces inside what is
    // typed.
    if (cmd == "type") return Type(args, text, line);
    if (cmd == "drag") return Drag(args, line);
    if (cmd == "pinch") return Pinch(args, line);
    if (cmd == "print") return Print(args, line);
    if (cmd == "tree" || cmd == "look") return Tree(args, line);
    if (cmd == "save") return Save(args, line);
    if (cmd == "screenshot") return Screenshot(args, line);
    if (cmd == "open") return Open(args, line);
    if (cmd == "placeholders") return Placeholders(args, line);
    if (cmd == "close") return Close(args, line);
    if (cmd == "panels") return Panels(args, line);
    if (cmd == "layout") return Layout(args, line);
    if (cmd == "pause" || cmd == "resume" || cmd == "quit") {
        if (args.size() != 1) return Fail(line, cmd + " takes no arguments");
        // Pause and resume reach the engine at once and run no frame; their effect on the game
        // shows in the steps that follow.
        if (cmd == "pause") engine::Engine::Get().Pause();
        else if (cmd == "resume") engine::Engine::Get().Resume();
        else {
            engine::Engine::Get().Quit();
            return {true, line, "", true};
        }
        return {true, line, "", false};
    }
    return Fail(line, "unknown step: " + cmd);
}

ScriptRunner::Outcome ScriptRunner::Tap(const std::vector<std::string>& args, int line) {
    if (args.size() != 2) return Fail(line, "tap needs one node path");
    if (engine::Engine::Get().paused()) return Fail(line, "tap while paused");
    Outcome error;
    engine::Node* n = ActiveNode(args[1], line, error);
    if (!n) return error;
    // When the list had to scroll, one frame runs before the node's place is read.
    if (UiProbe::ScrollIntoView(*n)) loop_.RunFrames(1);
    // A part moved off the screen (the HUD while a scene or a board has it away) is one no finger
    // reaches: the runner waits for it to slide back in, as a player would, then gives up.
    const engine::Vec2 screen = engine::Canvas::screenSize();
    const auto onScreen = [&](engine::Vec2 p) {
        // With no screen size known, every point counts as on the screen and the tap does not
        // wait. The edges belong to the screen: at a width of 1080, x = 1080 passes and 1081 does
        // not.
        return !(screen.x > 0 && screen.y > 0) || (p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y);
    };
    engine::Vec2 at = UiProbe::ScreenCentre(*n);
    for (int frame = 0; frame < kOffScreenFrames && !onScreen(at); ++frame) {
        loop_.RunFrames(1);
        // The node is looked up again after each frame, since the frame may have destroyed or
        // hidden it; the old pointer must not be used past that point.
        if (!(n = ActiveNode(args[1], line, error))) return error;
        at = UiProbe::ScreenCentre(*n);
    }
    if (!onScreen(at)) return Fail(line, "off the screen: " + args[1]);
    // The lift uses the point of the press even if the node moves during the frame between them.
    UiProbe::PointerDown(at);
    loop_.RunFrames(1);
    UiProbe::PointerUp(at);
    loop_.RunFrames(1);
    return {true, line, "", false};
}

// The text is the rest of the line after the path, spaces kept; it ends at a '#'.
ScriptRunner::Outcome ScriptRunner::Type(const std::vector<std::string>& args, const std::string& text, int line) {
    if (args.size() < 2) return Fail(line, "type needs a node path and a text");
    Outcome error;
    engine::Node* n = ActiveNode(args[1], line, error);
    if (!n) return error;
    // The field must sit on the named node itself; its children are not searched.
    auto* field = n->GetComponent<engine::InputField>();
    if (!field) return Fail(line, args[1] + " is no input field");
    // The search for the path starts behind the command word, so a path that itself contains
    // "type" is still found in the right place.
    const size_t path = text.find(args[1], text.find("type") + 4);
    // One separator is skipped and further spaces belong to the text: two spaces before "Ann" type
    // " Ann". With nothing after the path, the min keeps the start within the line and the typed
    // text is empty.
    std::string typed = text.substr(std::min(text.size(), path + args[1].size() + 1));
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t' || typed.back() == '\r')) typed.pop_back();
    field->SetText(typed);
    loop_.RunFrames(1);
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Drag(const std::vector<std::string>& args, int line) {
    if (args.size() != 3) return Fail(line, "drag needs two node paths");
    if (engine::Engine::Get().paused()) return Fail(line, "drag while paused");
    Outcome error;
    engine::Node* from = ActiveNode(args[1], line, error);
    if (!from) return error;
    // The drop place may be hidden: a slot that shows only once something is put on it.
    engine::Node* to = Resolve(args[2]);
    if (!to) return Fail(line, "no such node: " + args[2]);
    // Both centres are read before the press, so the drag heads for where the target stood at the
    // start, even if it moves while the pointer is down.
    const engine::Vec2 a = UiProbe::ScreenCentre(*from);
    const engine::Vec2 b = UiProbe::ScreenCentre(*to);
    return Press(a.x, a.y, b.x, b.y, true, line);
}

// Two fingers 200 pixels apart across the node's centre move apart (or together) by `pixels`
// in all over 8 frames, then lift: the spread never reaches zero, so the gesture stays a pinch.
ScriptRunner::Outcome ScriptRunner::Pinch(const std::vector<std::string>& args, int line) {
    double pixels = 0;
    if (args.size() != 3 || !ParseNumber(args[2], pixels)) return Fail(line, "pinch needs a node path and a number of pixels");
    // The fingers end at 200 plus `pixels` apart, so the lower limit keeps the final spread above
    // 10 and the upper one holds it to 2200.
    if (pixels <= -kPinchSpread + 10 || pixels > kPinchLimit)
        return Fail(line, "pinch moves the fingers by more than -190 and at most 2000 pixels");
    if (engine::Engine::Get().paused()) return Fail(line, "pinch while paused");
    Outcome error;
    engine::Node* n = ActiveNode(args[1], line, error);
    if (!n) return error;
    const engine::Vec2 centre = UiProbe::ScreenCentre(*n);
    // Side 0 is the left finger and side 1 the right, and `t` runs from 0 to 1 over the gesture.
    // With 100 pixels each finger starts 100 from the centre and ends 150 from it.
    const auto finger = [&](int side, float t) {
        const float half = (kPinchSpread + static_cast<float>(pixels) * t) / 2;
        return centre + engine::Vec2{side == 0 ? -half : half, 0};
    };
    // The side doubles as the pointer id, which keeps the two fingers apart. Both go down before a
    // frame runs, so the game never sees a frame with one finger only.
    for (int side = 0; side < 2; ++side) UiProbe::PointerDown(finger(side, 0), side);
    loop_.RunFrames(1);
    for (int i = 1; i <= kDragFrames; ++i) {
        for (int side = 0; side < 2; ++side) UiProbe::PointerMove(finger(side, static_cast<float>(i) / kDragFrames), side);
        loop_.RunFrames(1);
    }
    // Both fingers lift within the same frame, the second one first, at the points their last
    // moves reached.
    for (int side = 1; side >= 0; --side) UiProbe::PointerUp(finger(side, 1), side);
    loop_.RunFrames(1);
    return {true, line, "", false};
}

bool ScriptRunner::CellPoint(const std::string& text, float& x, float& y, int line, Outcome& error) const {
    double cell = 0;
    // The number is read as a double and must equal its whole part, so "7.0" is cell 7 while "7.5"
    // is refused.
    if (!ParseNumber(text, cell) || cell != static_cast<int>(cell) || cell < 0 || cell > 62) {
        error = Fail(line, "a cell is a whole number from 0 to 62");
        return false;
    }
    const BoardHandler& board = BoardHook();
    // A handler that is not installed and one that finds no point for the cell give the same
    // message.
    if (!board.cellPoint || !board.cellPoint(static_cast<int>(cell), x, y)) {
        error = Fail(line, "no merge board is showing");
        return false;
    }
    return true;
}

// Serves three steps: `board` prints the description, even while paused, and `tap cell A` and
// `drag cell A cell B` turn cell numbers into screen points and press there.
ScriptRunner::Outcome ScriptRunner::Board(const std::vector<std::string>& args, int line) {
    const BoardHandler& board = BoardHook();
    if (args[0] == "board") {
        if (args.size() != 1) return Fail(line, "board takes no arguments");
        if (!board.describe) return Fail(line, "no merge board is showing");
        out_ << board.describe();
        return {true, line, "", false};
    }
    if (engine::Engine::Get().paused()) return Fail(line, args[0] + " while paused");
    const bool drag = args[0] == "drag";
    if (!drag && args.size() != 3) return Fail(line, "tap cell needs one cell number");
    // "drag cell 3 cell 9" is five words, with the second "cell" at index 3 and the numbers at 2
    // and 4.
    if (drag && (args.size() != 5 || args[3] != "cell")) return Fail(line, "drag cell needs two cells: drag cell A cell B");
    Outcome error;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellPoint(args[2], x0, y0, line, error)) return error;
    // Both cells are resolved before the pointer goes down, so a bad second cell fails the step
    // without leaving a press behind.
    if (drag && !CellPoint(args[4], x1, y1, line, error)) return error;
    return drag ? Press(x0, y0, x1, y1, true, line) : Press(x0, y0, x0, y0, false, line);
}

// Shared by node drags and by both cell steps. A drag takes ten frames: one for the press, eight
// for the moves and one for the lift. A tap takes two.
ScriptRunner::Outcome ScriptRunner::Press(float x0, float y0, float x1, float y1, bool drag, int line) {
    const engine::Vec2 a{x0, y0};
    const engine::Vec2 b{x1, y1};
    UiProbe::PointerDown(a);
    loop_.RunFrames(1);
    // Starting at 1 makes the first move an eighth of the way and the last one land exactly on
    // `b`: from x = 0 to x = 80 the stops are 10, 20 and so on up to 80. Without `drag` the loop
    // body does not run.
    for (int i = 1; drag && i <= kDragFrames; ++i) {
        UiProbe::PointerMove(engine::Vec2::Lerp(a, b, static_cast<float>(i) / kDragFrames));
        loop_.RunFrames(1);
    }
    UiProbe::PointerUp(b);
    loop_.RunFrames(1);
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Print(const std::vector<std::string>& args, int line) {
    if (args.size() != 2) return Fail(line, "print needs one node path");
    // Hidden nodes can be printed too, so a script can see active=0 where ActiveNode would have
    // failed the step.
    engine::Node* n = Resolve(args[1]);
    if (!n) return Fail(line, "no such node: " + args[1]);
    out_ << args[1] << " active=" << (n->activeInHierarchy() ? 1 : 0) << " text=" << UiProbe::TextOf(*n) << "\n";
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Tree(const std::vector<std::string>& args, int line) {
    if (args.size() > 2) return Fail(line, args[0] + " takes at most one node path");
    std::vector<engine::Node*> tops;
    if (args.size() == 2) {
        Outcome error;
        engine::Node* n = ActiveNode(args[1], line, error);
        if (!n) return error;
        tops.push_back(n);
    } else {
        // Without a path the listing covers the active roots; a named node, by contrast, must be
        // active or the step fails.
        for (auto& r : engine::World::Get().roots())
            if (r->activeInHierarchy()) tops.push_back(r.get());
    }
    // `look` and `tree` share all of this and differ only in the flag passed last.
    for (engine::Node* top : tops) UiProbe::WriteTree(*top, out_, 0, args[0] == "look");
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Save(const std::vector<std::string>& args, int line) {
    if (args.size() < 2 || args.size() > 3) return Fail(line, "save needs a file and optionally a settings key");
    const std::string key = args.size() == 3 ? args[2] : kPlayerSaveKey;
    // An existing file is replaced. Binary mode keeps line ends as they are stored, and --put
    // reads its files in binary as well.
    std::ofstream file(args[1], std::ios::binary | std::ios::trunc);
    if (!file) return Fail(line, "cannot write " + args[1]);
    file << UiProbe::StoredText(key);
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Screenshot(const std::vector<std::string>& args, int line) {
    if (args.size() != 2) return Fail(line, "screenshot needs one file");
    const ScreenshotHandler& handler = ScreenshotHook();
    if (!handler) return Fail(line, "screenshot needs the window (not available headless)");
    if (!handler(args[1])) return Fail(line, "cannot write screenshot " + args[1]);
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Placeholders(const std::vector<std::string>& args, int line) {
    if (args.size() != 1) return Fail(line, "placeholders takes no arguments");
    const PlaceholderHandler& handler = PlaceholderHook();
    if (!handler) return Fail(line, "placeholders needs the window (not available headless)");
    std::vector<std::string> names = handler();
    // Sorted so that the line does not depend on the order in which the handler gives the names.
    // Two names print as "placeholders 2 a b", none as "placeholders 0".
    std::sort(names.begin(), names.end());
    out_ << "placeholders " << names.size();
    for (const std::string& name : names) out_ << ' ' << name;
    out_ << "\n";
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Open(const std::vector<std::string>& args, int line) {
    if (args.size() < 2 || args.size() > 3) return Fail(line, "open needs a panel name and optionally one argument");
    const OpenHandler& handler = OpenHook();
    if (!handler) return Fail(line, "open needs the game (no panel opener installed)");
    std::string error;
    // A missing argument is passed as an empty string. No frame runs here, so a script that needs
    // the panel to move on must follow with a step that runs frames.
    if (!handler(args[1], args.size() == 3 ? args[2] : "", error)) return Fail(line, "open " + args[1] + ": " + error);
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Close(const std::vector<std::string>& args, int line) {
    if (args.size() != 2) return Fail(line, "close needs a panel name");
    const CloseHandler& handler = CloseHook();
    if (!handler) return Fail(line, "close needs the game (no panel closer installed)");
    std::string error;
    // The handler is used in three ways: Press asks the panel to close, Ask returns true while it
    // is still open, and Force puts it away. Only a failed Press fails the step.
    if (!handler(args[1], CloseStep::Press, error)) return Fail(line, "close " + args[1] + ": " + error);
    // Its closing animation runs; a panel still open after it is put away, so the next step
    // starts from the screen under it. `close *` closes each pop-up the queue opens next.
    const int limit = args[1] == "*" ? kCloseFrames * 4 : kCloseFrames;
    // Ends as soon as Ask says the panel is gone, or after 90 frames. `close *` gets 360 and
    // presses again at frames 29, 59, 89 and so on, each press meant for a pop-up that has opened
    // since.
    for (int frame = 0; frame < limit && handler(args[1], CloseStep::Ask, error); ++frame) {
        loop_.RunFrames(1);
        if (args[1] == "*" && frame % 30 == 29) handler(args[1], CloseStep::Press, error);
    }
    // Asked once more because the loop above ends both on a closed panel and on the limit. Being
    // put away is reported in the output, but the step still succeeds.
    if (handler(args[1], CloseStep::Ask, error)) {
        out_ << "close " << args[1] << " stayed open; put away\n";
        handler(args[1], CloseStep::Force, error);
        loop_.RunFrames(1);
    }
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Panels(const std::vector<std::string>& args, int line) {
    if (args.size() != 1) return Fail(line, "panels takes no arguments");
    const PanelListHandler& handler = PanelListHook();
    if (!handler) return Fail(line, "panels needs the game (no panel list installed)");
    // One line for each entry; an empty list prints nothing and is still a success.
    for (const std::string& entry : handler()) out_ << "panel " << entry << "\n";
    return {true, line, "", false};
}

ScriptRunner::Outcome ScriptRunner::Layout(const std::vector<std::string>& args, int line) {
    if (args.size() != 2) return Fail(line, "layout needs a panel name");
    const LayoutHandler& handler = LayoutHook();
    if (!handler) return Fail(line, "layout needs the window (not available headless)");
    std::string error;
    // The handler writes to the runner's own output stream, so what it prints appears in order
    // with the lines of the other steps.
    if (!handler(args[1], out_, error)) return Fail(line, "layout " + args[1] + ": " + error);
    return {true, line, "", false};
}

}  // namespace app
