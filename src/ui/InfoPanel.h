#pragma once

#include <vector>

#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class BoxInfo;
class CanvasMgr;
class ToolInfo;
struct MergeItemInfoExcelItem;

// Explains one merge item: its chain as a row of icons (levels not yet found show a
// placeholder), the producers of the chain's first item, and for boxes what they hold.
// The shop id names the board whose items are meant (1 the main board, 2 to 4 the event boards by their shop number).
class InfoPanel : public BasePanel {
public:
    static constexpr const char* kName = "InfoPanel";

    // Opens the panel on `itemId` for the board `shopId`; logs when it cannot be made.
    static void Show(CanvasMgr& mgr, int itemId, int shopId);

    engine::Text* NameText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* PickBoxDescText = nullptr;
    engine::Text* PickBoxLevelText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Tips = nullptr;
    engine::Node* TipContent = nullptr;
    engine::Node* TipItem = nullptr;
    ToolInfo* Tool = nullptr;
    BoxInfo* Box = nullptr;
    engine::Node* Choose = nullptr;
    engine::Node* PickBox = nullptr;
    engine::Image* PickBoxIcon = nullptr;
    int ShowItemId = 0;
    int ChooseIndex = 0;
    int ShopId = 1;
    const MergeItemInfoExcelItem* MergeInfo = nullptr;

    static const PartTable<InfoPanel>& Parts();
    void AwakeInit() override;
    void SetLanuageText();
    void DataInit(int shopId) { ShopId = shopId; }
    void Init(const std::any& data) override;
    void OnClickedItemBtn(int index, int itemId);
    void OnClickedBoxItemBtn(int index, int itemId);
    void OnClickedTipItemBtn(int itemId);
    void OnClickedBlackBtn();
    void SetChoose();

    // Chain row `index` in the panel's own space, where the tooltips point.
    engine::Vec3 RowPosition(int index) const;
    // The producers of the chain `mergeType` on the board `shopId`, one a chain.
    static std::vector<const MergeItemInfoExcelItem*> SourcesOf(const CanvasMgr* mgr, int mergeType, int shopId);

private:
    bool IsBoxView() const;
    bool OpensBoxTip() const;
    void HideAll();
    void ChainInit(bool boxRows);
    std::vector<const MergeItemInfoExcelItem*> ChainList() const;
    void RowInit(engine::Node& row, const MergeItemInfoExcelItem& item, int index, int found, bool boxRows, bool last);
    void TipsInit();
    void PickBoxInit();
    void HideTool();
    int FoundLevel() const;
    bool InShop(const MergeItemInfoExcelItem& row) const;
    static const std::vector<MergeItemInfoExcelItem>* Rows(const CanvasMgr* mgr);
};

}  // namespace game
