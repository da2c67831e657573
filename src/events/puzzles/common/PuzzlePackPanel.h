#pragma once

#include <any>
#include <array>
#include <string>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

struct PuzzlePackRow;

// The prop shop a puzzle board opens on a prop it has none of: a small pack for a video (once
// per prop per level) and two bought packs that also hold lives.
class PuzzlePackPanel : public BasePanel {
public:
    static constexpr int kTitleRow = 31001;
    static constexpr int kTipRow = 466;
    static constexpr int kFreeRow = 14;
    static constexpr int kDescRow = 467;
    static constexpr const char* kLifeIcons[] = {"bg/item2/img3", "bg/item3/img3"};

    engine::Text* TitleText = nullptr;
    engine::Text* TipText = nullptr;
    engine::Text* FreeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* GrayBtn = nullptr;
    engine::Node* Role = nullptr;
    std::array<engine::Node*, 3> Icon{};
    std::array<engine::Text*, 5> CountTextList{};
    int Index = 0;
    int Type = 0;

    static const PartTable<PuzzlePackPanel>& Parts();
    void AwakeInit() override;
    void SetLanguageInit();
    void Init(const std::any& data) override;
    void OnClickedBuyBtn(int index);
    // One free video pack per prop type and level, unless the row counts videos a day.
    static int GetPackVideoCount() { return 1; }

private:
    void VideoInit();
    void PriceInit();
    // Pack `index` of prop `type` from `row`, its code sent; `shown` closes, when still there.
    static void Grant(const PuzzlePackRow& row, int type, int index, const std::string& code,
                      PuzzlePackPanel* shown);

    const PuzzlePackRow* member_ = nullptr;
};

}  // namespace game
