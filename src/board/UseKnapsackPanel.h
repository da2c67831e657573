#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "ui/BasePanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Asks whether an order may take items out of the backpack because the board alone cannot
// supply them, and shows those items. The green button hands the order in; the red one
// leaves it on the strip.
class UseKnapsackPanel : public BasePanel {
public:
    static constexpr const char* kName = "UseKnapsackPanel";
    static constexpr int kTitleRow = 44;
    static constexpr int kDescRow = 45;
    static constexpr int kGreenRow = 46;
    static constexpr int kRedRow = 52;
    static constexpr float kItemY = -30;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* GreenBtnText = nullptr;
    engine::Text* RedBtnText = nullptr;
    std::vector<engine::Image*> Item;
    std::function<void()> Call;

    // The opener: Init with the callback, then the items (id, count) in their order. Without a
    // panel manager or a panel the order is handed in at once, so it cannot get stuck.
    static void Show(class CanvasMgr* mgr, std::function<void()> call, const std::vector<std::pair<int, int>>& list);

    void AwakeInit() override;
    void SetLanuageText();
    void Init(const std::any& data) override;
    void DataInit(const std::vector<std::pair<int, int>>& list);
    void OnClickedGreenBtn();
    void OnClickedRedBtn();

private:
    void BindFields();
};

}  // namespace game
