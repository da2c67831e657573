#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/CommodityItem.h"

#include "ui/BasePanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The level list of the card and table games: each level's goods (three at most), the levels
// done dimmed with a tick, and the final reward (four at most) behind a wiggling chest. The
// games say which levels, how many are done and the chest's tween id.
class LevelListPanel : public BasePanel {
public:
    static constexpr float kDoneAlpha = 0.5f;

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Node* Content = nullptr;
    // The rows' parent: `Content` itself, or its child "Items" where the list holds more (a track).
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Box = nullptr;
    engine::Node* Reward = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedBoxBtn();
    void OnClickedHideBoxBtn();
    void ClosePanel();

protected:
    struct Texts {
        int title = 0;
        int desc1 = 0;
        int desc2 = 0;
    };
    virtual Texts TextRows() const = 0;
    virtual int Rows() const = 0;
    // The goods of level `index`; null past the rows.
    virtual const std::vector<CommodityItem>* LevelReward(int index) const = 0;
    virtual const std::vector<CommodityItem>& FinalReward() const = 0;
    // Rows below this one are done.
    virtual int DoneLevels() const = 0;
    virtual int BoxAnimationId() const = 0;

private:
    void ContentInit();
    void ItemInit(engine::Node& row, int index) const;
    void ItemsInit();
    void BoxAnimation();
    void KillBoxAnimation();
    void HideRewardBox();
};

}  // namespace game
