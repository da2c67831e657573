#pragma once

#include <any>
#include <vector>

#include "events/blindbox/BlindboxConfigs.h"
#include "store/TickingPanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// A list of the event's prizes, each marked once won; its rows are copies of the first, made at
// the first opening and re-dressed at every one.
class BlindboxListPanel : public TickingPanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<BlindboxItemRewardConfigs> Items;
    int Count = 1;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void OnClickedQuestionBtn();
    void ItemInit(int index);

protected:
    struct Texts {
        int title = 0;
        int desc = 0;  // 0: none
    };
    virtual Texts Rows() const = 0;
    virtual std::vector<BlindboxItemRewardConfigs> Listed() const = 0;

private:
    void CreateItem();
};

// The guarantee prizes.
class BlindboxCheckPanel : public BlindboxListPanel {
protected:
    Texts Rows() const override { return {596, 597}; }
    std::vector<BlindboxItemRewardConfigs> Listed() const override;
};

// Every prize of every row.
class BlindboxRewardPanel : public BlindboxListPanel {
protected:
    Texts Rows() const override { return {598, 0}; }
    std::vector<BlindboxItemRewardConfigs> Listed() const override;
};

// The rules page: one text, the content at least as tall as the page.
class BlindboxQuestionPanel : public TickingPanel {
public:
    engine::Node* Content = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* ItemText = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
};

}  // namespace game
