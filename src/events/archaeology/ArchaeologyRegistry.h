#pragma once

namespace game {

// The component classes the dig-down board's assets name, and its board for the runner.
class ArchaeologyRegistry {
public:
    static void Register();
};

}  // namespace game
