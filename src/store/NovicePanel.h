#pragma once

#include <any>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct StoreItem;

// The one-time pack for new players, offered for three days from level 3.
class NovicePanel : public TickingPanel {
public:
    static constexpr int kPackName = 19;

    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* IconList = nullptr;
    engine::Node* Role = nullptr;

    static const PartTable<NovicePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedBuyBtn();
    void BuySuccess();
    void BuyFail() {}
    void OnClickedCloseBtn() override;

private:
    void Close();
    static const StoreItem* Pack();
};

}  // namespace game
