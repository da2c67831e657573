#pragma once

#include <any>
#include <functional>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

class CanvasMgr;
class CheckerboardPanel;
class Piece;

// Offers to use the expansion item for one more backpack slot. Using it takes the item off the
// board; closing leaves it there.
class BackpackExpansionPanel : public BasePanel {
public:
    static const PartTable<BackpackExpansionPanel>& Parts();
    static constexpr const char* kName = "BackpackExpansionPanel";
    static constexpr int kItemId = 156;
    static constexpr int kTitleRow = 434;
    static constexpr int kDescRow = 586;
    static constexpr int kUseRow = 479;
    static constexpr int kCloseRow = 435;
    static constexpr int kUsedToast = 588;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    std::function<void()> Call;

    // Opens the panel for the expansion item `piece` of `board`; using it removes that piece.
    static void Show(CanvasMgr* mgr, CheckerboardPanel& board, Piece& piece);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedUseBtn();
    void OnClickedCloseBtn() override;
};

}  // namespace game
