#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct PKTaskItemInfoExcelItem;

// The contest's card on the board's strip. In a run it works as an order card for the current
// PK order: its targets with a tick each, the level out of six, the deadline and what the
// order pays the running events; outside a run it invites to the preview. Its second's update
// fails a run whose deadline has passed.
class SportsTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/SportsTaskItem";
    static constexpr int kStartBtnRow = 232;
    static constexpr int kStartDescRow = 672;
    static constexpr float kOpenDelay = 0.3f;
    static constexpr float kGuideDelay = 0.8f;

    engine::Node* StartNodes = nullptr;
    engine::Text* StartBtnText = nullptr;
    engine::Text* StartDescText = nullptr;
    engine::Text* StartTimeText = nullptr;
    engine::Node* IngNodes = nullptr;
    engine::Text* IngDescText = nullptr;
    engine::Text* IngTimeText = nullptr;
    engine::Image* Icon1 = nullptr;
    engine::Image* Icon2 = nullptr;
    engine::Node* Right = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* BtnBlack = nullptr;
    const PKTaskItemInfoExcelItem* Info = nullptr;

    static const PartTable<SportsTaskItem>& Parts();
    // The badges the card shows, named as the order card's.
    static const std::vector<const char*>& Badges();
    static SportsTaskItem* Find();

    void Awake() override;
    void Init();
    void Init(const std::map<int, int>& counts);
    void CheckTask(const std::map<int, int>& counts);
    void TipsInit();
    void UpdateTime();
    void OnClickedBtn();
    void OnClickedCompleteBtn();
    void OnClickedInfoBtn(int index);
    void OnClickedHalloweenDoubleBtn();
    void OnClickedThanksGivingDoubleBtn();

private:
    void DoneInit();
    void PayFlights(const PKTaskItemInfoExcelItem& row);
    void Pulse();
    void GuideCheck(bool ready);
};

}  // namespace game
