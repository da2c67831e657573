/*
 * Checks how the two singleton bases find, keep and lose their instance as scenes change.
 * GameSingleton makes its own node on first use and lives through a scene load, while Singleton
 * only returns a component placed in the scene and loses it with the scene unless
 * dontDestroyOnLoad is set. The fixture starts in scene 0, so a test forces the change by loading
 * scene 1.
 */
#include "core/GameSingleton.h"
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Node;
using engine::Scenes;
using engine::World;

class Counter : public GameSingleton<Counter> {
public:
    // The node that getInstance makes takes this name in brackets, "[Counter]".
    static constexpr const char* kClassName = "Counter";
    int value = 0;
};

class Placed : public Singleton<Placed> {};

class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scenes::Register(0, [] { Node::Create("Loading"); });
        Scenes::Register(1, [] { Node::Create("GameMgr"); });
        Scenes::Load(0);
    }
};

TEST_F(SingletonTest, GameSingletonMadeInTheLoadingSceneKeepsItsStateInTheGameScene) {
    Counter* counter = Counter::getInstance();
    ASSERT_NE(counter, nullptr);
    counter->value = 7;
    EXPECT_EQ(counter->node()->name(), "[Counter]");
    EXPECT_EQ(Counter::getInstance(), counter);

    Scenes::Load(1);
    RunFrames(1);
    EXPECT_EQ(Counter::getInstance(), counter);
    EXPECT_EQ(Counter::getInstance()->value, 7);
    EXPECT_EQ(World::Get().Find("[Counter]"), counter->node());
    // Shows that the old scene really went, so the counter did not survive merely because nothing
    // was unloaded.
    EXPECT_EQ(World::Get().Find("Loading"), nullptr);
}

TEST_F(SingletonTest, LaterComponentReplacesTheRememberedInstance) {
    Counter* first = Counter::getInstance();
    Counter* second = Node::Create("Other")->AddComponent<Counter>();
    EXPECT_EQ(Counter::getInstance(), second);
    // The earlier component is only forgotten by getInstance, not destroyed.
    EXPECT_FALSE(first->destroyed());
}

TEST_F(SingletonTest, SceneSingletonNeverCreatesAndSurvivesOnlyWhenAsked) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Scenes::Load(0);
        EXPECT_EQ(Placed::getInstance(), nullptr);

        Node* n = Node::Create("Placed");
        n->SetActive(false);
        Placed* placed = n->AddComponent<Placed>();
        placed->dontDestroyOnLoad = keep;
        // Adding the component to an inactive node does not register it; activating the node does.
        EXPECT_EQ(Placed::getInstance(), nullptr);
        n->SetActive(true);
        EXPECT_EQ(Placed::getInstance(), placed);

        Scenes::Load(1);
        RunFrames(1);
        EXPECT_EQ(Placed::getInstance(), keep ? placed : nullptr);
        // A scene load does not remove a kept node, so the test has to.
        if (keep) Node::DestroyImmediate(n);
    }
}

}  // namespace
}  // namespace game
