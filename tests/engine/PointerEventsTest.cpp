/*
 * Plays taps and touches at small node trees under a canvas and checks which handlers hear what,
 * and in which order. Recorder components write "name:event" strings to a log owned by the test,
 * and Button listeners change local counters or strings. Both refer to locals of the test, so they
 * must not get events once those locals are gone. The cases cover the choice between click and
 * drag, bubbling, hover, interactability, forwarding through a mask and polled touch state.
 */
#include "UiFixture.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"

using namespace engine;
using ui_test::Recorder;
using ui_test::UiTest;

namespace {

using Strings = std::vector<std::string>;
constexpr unsigned kAll = ~0u;
constexpr unsigned kClick = PointerBit(PointerEventKind::Click);
constexpr unsigned kDrag = PointerBit(PointerEventKind::BeginDrag) | PointerBit(PointerEventKind::Drag) |
                           PointerBit(PointerEventKind::EndDrag);

// Forwards presses inside it to what lies below, as a focus mask does.
class PassThrough : public Behaviour, public PointerHandler {
public:
    PassThrough() : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) | kClick) {}
    void OnPointerDown(PointerEvent& e) override { Forward(PointerEventKind::Down, e); }
    void OnPointerUp(PointerEvent& e) override { Forward(PointerEventKind::Up, e); }
    void OnPointerClick(PointerEvent& e) override { Forward(PointerEventKind::Click, e); }

private:
    void Forward(PointerEventKind kind, PointerEvent& e) const {
        const auto hits = EventSystem::Get().RaycastAll(e.position);
        // While the mask is on top it is itself the first hit, so the second is what it covers.
        // With a single hit nothing lies below and the event is not passed on.
        if (hits.size() >= 2) EventSystem::ExecutePointerEvent(hits[1].node.get(), kind, e);
    }
};

}  // namespace

TEST_F(UiTest, ClickNeedsTheUpWithoutADragStarted) {
    struct Case {
        float move;
        Strings expected;
    };
    // The limit is inclusive: by default a move of 9.9 is still a click, while exactly 10 starts a
    // drag. After that the button gets no click, although a move of 10 ends well inside its 100
    // unit square.
    const Case cases[] = {
        {0, {"button:click"}},
        {9.9f, {"button:click"}},
        {10, {"list:begin", "list:drag", "list:end"}},  // the threshold: the list takes over
        {300, {"list:begin", "list:drag", "list:end"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Node* list = Rect(canvas_, "list", {}, {800, 800});
        list->AddComponent<Recorder>(kDrag, &log);
        Node* button = Rect(list, "button", {}, {100, 100});
        button->AddComponent<Recorder>(kClick, &log);
        Tap(kCenter, Vec2{0, c.move});
        EXPECT_EQ(log, c.expected) << "moved " << c.move;
        // The log belongs to this round of the loop, so the list must go before the log its
        // recorders point to leaves scope.
        Node::DestroyImmediate(list);
    }
}

TEST_F(UiTest, DragThresholdIsSettableAndClickNeedsTheSameObject) {
    std::vector<std::string> log;
    Node* list = Rect(canvas_, "list", {}, {800, 800});
    list->AddComponent<Recorder>(kDrag, &log);
    Rect(list, "a", {-200, 0}, {100, 100})->AddComponent<Recorder>(kClick, &log);
    Rect(list, "b", {200, 0}, {100, 100})->AddComponent<Recorder>(kClick, &log);

    // The default threshold would turn both moves below into drags; 500 keeps 400 and 30 under it.
    EventSystem::Get().SetDragThreshold(500);
    Tap(kCenter + Vec2{-200, 0}, {400, 0});  // up over "b": no drag yet, and not the pressed object
    EXPECT_TRUE(log.empty());
    // A move of 30 stays inside "a", which reaches 50 from its centre, so press and release share
    // one object.
    Tap(kCenter + Vec2{-200, 0}, {30, 0});
    EXPECT_EQ(log, (Strings{"a:click"}));
}

// The icon is hit but handles nothing, so the search climbs to its parent. It stops at the first
// taker, the row, and does not go on to the panel, even though the panel records clicks as well.
TEST_F(UiTest, EventsBubbleToTheFirstNodeThatTakesThem) {
    std::vector<std::string> log;
    Node* panel = Rect(canvas_, "panel", {}, {600, 600});
    panel->AddComponent<Recorder>(kClick, &log);
    Node* row = Rect(panel, "row", {}, {400, 400}, false);
    row->AddComponent<Recorder>(kClick | PointerBit(PointerEventKind::Down), &log);
    Rect(row, "icon", {}, {100, 100});  // an image with no handler

    Tap(kCenter);
    EXPECT_EQ(log, (Strings{"row:down", "row:click"}));  // the panel above hears nothing
}

// The panel is entered once and stays entered while the pointer moves from one child to the other.
// Entering runs from parent to child and leaving from child to parent, and the release ends the
// hover on whatever is still entered.
TEST_F(UiTest, EnterAndExitFollowThePointer) {
    std::vector<std::string> log;
    const unsigned hover = PointerBit(PointerEventKind::Enter) | PointerBit(PointerEventKind::Exit);
    Node* panel = Rect(canvas_, "panel", {}, {600, 600});
    panel->AddComponent<Recorder>(hover, &log);
    Rect(panel, "a", {-200, 0}, {100, 100})->AddComponent<Recorder>(hover, &log);
    Rect(panel, "b", {200, 0}, {100, 100})->AddComponent<Recorder>(hover, &log);
    Tap(kCenter + Vec2{-200, 0}, {400, 0});
    EXPECT_EQ(log, (Strings{"panel:enter", "a:enter", "a:exit", "b:enter", "b:exit", "panel:exit"}));
}

TEST_F(UiTest, ButtonClicksOnlyWhileInteractable) {
    Node* n = Rect(canvas_, "button", {}, {100, 100});
    auto* button = n->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });

    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // The button itself is enabled again first, so a click lost here can only be due to the group
    // on its parent.
    canvas_->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(kCenter);
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables the button below it";
}

TEST_F(UiTest, ButtonListenersAreReplacedAndRemovedById) {
    auto* button = Rect(canvas_, "button", {}, {100, 100})->AddComponent<Button>();
    std::string heard;
    const int first = button->onClick().Add([&] { heard += "a"; });
    button->onClick().Add([&] { heard += "b"; });
    // The id from Add still names its own listener after a later Add, so removing the first leaves
    // "b" in place.
    button->onClick().Remove(first);
    Tap(kCenter);
    EXPECT_EQ(heard, "b");

    button->onClick().RemoveAll();
    button->onClick().Add([&] { heard += "c"; });
    Tap(kCenter);
    EXPECT_EQ(heard, "bc");
}

TEST_F(UiTest, MaskPassesClicksToWhatLiesBelow) {
    auto* button = Rect(canvas_, "button", {}, {100, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    // Added after the button under the same parent, the mask is hit before it.
    Node* mask = Rect(canvas_, "mask", {}, {1080, 1920});
    Tap(kCenter);
    EXPECT_EQ(clicks, 0) << "a plain full-screen image swallows the click";

    mask->AddComponent<PassThrough>();
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->pressed() == false) << "the forwarded up released the button";
    // The point is 300 from the centre, beyond the button's half width of 50, so Forward finds one
    // hit and sends nothing.
    Tap(kCenter + Vec2{300, 0});  // only the mask is there
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PollingAndMultiTouchSwitch) {
    std::vector<std::string> log;
    Rect(canvas_, "a", {-200, 0}, {100, 100})->AddComponent<Recorder>(kAll, &log);
    Rect(canvas_, "b", {200, 0}, {100, 100})->AddComponent<Recorder>(kAll, &log);
    auto& es = EventSystem::Get();

    // With multi-touch on, both pointers count and each rectangle is clicked. With it off only the
    // first pointer counts: one touch is reported and "b" gets no click.
    for (bool multi : {true, false}) {
        log.clear();
        Input::SetMultiTouchEnabled(multi);
        es.PointerDown(1, kCenter + Vec2{-200, 0});
        es.PointerDown(2, kCenter + Vec2{200, 0});
        RunFrames(1);
        EXPECT_TRUE(Input::GetMouseButton(0));
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
        EXPECT_EQ(Input::GetTouch(0).position, (kCenter + Vec2{-200, 0}));
        es.PointerUp(1, kCenter + Vec2{-200, 0});
        es.PointerUp(2, kCenter + Vec2{200, 0});
        RunFrames(1);
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_EQ(std::count(log.begin(), log.end(), "b:click"), multi ? 1 : 0) << multi;
        EXPECT_EQ(std::count(log.begin(), log.end(), "a:click"), 1) << multi;
        // The touch count has to be zero one frame after the releases; the frame that handles them
        // is not held to that.
        RunFrames(1);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}
