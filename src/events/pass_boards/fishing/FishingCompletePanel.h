/*
 * Declares the panel that presents a completed fish. Parts names the scene nodes that AwakeInit
 * binds to the pointers below, Init selects the fish, and closing passes its index to the board.
 */
#pragma once

#include <any>

#include "events/pass_boards/fishing/FishingSidePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Celebrates a fish's third star; its close starts the board's fly-in of the fish.
class FishingCompletePanel : public FishingSidePanel {
public:
    static constexpr const char* kName = "FishingCompletePanel";

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Image* Icon = nullptr;
    engine::Image* Star1 = nullptr;
    engine::Image* Star2 = nullptr;
    engine::Image* Star3 = nullptr;
    engine::Node* GuangPrefab = nullptr;
    engine::Node* EffectParent = nullptr;
    // Index into the configured fish list; -1 when Init was given no int.
    int Code = -1;

    static const PartTable<FishingCompletePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DisplayAni();
    void OnClickedCloseBtn() override;
    void ClosePanel();
};

}  // namespace game
