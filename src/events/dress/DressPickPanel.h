#pragma once

#include <any>
#include <array>
#include <string>

#include "core/Activity.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class DressPanel;
struct DressData;

// What the player lacks, for a video or a purchase: one prop (Tip, Time, Help) or five tokens
// for a video, once per house opening (tokens once a day), or 20 tokens with one of each prop
// for a purchase: the first-purchase offer until it is bought once, or the regular one.
class DressPickPanel : public BasePanel {
public:
    static constexpr const char* kVideoCode = kActivityCode<Activity::Dress, 4, 0>;
    static constexpr int kTokens = 20;
    static constexpr int kVideoTokens = 5;
    static constexpr int kTokenType = 3;
    static constexpr std::array<int, 4> kTitleRows{3130, 3132, 3134, 3139};
    static constexpr std::array<int, 4> kDescRows{3131, 3133, 3135, 3140};

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* Btn2 = nullptr;
    engine::Node* Icon = nullptr;
    int Type = 0;

    static const PartTable<DressPickPanel>& Parts();
    static std::string Tag(int type, int priceId);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedBuy1Btn();
    void OnClickedBuy2Btn();
    void OnClickedBuy3Btn();
    void OnClickedCloseBtn() override;

private:
    void SetLanguageInit();
    void Buy(int priceId, bool best);
    void BuySuccess(bool best);
    // The bundle's goods straight into the record, where no panel shows their flights.
    static void Credit(DressData& record);
    engine::Node* Picture(int type) const;
    DressPanel* Play() const;
};

// Out of time: 60 more seconds for a video or 20 diamonds, or give the house up.
class DressRevivePanel : public BasePanel {
public:
    static constexpr int kDiamonds = 20;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* VideoBtnText = nullptr;
    engine::Text* DiamondBtnText = nullptr;

    static const PartTable<DressRevivePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedQuitBtn();
    void OnClickedVideoBtn();
    void OnClickedDiamondBtn();

private:
    void Revived();
};

}  // namespace game
