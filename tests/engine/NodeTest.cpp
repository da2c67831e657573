/*
 * Exercises node trees inside a live world: lookup by path, lifecycle hooks, destruction, sibling
 * order, parenting, rect layout, cloning and scene teardown. The hook checks attach a HookLog that
 * appends to the fixture's vector, change the tree or run frames, then compare the entries with
 * the expected sequence, so a missing, repeated or misplaced call fails. Awake and OnEnable run
 * within AddComponent or SetActive, whereas Start and Update need a frame, so tests clear the log
 * between phases to isolate what each one causes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/World.h"
#include "support/EngineTest.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// Records every hook in order, so a test can check which fired and how often.
struct HookLog : engine::Behaviour {
    std::vector<std::string>* log;
    // Prefixes each entry, so hooks of several nodes can share one log and still be told apart, as
    // in "doomed.Start".
    std::string tag;
    HookLog(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void Awake() override { log->push_back(tag + ".Awake"); }
    void OnEnable() override { log->push_back(tag + ".OnEnable"); }
    void Start() override { log->push_back(tag + ".Start"); }
    void Update() override { log->push_back(tag + ".Update"); }
    void OnDisable() override { log->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

class NodeTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> log;  // outlives the world, whose teardown still runs hooks
};

TEST_F(NodeTest, FindByPathWalksNestedNamesAndReportsMissingOnes) {
    Node* root = Node::Create("Canvas");
    Node* bg = root->AddChild("bg");
    Node* img = bg->AddChild("img4");
    bg->AddChild("img4");  // a later namesake is never found before the first
    img->SetActive(false);  // inactive children are still found

    EXPECT_EQ(root->Find("bg/img4"), img);
    EXPECT_EQ(root->Find("bg"), bg);
    // An empty path names the node it is called on; it does not count as a failed search.
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("bg/none"), nullptr);
    EXPECT_EQ(root->Find("none/img4"), nullptr);
    // The world search begins at the roots, so its path includes the root's own name, which a
    // search from a node leaves out.
    EXPECT_EQ(engine::World::Get().Find("Canvas/bg/img4"), img);
    EXPECT_EQ(img->Path(), "Canvas/bg/img4");
    // Only index 0 exists here, so an index past the end gives null.
    EXPECT_EQ(root->GetChild(5), nullptr);
}

TEST_F(NodeTest, ActivationHooksFireOncePerChange) {
    Node* parent = Node::Create("p");
    Node* child = parent->AddChild("c");
    child->AddComponent<HookLog>(&log, "c");
    // The node is already active, so both hooks run inside AddComponent, before any frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));

    log.clear();
    child->SetActive(true);  // already active: nothing
    EXPECT_TRUE(log.empty());

    // Turning the parent off fires the child's OnDisable, because a node counts as active only
    // while its ancestors are too; the child's own flag stays on until the next line.
    parent->SetActive(false);
    child->SetActive(false);  // already inactive in the hierarchy: no second OnDisable
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));

    log.clear();
    parent->SetActive(true);  // child itself is still off
    EXPECT_TRUE(log.empty());
    child->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable"}));  // Awake only ever once
}

TEST_F(NodeTest, AwakeWaitsForFirstActivationAndStartForFirstFrame) {
    Node* n = Node::Create("n");
    n->SetActive(false);
    auto* h = n->AddComponent<HookLog>(&log, "n");
    EXPECT_TRUE(log.empty());
    // Releases the Awake held back while the node was inactive, followed by OnEnable. Start then
    // comes once, in the first of the two frames and ahead of that frame's Update.
    n->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.Update"}));

    log.clear();
    // With the node still active, disabling the component alone also stops Update: the next frame
    // adds nothing after OnDisable.
    h->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"n.OnDisable"}));
}

TEST_F(NodeTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    Node* root = Node::Create("root");
    Node* child = root->AddChild("child");
    child->AddComponent<HookLog>(&log, "c");
    engine::NodeHandle handle = child->handle();
    auto compHandle = child->GetComponent<HookLog>()->handle<HookLog>();

    Node::Destroy(child);
    EXPECT_TRUE(handle);  // still there for the rest of the frame
    EXPECT_EQ(root->Find("child"), child);
    // The child is freed by the end of this frame, so its raw pointer must not be used from here
    // on; the handles tell that it is gone.
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(log.back(), "c.OnDestroy");

    Node* now = root->AddChild("now");
    engine::NodeHandle nowHandle = now->handle();
    // Takes effect within the call, so the handle is empty without running a frame.
    Node::DestroyImmediate(now);
    EXPECT_FALSE(nowHandle);
}

// Runs `act` in its first Update only.
struct OnFirstUpdate : engine::Behaviour {
    std::function<void()> act;
    explicit OnFirstUpdate(std::function<void()> a) : act(std::move(a)) {}
    void Update() override {
        // The exchange empties act before the call, so later Updates do nothing, and the callback
        // lives in a local while it runs, whatever it does to the tree.
        if (auto a = std::exchange(act, nullptr)) a();
    }
};

// The frame walks the list of behaviours it started with even when an Update changes the tree:
// one destroyed on the way is not called again, one added starts on the next frame, and a frame
// with no change after that still calls everyone.
TEST_F(NodeTest, AnUpdateThatChangesTheTreeLeavesTheRestOfTheFrameSound) {
    Node* root = Node::Create("root");
    // Captured by reference and filled in below, because the changer has to be added first to
    // update ahead of the node it destroys.
    Node* doomed = nullptr;
    root->AddChild("changer")->AddComponent<OnFirstUpdate>([&] {
        Node::DestroyImmediate(doomed);
        root->AddChild("added")->AddComponent<HookLog>(&log, "added");
    });
    doomed = root->AddChild("doomed");
    doomed->AddComponent<HookLog>(&log, "doomed");
    root->AddChild("kept")->AddComponent<HookLog>(&log, "kept");
    log.clear();
    RunFrames(1);
    // Both Starts precede the Updates. The changer then destroys doomed, which logs OnDisable and
    // OnDestroy but no Update, while added wakes at once and gets its Start a frame later.
    EXPECT_EQ(log, (std::vector<std::string>{"doomed.Start", "kept.Start", "doomed.OnDisable", "doomed.OnDestroy",
                                             "added.Awake", "added.OnEnable", "kept.Update"}));
    log.clear();
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"added.Start", "kept.Update", "added.Update", "kept.Update", "added.Update"}));
}

TEST_F(NodeTest, SiblingOrderAndReparenting) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* x = a->AddChild("x");
    Node* y = a->AddChild("y");
    Node* z = a->AddChild("z");
    // The order goes from x, y, z to y, z, x here, and to z, y, x once z is made first.
    x->SetAsLastSibling();
    EXPECT_EQ(a->GetChild(0), y);
    EXPECT_EQ(x->GetSiblingIndex(), 2);
    z->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), z);

    a->SetLocalPosition({10, 0, 0});
    b->SetLocalPosition({100, 0, 0});
    y->SetLocalPosition({5, 5, 0});
    // Keeping the world x of 10 + 5 = 15 under a parent at 100 gives a local x of 15 - 100 = -85.
    y->SetParent(b, true);  // keeps its world position
    EXPECT_EQ(y->parent(), b);
    EXPECT_NEAR(y->position().x, 15, 1e-4);
    EXPECT_NEAR(y->localPosition().x, -85, 1e-4);
    // With a local x of 0, the node jumps from world x 10 to 100.
    z->SetParent(b, false);  // keeps its local position
    EXPECT_NEAR(z->position().x, 100, 1e-4);
    EXPECT_EQ(a->childCount(), 1);

    b->SetParent(y);  // into its own descendant: refused
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(NodeTest, RectAnchorsPivotAndWorldCorners) {
    Node* canvas = Node::Create("Canvas");
    canvas->SetSizeDelta({1080, 1920});
    Node* top = canvas->AddChild("top");
    top->SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
    top->SetPivot({0.5f, 1});
    // The size delta is added to the span between the anchors: 1080 + 0 wide, and 0 + 200 high
    // because both anchors share the same y.
    top->SetSizeDelta({0, 200});
    EXPECT_EQ(top->size(), (Vec2{1080, 200}));
    // The canvas is centred on its origin, so its top edge is at 1920 / 2 = 960, and a pivot on
    // the top edge puts the node exactly there.
    EXPECT_NEAR(top->localPosition().y, 960, 1e-3);

    Vec3 c[4];
    top->GetWorldCorners(c);
    // Corner 0 is the lower left and corner 2 the upper right: x reaches 1080 / 2 to either side,
    // and y runs from 960 - 200 = 760 to 960.
    EXPECT_NEAR(c[0].x, -540, 1e-3);
    EXPECT_NEAR(c[0].y, 760, 1e-3);
    EXPECT_NEAR(c[2].x, 540, 1e-3);
    EXPECT_NEAR(c[2].y, 960, 1e-3);

    canvas->SetSizeDelta({720, 1280});  // the child follows its anchors
    EXPECT_EQ(top->size(), (Vec2{720, 200}));
    EXPECT_NEAR(top->position().y, 640, 1e-3);

    canvas->SetLocalScale({2, 2, 1});
    canvas->SetLocalEulerAngles({0, 0, 90});
    // A round trip under a scaled and rotated parent, so the inverse has to undo both and not just
    // an offset.
    const Vec3 p = top->TransformPoint({10, 0, 0});
    EXPECT_NEAR(top->InverseTransformPoint(p).x, 10, 1e-3);
}

// Carries plain data and counts its Awake calls, so a clone can be checked for copied values and
// for waking exactly once.
struct Payload : engine::Behaviour {
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(NodeTest, InstantiateCopiesTheTreeAndItsComponents) {
    auto tmpl = Node::CreateDetached("item");
    tmpl->AddChild("icon")->SetLocalPosition({3, 4, 0});
    tmpl->AddComponent<Payload>()->value = 7;
    EXPECT_EQ(tmpl->GetComponent<Payload>()->awakes, 0);  // a detached template is never awake

    Node* list = Node::Create("list");
    Node* a = Node::Instantiate(*tmpl, list);
    Node* b = Node::Instantiate(*tmpl, list);
    ASSERT_NE(a, b);
    EXPECT_EQ(list->childCount(), 2);
    EXPECT_EQ(a->Find("icon")->localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(a->GetComponent<Payload>()->value, 7);
    // The template's count is 0, so 1 means that the clone itself woke once on joining the live
    // tree.
    EXPECT_EQ(a->GetComponent<Payload>()->awakes, 1);
    a->GetComponent<Payload>()->value = 1;
    EXPECT_EQ(b->GetComponent<Payload>()->value, 7);
    EXPECT_NE(a->GetComponent<Payload>()->instanceId(), b->GetComponent<Payload>()->instanceId());
}

TEST_F(NodeTest, PersistentRootsSurviveASceneTeardown) {
    Node* keep = Node::Create("[Timer]");
    engine::World::Get().DontDestroyOnLoad(keep);
    Node* gone = Node::Create("Canvas");
    engine::NodeHandle goneHandle = gone->handle();
    // Only keep was marked persistent, so one call empties the other root's handle and leaves keep
    // to be found by name.
    engine::World::Get().DestroyScene(0);
    EXPECT_FALSE(goneHandle);
    EXPECT_EQ(engine::World::Get().Find("[Timer]"), keep);
}

}  // namespace
