#pragma once

#include <any>
#include <string>

#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

struct PuzzleLifeRow;

// The lives panel of every level puzzle: the buy form sells one life for diamonds and counts
// down to the next; the give-up form leaves the level being played. The asset's name picks the
// puzzle's row (PuzzleRows).
class PuzzleLifePanel : public BasePanel {
public:
    static constexpr int kDescRow = 485;
    static constexpr int kDesc2Row = 486;  // without a member; each puzzle names its own
    static constexpr int kDesc3Row = 478;
    static constexpr int kGiveupRow = 31002;
    static constexpr int kContinueRow = 435;
    static constexpr int kGiveupTitleRow = 477;
    static constexpr int kBuyTitleRow = 484;

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* BuyText = nullptr;
    engine::Text* GiveupText = nullptr;
    engine::Text* ContinueText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* ConsumeText = nullptr;
    engine::Node* BuyBtn = nullptr;
    engine::Node* GiveupBtn = nullptr;
    engine::Node* ContinueBtn = nullptr;
    engine::Node* Icon = nullptr;
    std::string Desc;

    static const PartTable<PuzzleLifePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedBuyBtn();
    void OnClickedGiveupBtn();
    void OnClickedCloseBtn() override;

    const PuzzleLifeRow* member() const { return member_; }

private:
    void Refresh();
    void StopCountDown();

    const PuzzleLifeRow* member_ = nullptr;
};

}  // namespace game
