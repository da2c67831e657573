#pragma once

namespace game {

// Test and cheat controls exist only while this is on. Off unless the command line turns it
// on (`--developer`), so a shipped build never shows them.
class DeveloperSettings {
public:
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    static inline bool enabled_ = false;
};

}  // namespace game
