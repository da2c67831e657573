#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The intro before every race; its button leads to the road.
class RacingRoundPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Btn = nullptr;

    static const PartTable<RacingRoundPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
};

// The result: the podium after a win or a loss, with both heads.
class RacingRankingPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* NameText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Image* HeadIcon = nullptr;
    engine::Image* AiHeadIcon = nullptr;
    engine::Node* Base = nullptr;
    engine::Node* Self = nullptr;
    engine::Node* Other = nullptr;

    static const PartTable<RacingRankingPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    // The rival just raced, read before the next race was made.
    void DataInit(int head, const std::string& name);
    void OnClickedNextBtn();
};

// The rewards the finish paid, revealed one by one.
class RacingRewardPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Figure = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* One = nullptr;
    engine::Node* Two = nullptr;
    engine::Node* Btn = nullptr;
    bool IsWin = false;
    std::vector<float> XList;

    static const PartTable<RacingRewardPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedHideBtn();

private:
    void Reveal();
    void SetBtnInteractable(bool on) const;
};

// The end summary: one mark per finished race.
class RacingEndPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;

    static const PartTable<RacingEndPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
};

}  // namespace game
