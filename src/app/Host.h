#pragma once

#include <memory>
#include <string>

#include "app/DesktopHost.h"
#include "app/FrameLoop.h"
#include "app/Options.h"

namespace app {

// Sets up the engine's services for one run of the game and tears them down again:
// data folder, settings store, assets, UI component readers, then the game's own boot.
class Host {
public:
    explicit Host(const Options& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // False (with a log line) when the data folder or the settings store cannot be used.
    bool Start();
    // Quits the way the app does (OnApplicationQuit, so the game saves) and closes the store.
    void Shutdown();

    FrameLoop& loop() { return *loop_; }
    // The native host the bridge calls; the window sets its confirm hook. Null before Start.
    DesktopHost* nativeHost() const { return nativeHost_.get(); }

    // Headless: runs the script, or real-time frames until quit or interrupted.
    int RunHeadless();
    bool hasScript() const { return !options_.scriptFile.empty(); }
    // Runs the script's steps on the loop; 0 when every step was done, 2 otherwise.
    int RunScript();

private:
    bool PutSettings();

    Options options_;
    std::unique_ptr<FrameLoop> loop_;
    std::shared_ptr<DesktopHost> nativeHost_;
    bool started_ = false;
};

}  // namespace app
