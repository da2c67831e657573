#pragma once

#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct GameStageInfoExcelItem;

// The level-up celebration. It shows the levels the top bar has gained, one at a time; the
// rewards were recorded with the level itself, so the panel only shows them.
class UpgradePanel : public BasePanel {
public:
    static constexpr const char* kName = "UpgradePanel";
    static constexpr const char* kGlowPrefab = "prefab/UpgradItem";
    static constexpr const char* kBurstPrefab = "prefab/Upgrade";
    static constexpr const char* kFigureData = "UpgradeFigure";  // the cheering figure's skeleton

    engine::Node* Role = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* BtnText = nullptr;
    std::vector<engine::Node*> ItemList;
    std::vector<engine::Node*> ItemEffectList;  // one glow behind each reward slot
    const GameStageInfoExcelItem* Info = nullptr;
    engine::Node* UpgradeEffect = nullptr;      // the burst, made on the first celebration

    static const PartTable<UpgradePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedItemBtn(int itemId) const;
    void ShowEvaluate();

    int ShownLevel() const { return shownLevel_; }

private:
    void Celebrate();
    void GlowInit() const;
    void FlyRewards() const;
    void SetLevelAlpha(float alpha) const;

    int shownLevel_ = 0;
    // A level passed on the way that offers the beginner's pack once the chain of panels ends.
    bool noviceDue_ = false;
};

}  // namespace game
