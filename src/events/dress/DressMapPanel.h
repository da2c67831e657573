#pragma once

#include <any>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "events/dress/DressMapStatus.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The event's home: the houses in a list (finished, current with its wiggling box, locked),
// tokens against the current house's cost and the way to the board to earn more.
class DressMapPanel : public BasePanel {
public:
    static constexpr int kGuideStep = 245;
    static constexpr int kItems = 5;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Image* Progress = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* PrefabParent = nullptr;
    std::vector<engine::Node*> ItemList = std::vector<engine::Node*>(kItems);
    int PlayCount = 0;
    DressMapStatus DressStatus = DressMapStatus::None;

    static const PartTable<DressMapPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedItemBtn(int index);
    void OnClickedJumpBtn();
    void OnClickedCloseBtn() override;
    // Tokens bought or earned by video while no house shows: counted, saved and flown in.
    void DressPickAnimation(engine::Vec3 fromWorld, int count);
    void ClearHouseData();

private:
    void ItemInit(int index);
    void BoxAnimation(engine::Node* box);
    void ProgressInit();
    void SetContentPosition();
    void GuideInit();
    void CheckFinish();
    void ClosePanel();
    engine::RoutineHandle timeRoutine_;
};

}  // namespace game
