#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Node.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class EventExchange;
struct AliceConfigs;
struct BoardEventRow;

// The exchange track of a board event (AliceExchangePanel and twins): seven level rows from
// the current level, item slots bought with the event's coins, the level payout and the lock
// that opens the next level, and the first tutorial steps.
class EventExchangePanel : public BasePanel {
public:
    static constexpr int kRewardTitleRow = 18;
    static constexpr int kLevelRow = 640;
    static constexpr float kLockStep = 0.15f;
    static constexpr engine::Color kGreen{63 / 255.f, 143 / 255.f, 79 / 255.f, 1};
    static constexpr engine::Color kGreyBlue{87 / 255.f, 89 / 255.f, 127 / 255.f, 1};

    explicit EventExchangePanel(const BoardEventRow& spec) : spec_(&spec) {}

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* PreviewBtn = nullptr;
    int Normal = 0;
    std::vector<int> RowLevels;  // the level each row shows

    static const PartTable<EventExchangePanel>& Parts();
    const BoardEventRow& spec() const { return *spec_; }

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void Update() override;
    void CountInit();
    void CheckReward();
    void ContentInit();
    void SetContentPosition();
    void LayRows();
    void LockAnimation();
    void GuideInit();
    void GuideTwoInit();
    void GuideThreeInit();
    void ClosePanel();
    void OnClickedInfoPanel();
    void OnClickedPreviewBtn();
    void OnClickedStartBtn();
    void OnClickedItemBtn(int level, int index);
    void UpdateCall();
    engine::Node* Row(int r) const;

private:
    void ShowGuideAt(int step, engine::Node* control);
    void RowInit(int r);
    void ItemInit(engine::Node& slot, int level, int index);
    void LockStep(int r, int v);
    const AliceConfigs& Track() const;

    const BoardEventRow* spec_;
    float tick_ = 0;
    bool startGuideDue_ = false;
};

}  // namespace game
