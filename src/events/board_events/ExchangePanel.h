#pragma once

#include <string>

#include "core/HalloweenConfigs.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct BoardEventRow;

// The shared preview-and-buy panel of a town skin that an event sells for its own currency:
// the camera flies to the building, the town shows the skin in its place, and the buy button
// pays, records the purchase and selects the skin.
class ExchangePanel : public BasePanel {
public:
    static constexpr int kOwnedRow = 389;

    engine::Image* Icon = nullptr;
    engine::Node* Desc = nullptr;
    engine::Node* Gray = nullptr;
    engine::Node* Buy = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* GrayText = nullptr;
    HalloweenItemDataConfigs Data;
    engine::NodeHandle ShowTransform;
    int Type = 0;
    int Index = 0;

    static const PartTable<ExchangePanel>& Parts();
    // Opens the panel with its type set before Init and its level after.
    static void Show(CanvasMgr& mgr, const HalloweenItemDataConfigs& info, int index, int type);
    // The board event that sells for `type`; null for the collection events and others.
    static const BoardEventRow* Seller(int type);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void DataInit(int index);
    int GetCount() const;
    int GetLevel() const;
    // An event board's skin counts as owned by its key in the record; the town's list would
    // block a level whose skin the player already has.
    bool Owned() const;
    void OnClickedBuyBtn();
    void OnClickedExchangeBtn();
    void ClosePanel();

private:
    void FocusInit();
};

}  // namespace game
