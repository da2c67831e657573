#pragma once

#include <any>

#include "events/pass_boards/fishing/FishingSidePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The box of a star milestone the board has just paid: it rocks until tapped, then opens
// into the reward panel; its close gives the board its box icon back.
class FishingBoxPanel : public FishingSidePanel {
public:
    static constexpr const char* kName = "FishingBoxPanel";

    engine::Text* DescText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* GuangPrefab = nullptr;
    int Code = -1;

    static const PartTable<FishingBoxPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShakeAnimation(int step, float angle);
    void OnClickedHideBtn();
    void ClosePanel();
};

}  // namespace game
