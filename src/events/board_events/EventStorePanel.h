#pragma once

#include <any>
#include <array>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "events/board_events/EventCountdownPanel.h"

namespace game {

// The Wizard and Easter shops (WizardStorePanel, EasterStorePanel): nine cells of the day's
// list, each bought for diamonds into the event board's chest; the list drawn again for
// diamonds (12 × 2^RefreshCount) or once a day for a video.
class EventStorePanel : public EventCountdownPanel {
public:
    static constexpr int kCells = 9;
    static constexpr int kBasePrice = 12;
    static constexpr const char* kNormalBg = "icon/store_item_bg";
    static constexpr const char* kToolBg = "icon/store_tool_bg";

    using EventCountdownPanel::EventCountdownPanel;
    engine::Node* Content = nullptr;
    engine::Node* VideoBtn = nullptr;
    engine::NodeHandle ToolEffect;

    // The price of the next paid draw; it stops doubling where an int would overflow.
    static int DrawPrice(int refreshCount);
    static engine::Vec3 CellPosition(int k);

    void AwakeInit() override;
    void Init(const std::any& data) override;

    void ContentInit();
    void ItemInit(int index);
    void BtnTextInit();
    void VideoInit();
    void RefreshData();
    // False when nothing was bought or drawn.
    bool OnClickedItemBtn(int index);
    bool OnClickedDiamondBtn();
    bool OnClickedVideoBtn();
    void SetToolEffectStatus(bool status, engine::Vec3 at);

protected:
    std::string TimeText() override;

private:
    void ItemsInit();
    void DrawList();
    engine::Node* Cell(int index) const;
};

}  // namespace game
