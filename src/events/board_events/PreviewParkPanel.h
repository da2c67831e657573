#pragma once

#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
}

namespace game {

// Shows in the town the skins an exchange event gives: one figure per reward skin in place of
// the town item, the HUD hidden and the camera held at the event's view until it closes.
class PreviewParkPanel : public BasePanel {
public:
    static constexpr int kCaptionRow = 379;

    struct View {
        engine::Vec3 point;
        float size = 0;
        float top = 0, bottom = 0, right = 0, left = 0;
    };

    engine::Node* Desc = nullptr;
    engine::Node* Btn = nullptr;
    std::vector<engine::NodeHandle> List;
    std::vector<CommodityItem> ItemList;
    int Type = 0;

    static const PartTable<PreviewParkPanel>& Parts();
    // Closes a showing event board, then opens the panel; `call` runs when it closes.
    static void Show(CanvasMgr& mgr, int type, std::function<void()> call);
    static View CameraView(int type);
    // The reward skins of the event's track, in track order.
    static std::vector<CommodityItem> Rewards(int type);

    void AwakeInit() override;
    void DataInit(int type);
    void Init(const std::any& data) override;
    // The caption slides down from the top and the close button up from the bottom left.
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;
    void ListInit();
    void ClosePanel();
};

}  // namespace game
