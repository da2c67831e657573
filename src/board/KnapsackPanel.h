#pragma once

#include <any>
#include <vector>

#include "core/data/PieceData.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

class Piece;

// The backpack: one slot per stored item and the empty ones up to its size, then the tile
// that buys one more. A stored item taps back onto the board, on the free cell nearest to
// the one it left. Slot nodes are only ever added, one per 0.05 s.
class KnapsackPanel : public BasePanel {
public:
    static const PartTable<KnapsackPanel>& Parts();
    static constexpr const char* kName = "KnapsackPanel";
    static constexpr const char* kSlotName = "item";
    static constexpr int kTitleRow = 48;
    static constexpr int kBoardFullToast = 36;
    static constexpr float kSlotSeconds = 0.05f;
    static constexpr float kIconFit = 100;

    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* BuyItem = nullptr;
    engine::Text* BuyText = nullptr;
    engine::Text* TitleText = nullptr;
    std::vector<engine::Handle<Piece>> PieceList;

    static int BackDiamond();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedItemBtn(int itemId);
    void OnClickedBuyBtn();
    void OnClickedCloseBtn() override;
    // The slot nodes under Content, in order (the buy tile excluded).
    std::vector<engine::Node*> Slots() const;

private:
    void ContentInit();
    engine::Routine GrowSlots();
    void AllItemInit();
    void ItemInit(engine::Node& slot, const PieceData* entry);
    void BuyItemInit();
    void CreatePiece(PieceData data);
    void Buy(int price);

    engine::RoutineHandle grow_;
};

}  // namespace game
