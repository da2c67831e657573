/*
 * Checks how a host application talks to the engine: by calling a method on a named object at
 * once, by posting a message for the next frame, and through settings and lifecycle calls. A small
 * receiver component registers two handlers and records what reaches them. The fixture resets the
 * application and the scenes around each test, since both keep their state outside the test
 * object.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/MessageReceiver.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::Application;
using engine::LogLevel;
using engine::Node;

class HostAnswers : public engine::MessageReceiver {
public:
    void Awake() override {
        // Method and text go into one string, so a single list shows which handler ran, with what,
        // and in which order.
        RegisterMessage("GaidInit", [this](const std::string& text) { received.push_back("GaidInit:" + text); });
        RegisterMessage("PlayAdsOver", [this](const std::string& text) { received.push_back("PlayAdsOver:" + text); });
    }
    std::vector<std::string> received;
};

class ApplicationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::Reset();
        Scenes::Reset();
        // Made after both resets, so neither of them can touch it.
        answers = Node::Create("AndroidMgr")->AddComponent<HostAnswers>();
    }
    void TearDown() override {
        Application::Reset();
        Scenes::Reset();
        EngineTest::TearDown();
    }
    using Scenes = engine::Scenes;
    HostAnswers* answers = nullptr;
};

TEST_F(ApplicationTest, SendMessageCallsTheMethodOnTheNamedObject) {
    testing_support::LogCapture log;
    EXPECT_TRUE(Application::SendMessage("AndroidMgr", "GaidInit", "abc-123"));
    // The object exists but has no such method; the next call names an object that does not exist.
    // Both return false, each with its own warning.
    EXPECT_FALSE(Application::SendMessage("AndroidMgr", "GooglePayOver", "secret-receipt"));
    EXPECT_FALSE(Application::SendMessage("IosMgr", "GaidInit", "x"));
    EXPECT_EQ(answers->received, std::vector<std::string>{"GaidInit:abc-123"});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "has no method GooglePayOver"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no active object 'IosMgr'"));
    // The warning may name the method but must not repeat the message text, which can hold private
    // data such as a receipt.
    EXPECT_FALSE(log.Has(LogLevel::Warning, "secret-receipt"));

    // A copy registers its own handlers in Awake instead of sharing the original's `this`.
    Node* copy = Node::Instantiate(*answers->node());
    // Renamed so that the next message can reach the copy alone.
    copy->SetName("CopyMgr");
    EXPECT_TRUE(Application::SendMessage("CopyMgr", "PlayAdsOver", "true"));
    EXPECT_EQ(copy->GetComponent<HostAnswers>()->received.back(), "PlayAdsOver:true");
    // Still one message: if the copy had kept handlers bound to the first object, the count here
    // would be 2.
    EXPECT_EQ(answers->received.size(), 1u);

    // An inactive object counts as absent, though it and its handlers still exist.
    answers->node()->SetActive(false);
    EXPECT_FALSE(Application::SendMessage("AndroidMgr", "GaidInit", "late"));
}

TEST_F(ApplicationTest, AnObjectBelowARootIsFoundByItsNameAlone) {
    Node* facade = Node::Create("[Bridge]");
    auto* nested = facade->AddChild("IosMgr")->AddComponent<HostAnswers>();
    EXPECT_TRUE(Application::SendMessage("IosMgr", "GaidInit", "deep"));
    EXPECT_EQ(nested->received, std::vector<std::string>{"GaidInit:deep"});
    EXPECT_FALSE(Application::SendMessage("Other/IosMgr", "GaidInit", "x"));  // a path stays a path
    // The same rule holds for a nested object found by its bare name.
    nested->node()->SetActive(false);
    EXPECT_FALSE(Application::SendMessage("IosMgr", "GaidInit", "hidden"));
}

TEST_F(ApplicationTest, PostedMessagesArriveAtTheNextFrameFromAnyThread) {
    Application::PostMessage("AndroidMgr", "GaidInit", "main");
    std::thread host([] { Application::PostMessage("AndroidMgr", "PlayAdsOver", "true"); });
    // Joining before the frame runs makes sure that both messages are queued, with the main
    // thread's first.
    host.join();
    // Posting delivers nothing by itself, not even on the main thread.
    EXPECT_TRUE(answers->received.empty());
    RunFrames(1);
    EXPECT_EQ(answers->received, (std::vector<std::string>{"GaidInit:main", "PlayAdsOver:true"}));
}

TEST_F(ApplicationTest, HostSettingsAndLifecycleForwardToTheEngine) {
    // These are the values after a reset, so they hold only while SetUp resets the application
    // first.
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::platform(), "Android");
    EXPECT_FALSE(Application::isEditor());
    Application::SetDataFolder(dataDir());
    Application::SetVersion("2.3.1");
    EXPECT_EQ(Application::persistentDataPath(), dataDir());
    EXPECT_EQ(Application::version(), "2.3.1");

    Application::Pause();
    EXPECT_TRUE(Application::isPaused());
    EXPECT_TRUE(engine::Engine::Get().paused());
    Application::Resume();
    EXPECT_FALSE(Application::isPaused());
    Application::Quit();
    // Quit leaves a request to be read; the process goes on, or this line would not be reached.
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
