#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

// Redeeming a gift code on the server; the rewards it answers are paid on the device.
class ExchangeCodePanel : public BasePanel {
public:
    static constexpr const char* kName = "ExchangeCodePanel";
    static constexpr int kRewardPanelKind = 18;
    static constexpr int kNoAnswerRow = 67;  // the request failed without naming a row

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::InputField* FieldText = nullptr;
    engine::Text* PlaceholderText = nullptr;
    engine::Text* Desc1Text = nullptr;

    static const PartTable<ExchangeCodePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedExchangeBtn();
    void Success(const std::vector<CommodityItem>& list);
    void Fail(int code);
};

}  // namespace game
