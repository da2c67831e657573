#pragma once

#include <any>
#include <functional>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class MonopolyExchangeItem;

// The exchange shop: one row of goods per stage, bought with snowballs. Buying a stage's last
// good moves the event to the next stage; the board changes over when the shop closes.
class MonopolyExchangePanel : public TickingPanel {
public:
    static constexpr const char* kName = "MonopolyExchangePanel";
    static constexpr int kShortToast = 642;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* ExchangeTitleText = nullptr;
    engine::Text* ExchangeCountText = nullptr;
    engine::Text* ExchangePriceText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* ExchangePanel = nullptr;
    engine::Node* ExchangeTransfrom = nullptr;
    engine::Image* ExchangeIcon = nullptr;
    int ChooseIndex = 0;
    int ChooseCode = 0;
    bool RefreshMonopoly = false;

    static const PartTable<MonopolyExchangePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void ShowExchangePanel(int index, int code);
    void OnClickedBuyBtn();
    void OnClickedCloseExchangePanelBtn() { ExchangeInit(); }
    void FinishCall();
    void CountInit();
    MonopolyExchangeItem* Row(int index) const;

private:
    void ContentInit();
    void LayRows();
    void ExchangeInit();
    void MoveContent();
    void InsertContent();
    void CheckFinish();
    void Finish();
    void ClosePanel();
    MonopolyExchangeItem* SetUpRow(engine::Node* row, int index);
    float ContentHeight() const;
};

}  // namespace game
