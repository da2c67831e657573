#pragma once

#include <any>
#include <array>
#include <string>

#include "core/Activity.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

class LoongPanel;

// The shop of the Loong board's four props, opened (play paused) on a prop the player has none
// of: one of it for a video, once per prop and level, and three packs of all four props with
// lives. Closing resumes play.
class LoongPickPanel : public BasePanel {
public:
    static constexpr const char* kName = "LoongPickPanel";
    static constexpr const char* kVideoCode = kActivityCode<Activity::Loong, 4, 0>;
    static constexpr int kBoughtRow = 467;
    static constexpr int kVideoRow = 14;
    static constexpr std::array<int, 4> kTitleRows{3109, 3103, 3104, 3105};
    static constexpr std::array<int, 4> kDescRows{3110, 3106, 3107, 3108};

    // One bought pack: how many of each prop and how many lives.
    struct Pack {
        int props = 0;
        int lives = 0;
    };
    static constexpr std::array<Pack, 3> kPacks{{{1, 2}, {1, 2}, {10, 10}}};

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;
    engine::Text* Desc5Text = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Text* Btn4Text = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* Btn2 = nullptr;
    engine::Node* Icon = nullptr;
    int Type = 0;

    static const PartTable<LoongPickPanel>& Parts();
    // The purchase tag of a pack bought for prop `type`.
    static std::string Tag(int type, int priceId);
    // The schedule's price ids of the three packs.
    static std::array<int, 3> PriceIds();

    void AwakeInit() override;
    void SetLanguageInit();
    void Init(const std::any& data) override;
    void OnClickedBuy1Btn();
    void OnClickedBuy2Btn() { Buy(0); }
    void OnClickedBuy3Btn() { Buy(1); }
    void OnClickedBuy4Btn() { Buy(2); }
    void OnClickedCloseBtn() override;

private:
    void PriceInit();
    void Buy(int pack);
    void BuySuccess(int pack);
    // The pack's goods (and the spent first offer) straight into the record, saved.
    static void Credit(int pack);
    void ClosePanel();
    LoongPanel* Board() const;
};

}  // namespace game
