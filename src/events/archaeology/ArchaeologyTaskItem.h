#pragma once

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

// The dig-down card on the order strip: shovels held and the top bar's countdown; it shows
// exactly while the top bar's button does and a tap opens the board.
class ArchaeologyTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kName = "ArchaeologyTaskItem";
    static constexpr const char* kPrefab = "prefab/ArchaeologyTaskItem";

    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;

    // The card on the strip in the scene, or null.
    static ArchaeologyTaskItem* Find();
    // Refresh the card while the main board shows.
    static void RefreshCount();
    static void RefreshTime();

    void Awake() override;
    void Init();
    void UpdateProgress();
    void UpdateTime();
    void OnClickedBtn();
};

}  // namespace game
