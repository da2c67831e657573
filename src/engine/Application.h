#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What the game asks of the host: where to keep its files, which version and platform it
// runs as, pause, resume and quit, and messages that the host sends to named scene objects.
class Application {
public:
    static const std::filesystem::path& persistentDataPath();
    static void SetDataFolder(std::filesystem::path folder);
    static const std::string& version();
    static void SetVersion(std::string version);
    // The platform the game's logic runs as; the desktop host plays the phone build.
    static const std::string& platform();
    static void SetPlatform(std::string platform);
    static bool isEditor() { return false; }

    static void Pause();
    static void Resume();
    static void Quit();
    static bool isPaused();
    static bool quitRequested();

    // Calls `method` with `text` on the MessageReceivers of the active object found by
    // path from a root, else by name anywhere in the tree (roots first, then depth first).
    // False, with a warning, when the object or the method is missing.
    static bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text);
    // Safe from any thread: delivered on the main thread at the next frame's Scenes stage.
    static void PostMessage(std::string objectName, std::string method, std::string text);
    // The Scenes stage calls this; messages posted meanwhile wait for the next frame.
    static void DeliverPostedMessages();

    static void Reset();
};

}  // namespace engine
