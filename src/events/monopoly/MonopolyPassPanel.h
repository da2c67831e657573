#pragma once

#include <any>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class MonopolyPassItem;

// The dice event's pass: level rows beside a line that, on each opening, runs from the points
// shown last time to the present ones, stopping at each newly reached row.
class MonopolyPassPanel : public BasePanel {
public:
    static constexpr const char* kName = "MonopolyPassPanel";

    engine::Text* TitleText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* VipText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* VipBtn = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* MiddleBottom = nullptr;
    engine::Node* MiddleTop = nullptr;
    int Level = -1;
    int NextLevel = -1;
    int PassCount = 0;
    std::vector<float> Distance;

    static const PartTable<MonopolyPassPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;

    void OnClickedBuyBtn();
    void VipBtnInit();
    void UnLockItemInit();
    void VipInit() {
        VipBtnInit();
        UnLockItemInit();
    }
    MonopolyPassItem* Row(int index) const;
    // One step of the line: the next stop above it, or the mask down when there is none.
    void StartAnimation(int unused = 0);

private:
    void SetLanguageInit();
    void VipEffect();
    void LevelInit();
    void OldInit();
    void ItemsInit();
    void MiddleTopAnimation(int index, float to);
    void MiddleTopAnimationFinish(int index);
    void FinishAnimation();
    float ScrollY(float height) const;
};

}  // namespace game
