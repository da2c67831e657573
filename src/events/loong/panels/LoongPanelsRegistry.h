#pragma once

namespace game {

// The Loong event's start and pick panels, and its rows of the shared lives and finish panels.
class LoongPanelsRegistry {
public:
    static constexpr const char* kLifePanel = "LoongLifePanel";
    static constexpr const char* kFinishPanel = "LoongFinishPanel";
    static constexpr const char* kReviveVideoCode = "1047_4_1";
    static constexpr const char* kReviveDiamondCode = "1047_4_2";

    static void Register();
};

}  // namespace game
