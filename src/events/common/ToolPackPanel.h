#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/common/OfferTurn.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// How one dig event's tool pack differs: its tool, prices, tag, texts and where bought tools go.
struct ToolPackRow {
    const char* name = nullptr;  // the panel and its asset
    int activity = 0;
    CommodityType tool = CommodityType::Scissors;
    std::array<int, 4> (*prices)() = nullptr;  // the price ids of packs 1 to 4, from the event's schedule
    const char* tagPrefix = nullptr;  // the purchase tag is the prefix and the price id
    bool analytics = false;           // the tag also goes out as an analytics event
    int titleRow = 0;
    int desc1Row = 0;
    int desc2Row = 0;
    int buttonDescRow = 0;  // "bg/BtnDescText" under the packs, when set
    engine::Vec2 toolIcon{100, 100};
    engine::Vec2 otherIcon{100, 100};
    bool countdown = false;  // "bg/TimeText" shows the event's countdown
    // Bought tools: credited and flown from `from` (world) to the board's counter. Without a
    // board they must still be credited.
    void (*tools)(engine::Vec3 from, int count) = nullptr;
    // The row's own nine goods in slot order; null: the usual ones with the row's tool.
    const std::array<CommodityItem, 9>* goods = nullptr;
    // An offer taking turns with another counts down to the switch instead of the event's end.
    const OfferTurn* turn = nullptr;
};

// The dig events' tool pack: three packs over nine goods and a fourth with all nine. A bought
// pack grants its goods in slot order: tools go where the row says, pieces into the main
// board's chest, the rest through the top bar. A failed purchase changes nothing.
class ToolPackPanel : public TickingPanel {
public:
    static constexpr int kGoods = 9;
    static constexpr int kPacks = 4;

    explicit ToolPackPanel(const ToolPackRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* Dese1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* Btn1Text = nullptr;  // packs 1 to 3
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Text* BtnText = nullptr;  // pack 4

    static const PartTable<ToolPackPanel>& Parts();
    // The row's goods, in slot order.
    static std::vector<CommodityItem> Goods(const ToolPackRow& row);
    // The goods [min, max) of pack `pack` (0 to 3).
    static std::array<int, 2> PackRange(int pack);
    static int PriceId(const ToolPackRow& row, int pack);
    static std::string Tag(const ToolPackRow& row, int pack);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void OnClickedBuy1Btn() { Buy(0); }
    void OnClickedBuy2Btn() { Buy(1); }
    void OnClickedBuy3Btn() { Buy(2); }
    void OnClickedBuy4Btn() { Buy(3); }
    void Buy(int pack);
    // Grants the goods [min, max), flying from their slots.
    void Reward(int min, int max) const;

private:
    void ItemInit();
    engine::Vec3 SlotPosition(int k) const;

    const ToolPackRow* row_;
};

}  // namespace game
