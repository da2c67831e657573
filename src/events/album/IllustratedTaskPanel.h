#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The timed card order: give it up, or buy ten more minutes with diamonds.
class IllustratedTaskPanel : public BasePanel {
public:
    static constexpr int kTitleRow = 706;
    static constexpr int kDescRow = 707;
    static constexpr int kGiveUpRow = 10912;  // the row 479 reads "Use"
    static constexpr int kMoreTimeRow = 10911;  // the row 435 reads "Cancel"

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;

    static const PartTable<IllustratedTaskPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedHideBtn();
    void OnClickedAddBtn();
};

}  // namespace game
