/*
 * Gives pointer tests a known screen, a canvas to build on and ways to see what the pointer met. A
 * test hangs nodes under the canvas with Rect, then either reads the raycast order by name through
 * Hits or drives a press with Tap and looks at what the Recorder components wrote. The event
 * system is one shared object, so it is reset on both sides of a test and no pointer state passes
 * from one test to the next.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "support/EngineTest.h"

namespace ui_test {

// Writes "<node>:<event>" for each event kind it was built to take.
class Recorder : public engine::Behaviour, public engine::PointerHandler {
public:
    // The log is borrowed and must outlive the recorder. Recorders given the same vector show the
    // order of events across nodes.
    Recorder(unsigned kinds, std::vector<std::string>* log) : PointerHandler(kinds), log_(log) {}
    void OnPointerDown(engine::PointerEvent&) override { Note("down"); }
    void OnPointerUp(engine::PointerEvent&) override { Note("up"); }
    void OnPointerClick(engine::PointerEvent&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEvent&) override { Note("begin"); }
    void OnDrag(engine::PointerEvent&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEvent&) override { Note("end"); }
    void OnPointerEnter(engine::PointerEvent&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEvent&) override { Note("exit"); }

private:
    void Note(const char* what) { log_->push_back(node()->name() + ":" + what); }
    std::vector<std::string>* log_;
};

// A 1080 x 1920 screen with one canvas of the same reference size, so canvas units are
// screen pixels and the canvas centre is (540, 960).
class UiTest : public testing_support::EngineTest {
protected:
    static constexpr engine::Vec2 kCenter{540, 960};

    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas::SetScreenSize({1080, 1920});
        engine::EventSystem::Get().Reset();
        canvas_ = engine::Node::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::EventSystem::Get().Reset();
        EngineTest::TearDown();
    }

    // A centred-anchor rect at `pos` from its parent's centre, with an image when asked.
    static engine::Node* Rect(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                              bool image = true) {
        engine::Node* n = parent->AddChild(name);
        n->SetSize(size);
        n->SetAnchoredPosition(pos);
        // Without an image the node has a size but no graphic of its own, which suits plain
        // holders.
        if (image) n->AddComponent<engine::Image>();
        return n;
    }
    std::vector<std::string> Hits(engine::Vec2 screen) const {
        std::vector<std::string> names;
        for (const auto& h : engine::EventSystem::Get().RaycastAll(screen)) names.push_back(h.node->name());
        return names;
    }
    // A frame runs after each step, so the press, the move and the release are not handled
    // together. With the default moveBy no move is sent; with {30, 0} from (540, 960) the pointer
    // moves to (570, 960) and is released there.
    void Tap(engine::Vec2 screen, engine::Vec2 moveBy = {}) {
        auto& es = engine::EventSystem::Get();
        es.PointerDown(0, screen);
        RunFrames(1);
        if (moveBy != engine::Vec2{}) {
            es.PointerMove(0, screen + moveBy);
            RunFrames(1);
        }
        es.PointerUp(0, screen + moveBy);
        RunFrames(1);
    }

    engine::Node* canvas_ = nullptr;
};

}  // namespace ui_test
