/*
 * Registers two small scenes whose builders count their runs and create a root node, then switches
 * between them directly and in the background. LoadAsync hands back a load object that the test
 * holds back, releases and queries while RunFrames moves it along. The scene registry is shared
 * static state, so the fixture resets it before and after each test. The builders capture the
 * fixture, so they may run only while it lives.
 */
#include "engine/Scenes.h"

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::Node;
using engine::NodeHandle;
using engine::Scenes;
using engine::World;

class ScenesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scenes::Reset();
        Scenes::Register(0, [this] { ++builds[0]; Node::Create("Loading"); });
        Scenes::Register(1, [this] { ++builds[1]; Node::Create("GameMgr")->AddChild("Canvas"); });
    }
    void TearDown() override {
        Scenes::Reset();
        EngineTest::TearDown();
    }
    int builds[2] = {0, 0};
};

// Restarts its own scene from inside its Update, as the loading screen's retry does.
class Restarter : public engine::Behaviour {
public:
    bool restart = false;
    void Update() override {
        if (!restart) return;
        // Cleared before the switch, so one request makes one load.
        restart = false;
        Scenes::Load(0);
        name = node()->name();  // the node must still be readable after the switch
    }
    std::string name;
};

TEST_F(ScenesTest, BackgroundLoadHoldsAtNinetyThenSwitchesKeepingPersistentRoots) {
    Scenes::Load(0);
    // A handle can be tested after its node is destroyed, which a plain pointer does not allow.
    NodeHandle loading = World::Get().Find("Loading")->handle();
    Node* keeper = Node::Create("[SoundManager]");
    // Only the child is passed, yet its whole root has to survive the switch, so keeper stays
    // valid below.
    World::Get().DontDestroyOnLoad(keeper->AddChild("soundplayer"));

    auto load = Scenes::LoadAsync(1);
    load->SetAllowSceneActivation(false);
    int completed = 0;
    // The callback runs once the new scene is built, so it can already find that scene's nodes. It
    // captures locals by reference and so must fire before the test returns.
    load->SetOnCompleted([&](engine::SceneLoad& l) {
        ++completed;
        EXPECT_EQ(&l, load.get());
        EXPECT_NE(World::Get().Find("GameMgr/Canvas"), nullptr);
    });

    float last = 0;
    // The five frames beyond the normal length show that a held load stays at 0.9 however long it
    // waits.
    for (int frame = 0; frame < Scenes::loadFrames() + 5; ++frame) {
        RunFrames(1);
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(Scenes::activeIndex(), 0);
    EXPECT_TRUE(loading);

    load->SetAllowSceneActivation(true);
    // Allowing the switch does not perform it; the next frame does.
    EXPECT_FALSE(load->isDone());
    RunFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Scenes::activeIndex(), 1);
    EXPECT_FALSE(loading);
    EXPECT_EQ(World::Get().Find("[SoundManager]/soundplayer"), keeper->Find("soundplayer"));
    // The two roots are the new GameMgr and the kept [SoundManager]; Loading is gone.
    EXPECT_EQ(World::Get().roots().size(), 2u);
    EXPECT_EQ(builds[1], 1);
}

TEST_F(ScenesTest, BackgroundLoadPreparesOnceAtItsFirstFrameWhileHeldBack) {
    int prepared = 0;
    int showing = -1;  // the scene active while it prepares
    // Replaces the builder from SetUp for scene 1 and adds a prepare step, which must run while
    // the old scene is still active.
    Scenes::Register(1, [this] { ++builds[1]; Node::Create("GameMgr"); }, [&] {
        ++prepared;
        showing = Scenes::activeIndex();
    });
    Scenes::Load(0);
    auto load = Scenes::LoadAsync(1);
    load->SetAllowSceneActivation(false);
    EXPECT_EQ(prepared, 0);  // not inside the call that asks for the load
    RunFrames(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(showing, 0);
    EXPECT_EQ(builds[1], 0);
    RunFrames(3);
    load->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_EQ(Scenes::activeIndex(), 1);
    EXPECT_EQ(prepared, 1);

    // A direct switch has no frame to spare; each background load prepares again.
    Scenes::Load(1);
    EXPECT_EQ(prepared, 1);
    Scenes::LoadAsync(1);
    RunFrames(1);
    EXPECT_EQ(prepared, 2);
    // One build each for the released load, the direct switch and the second background load,
    // which has switched by the end of its first frame.
    EXPECT_EQ(builds[1], 3);
}

TEST_F(ScenesTest, ReloadingTheLoadingSceneDropsItsHeldBackLoad) {
    Scenes::Load(0);
    auto* restarter = World::Get().Find("Loading")->AddComponent<Restarter>();
    auto held = Scenes::LoadAsync(1);
    held->SetAllowSceneActivation(false);
    RunFrames(Scenes::loadFrames());
    // Taken before the restart, because the rebuilt scene has a new node with the same name.
    NodeHandle first = World::Get().Find("Loading")->handle();

    restarter->restart = true;
    RunFrames(1);
    EXPECT_EQ(restarter->name, "Loading");
    EXPECT_FALSE(first);
    EXPECT_EQ(builds[0], 2);
    EXPECT_EQ(World::Get().roots().size(), 1u);
    // A switch drops a load that is still pending, and the dropped load never becomes done, even
    // after a later load of the same scene finishes.
    EXPECT_TRUE(held->abandoned());

    auto again = Scenes::LoadAsync(1);
    RunFrames(Scenes::loadFrames());
    EXPECT_TRUE(again->isDone());
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(Scenes::activeIndex(), 1);
}

TEST_F(ScenesTest, UnknownSceneIsLoggedAndTheCurrentOneStays) {
    Scenes::Load(0);
    testing_support::LogCapture log;
    Scenes::Load(7);
    // An unknown index still gives a load object, so callers can query it; it is abandoned from
    // the outset or soon after.
    auto load = Scenes::LoadAsync(7);
    RunFrames(Scenes::loadFrames() + 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no scene 7"));
    EXPECT_TRUE(load->abandoned());
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(Scenes::activeIndex(), 0);
    EXPECT_NE(World::Get().Find("Loading"), nullptr);
}

}  // namespace
