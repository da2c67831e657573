/*
 * Holds the host-facing settings, forwards pause, resume and quit to the Engine, and routes text
 * messages to components in the scene. A message goes either straight through SendMessage or into
 * a queue that PostMessage fills and DeliverPostedMessages empties into SendMessage. The lock
 * covers the queue alone; settings and node lookups belong to the main thread.
 */
#include "engine/Application.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MessageReceiver.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/World.h"

namespace engine {

namespace {
struct Message {
    std::string objectName, method, text;
};

struct State {
    std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / "mergegame";
    std::string version = "1.0.0";
    std::string platform = "Android";
};

// Built on first use, so other static initialisers can already call it.
State& state() {
    static State s;
    return s;
}

// Apart from the rest: the host may post from its own threads.
std::mutex& postedMutex() {
    static std::mutex m;
    return m;
}

// Static initialisation runs on the main thread, before the host starts any other.
const std::thread::id kMainThread = std::this_thread::get_id();

std::vector<Message>& posted() {
    static std::vector<Message> messages;
    return messages;
}

// Depth first, active objects only: the host names an object that may sit under another.
Node* FindActiveByName(const Node& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        // Skipping a node here skips its whole subtree too.
        if (child->destroyed() || !child->activeInHierarchy()) continue;
        // A child is compared before its own children, but its subtree comes before its next
        // sibling. With children A (holding X) and X, the X under A is found.
        if (child->name() == name) return child.get();
        if (Node* found = FindActiveByName(*child, name)) return found;
    }
    return nullptr;
}

Node* FindReceiver(const std::string& objectName) {
    if (Node* found = World::Get().Find(objectName)) return found;
    // A slash means a path, which the lookup above has already tried; the search below compares
    // single node names.
    if (objectName.find('/') != std::string::npos) return nullptr;
    for (const auto& root : World::Get().roots()) {
        if (root->destroyed() || !root->activeInHierarchy()) continue;
        if (Node* found = FindActiveByName(*root, objectName)) return found;
    }
    return nullptr;
}
}  // namespace

// The reference follows the live setting, so a later SetDataFolder changes what its holder sees.
const std::filesystem::path& Application::persistentDataPath() { return state().dataFolder; }

void Application::SetDataFolder(std::filesystem::path folder) { state().dataFolder = std::move(folder); }

const std::string& Application::version() { return state().version; }

void Application::SetVersion(std::string version) { state().version = std::move(version); }

const std::string& Application::platform() { return state().platform; }

void Application::SetPlatform(std::string platform) { state().platform = std::move(platform); }

void Application::Pause() { Engine::Get().Pause(); }

void Application::Resume() { Engine::Get().Resume(); }

void Application::Quit() { Engine::Get().Quit(); }

bool Application::isPaused() { return Engine::Get().paused(); }

bool Application::quitRequested() { return Engine::Get().quitRequested(); }

// The text is never logged: host answers carry login and purchase data.
bool Application::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    Node* target = FindReceiver(objectName);
    if (!target) {
        Log::Warning("SendMessage: no active object '", objectName, "' for ", method);
        return false;
    }
    bool handled = false;
    // Receive stands left of the || so that later receivers still get the message after one has
    // handled it.
    for (auto* receiver : target->GetComponents<MessageReceiver>()) handled = receiver->Receive(method, text) || handled;
    if (!handled) Log::Warning("SendMessage: '", objectName, "' has no method ", method);
    return handled;
}

void Application::PostMessage(std::string objectName, std::string method, std::string text) {
    {
        std::lock_guard<std::mutex> lock(postedMutex());
        posted().push_back({std::move(objectName), std::move(method), std::move(text)});
    }
    // Another thread must not touch the frame stages; the game's scenes install it early.
    if (std::this_thread::get_id() == kMainThread) Scenes::InstallStage();
}

void Application::DeliverPostedMessages() {
    std::vector<Message> due;
    {
        std::lock_guard<std::mutex> lock(postedMutex());
        // Taking the whole queue at once lets delivery run unlocked. A receiver may then call
        // PostMessage without deadlocking on the mutex, which is not recursive.
        due.swap(posted());
    }
    for (const auto& m : due) SendMessage(m.objectName, m.method, m.text);
}

void Application::Reset() {
    // Assigning a fresh State brings back the defaults; messages still queued are dropped
    // undelivered.
    state() = State{};
    std::lock_guard<std::mutex> lock(postedMutex());
    posted().clear();
}

}  // namespace engine
