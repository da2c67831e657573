#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/pass_boards/engine/PassStripPanel.h"

namespace game {

// The Jigsaw event's board: six by eight, no feeding, wine and crop merges that put out bonus
// items, and an eleven-picture strip that follows the highest crop; a crop past the strip
// completes the picture once.
class JigsawPanel : public PassStripPanel {
public:
    static constexpr int kMaxPickIcons = 5;

    engine::Node* TripleParent = nullptr;

    JigsawPanel();

    static const PartTable<JigsawPanel>& Parts();
    static PassBoardRow Settings();

    PassRecord Record() override;
    const std::vector<TreasuremapItemConfigs>& PassRows() const override;
    void FillRecord(PieceData& record) const override;

    // Bought items fly to the chest (the packs have added them already), at most five.
    void JigsawPickAnimation(engine::Vec3 position, int count, const std::string& sprite);
    void TwoGuideInit() override;
    using PassBoardPanel::ThreeGuideInit;
    void ThreeGuideInit();

protected:
    int& StripLevel() override;
    bool& PopComplete() override;
    void ShowComplete() override;
    void StripSparkle(engine::Vec3 position) override;
    void GuideInit() override;
    void OnBuilt() override;
    void ChestTapped() override;
    void OpenPass() override;
    void OpenPick() override;
    void OpenWelfare() override;
    void ClearExtras() override;
};

}  // namespace game
