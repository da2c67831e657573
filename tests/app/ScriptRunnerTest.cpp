/*
 * Runs short scripts through app::ScriptRunner against a small scene and checks the outcome, the
 * printed text and the effect on the nodes. The fixture builds one canvas with a button, a
 * draggable piece, a hidden node and an input field, and ties counters to them. Run hands a script
 * to a new runner and returns its Outcome: whether it went well, the message, the line reached and
 * whether it quit. Scene, counters, clock and the out stream live as long as the fixture, so they
 * carry over between Run calls in one test, while line numbers start again at 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/Prefs.h"
#include "engine/RectMask.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/EngineTest.h"

using engine::Node;

namespace {

// Counts the drag events that reach a piece.
struct DragProbe : engine::Behaviour, engine::PointerHandler {
    int begins = 0, drags = 0, ends = 0;
    // The handler is built with a mask of the three drag kinds it counts; a new On... override
    // here needs its bit added to the mask as well.
    DragProbe()
        : engine::PointerHandler(engine::PointerBit(engine::PointerEventKind::BeginDrag) |
                                 engine::PointerBit(engine::PointerEventKind::Drag) |
                                 engine::PointerBit(engine::PointerEventKind::EndDrag)) {}
    void OnBeginDrag(engine::PointerEvent&) override { ++begins; }
    void OnDrag(engine::PointerEvent&) override { ++drags; }
    void OnEndDrag(engine::PointerEvent&) override { ++ends; }
};

// Counts its Update calls, which lets a test tell frames that ran from time that passed on the
// clocks alone.
struct Ticker : engine::Behaviour {
    int frames = 0;
    void Update() override { ++frames; }
};

class ScriptRunnerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas::SetScreenSize({1080, 1920});
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        Node* panel = canvas->AddChild("MissionPanel");
        panel->SetSizeDelta({600, 800});
        // Scripts name this node MissionPanel/CloseBtn: paths start below the canvas, so "Canvas"
        // itself is left out.
        Node* close = panel->AddChild("CloseBtn");
        close->SetSizeDelta({100, 100});
        close->SetAnchoredPosition({200, 300});
        close->AddComponent<engine::Image>();
        close->AddComponent<engine::Button>()->onClick().Add([this] { ++clicks; });
        // The text sits on a child, not on the button, so a print of CloseBtn that shows "Close"
        // proves that the text is looked up below the named node.
        close->AddChild("Label")->AddComponent<engine::Text>()->SetText("Close");
        Node* piece = canvas->AddChild("Piece");
        piece->SetSizeDelta({100, 100});
        piece->SetAnchoredPosition({-300, -300});
        piece->AddComponent<engine::Image>();
        drag = piece->AddComponent<DragProbe>();
        Node* cell = canvas->AddChild("Cell");
        cell->SetSizeDelta({100, 100});
        cell->SetAnchoredPosition({300, -300});
        canvas->AddChild("Hidden")->SetActive(false);
        field = canvas->AddChild("Name")->AddComponent<engine::InputField>();
        field->onValueChanged().Add([this](const std::string&) { ++edits; });
        ticker = canvas->AddComponent<Ticker>();
    }

    // The runner lives for this one call but writes to the fixture's out, so a second Run in the
    // same test appends to what the first one printed.
    app::ScriptRunner::Outcome Run(const std::string& script) {
        std::istringstream in(script);
        app::ScriptRunner runner(*loop_, out);
        return runner.Run(in);
    }

    int clicks = 0;
    int edits = 0;
    engine::InputField* field = nullptr;
    DragProbe* drag = nullptr;
    Ticker* ticker = nullptr;
    std::ostringstream out;
};

TEST_F(ScriptRunnerTest, TapClicksTheNodeAndDragMovesAPiece) {
    ASSERT_TRUE(Run("tap MissionPanel/CloseBtn\n").ok);
    EXPECT_EQ(clicks, 1);
    // This drag comes from the fixture's helper, not from a script step. One gesture must begin
    // and end exactly once, while the number of moves between depends on how the helper splits the
    // path, hence the lower bound.
    Drag("Piece", "Cell");
    EXPECT_EQ(drag->begins, 1);
    EXPECT_GE(drag->drags, 1);
    EXPECT_EQ(drag->ends, 1);
}

// A button scrolled out of its list's view is brought into it first, as a player would drag
// the list, so the tap reaches it and not what lies where it is clipped.
TEST_F(ScriptRunnerTest, TapScrollsAListToTheButtonFirst) {
    Node* view = engine::World::Get().Find("Canvas")->AddChild("Lane");
    view->SetSizeDelta({200, 300});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::RectMask>();
    auto* list = view->AddComponent<engine::ScrollRect>();
    list->SetHorizontal(false);
    Node* content = view->AddChild("Content");
    // Anchors and pivot at the top centre hang the content down from the view's top edge: 1000
    // units of rows behind a window of 300, so most of them start out clipped.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({200, 1000});
    list->SetContent(content);
    std::vector<int> taps(10);
    for (int i = 0; i < 10; ++i) {
        Node* b = content->AddChild("B" + std::to_string(i));
        b->SetSizeDelta({200, 100});
        b->SetAnchorMin({0.5f, 1});
        b->SetAnchorMax({0.5f, 1});
        // B0 is placed 50 below the content's top and B9 950 below it, far outside the 300 that
        // show at first.
        b->SetAnchoredPosition({0, -50.0f - 100 * i});
        b->AddComponent<engine::Image>();
        // The index is captured by value because it changes with the loop; taps is captured by
        // reference and outlives the run below, which ends inside this test.
        b->AddComponent<engine::Button>()->onClick().Add([&taps, i] { ++taps[i]; });
    }
    // The order makes the list travel both ways: down to the last row, back up to the first, then
    // down to the middle. A tap that landed on a neighbour would show up as a count in the wrong
    // slot.
    ASSERT_TRUE(Run("tap Lane/Content/B9\ntap Lane/Content/B0\ntap Lane/Content/B5\n").ok);
    EXPECT_EQ(taps, (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST_F(ScriptRunnerTest, TypeFillsAnInputFieldWithTheRestOfTheLine) {
    ASSERT_TRUE(Run("type Name  Rose  of the harbour   # a note\n").ok);
    // One space separates the path from the text, so the second one is kept as a leading space.
    // Inner double spaces stay too, while the note and the blanks before it are dropped.
    EXPECT_EQ(field->text(), " Rose  of the harbour");
    // The text is set in one go, so the field reports one change rather than one per character.
    EXPECT_EQ(edits, 1);
    ASSERT_TRUE(Run("type Name\n").ok);
    // With nothing after the path the step succeeds and empties the field.
    EXPECT_EQ(field->text(), "");
    const auto outcome = Run("type MissionPanel/CloseBtn x\n");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "line 1: MissionPanel/CloseBtn is no input field");
}

TEST_F(ScriptRunnerTest, PrintAndTreeShowActiveFlagsAndTexts) {
    ASSERT_TRUE(Run("print MissionPanel/CloseBtn\nprint Hidden\ntree MissionPanel\n").ok);
    EXPECT_EQ(out.str(),
              "MissionPanel/CloseBtn active=1 text=Close\n"
              "Hidden active=0 text=\n"
              "MissionPanel\n"
              "  CloseBtn\n"
              "    Label \"Close\"\n");
}

// Rows that share a name are reached by an index among their namesakes, from 0, without
// renaming them; the canvas's own root and the scene's roots take an index too.
TEST_F(ScriptRunnerTest, PathsTakeAnIndexAmongNodesOfTheSameName) {
    Node* list = engine::World::Get().Find("Canvas")->AddChild("List");
    for (const char* label : {"first", "second", "third"})
        list->AddChild("Item")->AddChild("Label")->AddComponent<engine::Text>()->SetText(label);
    list->AddChild("Other");
    // These two have no parent, so Row[1] has to be found among the scene's roots instead of below
    // the canvas.
    Node::Create("Row")->AddChild("Label")->AddComponent<engine::Text>()->SetText("row 0");
    Node::Create("Row")->AddChild("Label")->AddComponent<engine::Text>()->SetText("row 1");
    ASSERT_TRUE(Run("print List/Item\nprint List/Item[0]\nprint List/Item[2]/Label\nprint Row[1]/Label\nprint Row/Label\n").ok);
    EXPECT_EQ(out.str(),
              "List/Item active=1 text=first\n"
              "List/Item[0] active=1 text=first\n"
              "List/Item[2]/Label active=1 text=third\n"
              "Row[1]/Label active=1 text=row 1\n"
              "Row/Label active=1 text=row 0\n");
    // Three items take indices 0 to 2 and two rows 0 to 1, so [3] and Row[2] are one too far. The
    // others hold no number or lack the closing bracket; each is reported as a missing node, with
    // the path as it was written.
    for (const char* path : {"List/Item[3]", "List/Item[x]", "List/Item[2", "List/Item[]", "Row[2]/Label"}) {
        const auto outcome = Run(std::string("print ") + path + "\n");
        EXPECT_FALSE(outcome.ok) << path;
        EXPECT_EQ(outcome.message, std::string("line 1: no such node: ") + path);
    }
}

// Whoever drives the game through a pipe reads each step's lines as the step ends.
TEST_F(ScriptRunnerTest, EachStepFlushesWhatItPrinted) {
    // An ostream's flush calls sync on its buffer, so seen stays empty until something flushes.
    // Checking seen instead of str() is what tells flushed text from text that is merely buffered.
    struct Flushed : std::stringbuf {
        std::string seen;
        int sync() override {
            seen = str();
            // Zero reports success; -1 would make the stream set its bad bit.
            return 0;
        }
    } buffer;
    std::ostream piped(&buffer);
    std::istringstream in("print Hidden\n");
    ASSERT_TRUE(app::ScriptRunner(*loop_, piped).Run(in).ok);
    EXPECT_EQ(buffer.seen, "Hidden active=0 text=\n");
}

TEST_F(ScriptRunnerTest, WaitRunsFramesButPausedTimeOnlyMovesTheClocks) {
    const double wall = clock().UnixSeconds();
    ASSERT_TRUE(Run("wait 1\nframes 3\n").ok);
    // A frame lasts 1/60 s: wait 1 runs 60 of them and frames 3 adds three.
    EXPECT_EQ(ticker->frames, 63);
    EXPECT_NEAR(clock().UnixSeconds() - wall, 63.0 / 60.0, 1e-6);

    ASSERT_TRUE(Run("pause\nwait 10\nresume\n").ok);
    // The ten paused seconds reach the wall clock but not Update, so the count stays at 63.
    EXPECT_EQ(ticker->frames, 63);
    EXPECT_NEAR(clock().UnixSeconds() - wall, 10 + 63.0 / 60.0, 1e-6);

    // Taken after the waits, so the differences below hold the clock steps alone.
    const double mono = clock().Monotonic();
    ASSERT_TRUE(Run("clock +3600\n").ok);
    EXPECT_EQ(ticker->frames, 63);
    EXPECT_NEAR(clock().UnixSeconds() - wall, 3610 + 63.0 / 60.0, 1e-6);
    EXPECT_NEAR(clock().Monotonic() - mono, 3600, 1e-6);  // time away is real time

    ASSERT_TRUE(Run("clock -600\n").ok);
    // 3610 - 600 = 3010 seconds, plus the 63 frames.
    EXPECT_NEAR(clock().UnixSeconds() - wall, 3010 + 63.0 / 60.0, 1e-6);
    EXPECT_NEAR(clock().Monotonic() - mono, 3600, 1e-6);  // only the phone's date goes back
}

TEST_F(ScriptRunnerTest, AStepThatCannotBeDoneStopsTheRunNamingItsLine) {
    // Blank lines and notes count as lines: in the first script tap Nothing is the fourth, after
    // the wait, an empty line and the note.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\n\n# note\ntap Nothing\nwait 1\n", "line 4: no such node: Nothing"},
        {"tap Hidden\n", "line 1: node inactive: Hidden"},
        {"jump Piece\n", "line 1: unknown step: jump"},
        {"wait soon\n", "line 1: wait needs one number"},
        {"clock 5\n", "line 1: clock needs a signed number"},
        {"drag Piece\n", "line 1: drag needs two node paths"},
        {"ready 0\n", "line 1: the game scene did not start in time"},
        {"ready soon\n", "line 1: ready takes at most a number of seconds"},
    };
    for (const auto& c : cases) {
        const auto outcome = Run(c.script);
        EXPECT_FALSE(outcome.ok) << c.script;
        // rfind with position 0 matches at the start only, so a message may go on after the
        // expected words.
        EXPECT_EQ(outcome.message.rfind(c.message, 0), 0u) << outcome.message;
    }
    // wait 0.1 is six frames at 60 per second. The total also shows that none of the refused steps
    // in the other scripts ran a frame.
    EXPECT_EQ(ticker->frames, 6);  // the first case ran its wait, nothing after the failing line
}

// `try` prints what its step could not do and the run goes on; a step it holds that works is
// the step itself, and a `try` with nothing to try is a fault of the script.
TEST_F(ScriptRunnerTest, TryPrintsAFailedStepAndTheRunGoesOn) {
    const auto outcome = Run("try tap Hidden\ntry tap MissionPanel/CloseBtn # the close\ntry jump\nframes 2\n");
    EXPECT_TRUE(outcome.ok) << outcome.message;
    // The line in the outcome is the last one reached, here the frames step, not one of the lines
    // whose try failed.
    EXPECT_EQ(outcome.line, 4);
    EXPECT_EQ(clicks, 1);
    // Two frames come from the last step and the rest pass during the tap that worked, as a
    // refused step runs none.
    EXPECT_EQ(ticker->frames, 4);
    EXPECT_EQ(out.str(), "try line 1: node inactive: Hidden\ntry line 3: unknown step: jump\n");
    for (const char* script : {"try\n", "try try tap Piece\n"}) {
        const auto bad = Run(script);
        EXPECT_FALSE(bad.ok) << script;
        EXPECT_EQ(bad.message, "line 1: try needs a step") << script;
    }
}

TEST_F(ScriptRunnerTest, SaveWritesTheStoredTextAndQuitEndsTheRun) {
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    engine::Prefs::SetString("save_player_data", R"({"Gold":5})");
    engine::Prefs::SetString("other", "x");
    const auto file = dataDir() / "out.json";
    const auto other = dataDir() / "other.txt";
    const auto outcome = Run("save " + file.string() + "\nsave " + other.string() + " other\nquit\nwait 5\n");
    // Closed after the run, because the save steps read the store while it is open.
    engine::Prefs::Close();
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(outcome.quit);
    EXPECT_EQ(outcome.line, 3);
    std::ifstream a(file), b(other);
    // The empty braces make a default istreambuf_iterator, which stands for the end of the stream,
    // so the whole file is compared.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), R"({"Gold":5})");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "x");
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
}

}  // namespace
