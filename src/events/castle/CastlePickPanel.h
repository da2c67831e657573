#pragma once

#include <any>
#include <array>
#include <vector>

#include "engine/Math.h"
#include "events/common/CastlePickConfigs.h"
#include "events/common/PickOfferPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct CastleRow;

// The task-track event's pick game: six offers of the chain on a grid of two columns, the
// first open; a taken offer pays at once and the offers move one place along the grid. The
// countdown copies the top bar's pick text.
class CastlePickPanel : public PickOfferPanel {
public:
    static constexpr int kSlots = 6;
    static constexpr int kRewardTitleRow = 18;
    static constexpr std::array<engine::Vec2, kSlots> kVectorsList{
        {{-194, 263}, {194, 263}, {194, -123}, {-194, -123}, {-194, -509}, {194, -509}}};

    explicit CastlePickPanel(const CastleRow& row);

    engine::Text* TimeText = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;

    static const PartTable<CastlePickPanel>& Parts();
    static const PickOfferLook& Look(const CastleRow& row);
    // The event's chain of offers, read once.
    static const CastlePickConfigs& Data(const CastleRow& row);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void ItemInit(engine::Node& node, int slot);
    void ItemAnimation();
    void UpdateItem();
    void ClosePanel();
    void OnClickedCloseBtn() override;

protected:
    // Paid, the chain moved on and saved in one step; the grid follows when the goods' panel closes.
    void Reward(int priceId) override;

private:
    const CastleRow* row_;
};

}  // namespace game
