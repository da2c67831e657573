#pragma once

#include <any>

#include "events/pass_panels/PassRewardListPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// The end panel of a pass event: the VIP and the super track offered once more for the
// reached rows, then everything left to collect.
class PassRewardPanel : public PassRewardListPanel {
public:
    using PassRewardListPanel::PassRewardListPanel;

    // The steps (`Type`).
    static constexpr int kVipOffer = 0;
    static constexpr int kVipBought = 1;
    static constexpr int kSuperOffer = 2;
    static constexpr int kSuperBought = 3;
    static constexpr int kFinal = 4;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    int Type = kVipOffer;

    static const PartTable<PassRewardPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    virtual void OnClickedCollectBtn();
    virtual void OnClickedQuitBtn();

    void One();
    void Two();
    void Three(bool isAnimation);
    void Four();
    void Five(bool isAnimation);
    // Pays the final list, clears the event's end and saves, then flies it.
    void RewardInit();
    void ClosePanel();

    // A bought track (1 VIP, 2 super): its reached rewards paid, the flag and the rows' codes
    // recorded, saved; returns what was paid.
    static std::vector<CommodityItem> PayTrack(const PassEvent& event, int track);

protected:
    void Texts(int title, int desc, const std::string& button);
    bool Offer(int type, int track, bool isAnimation);
    void Bought(int type, int title);
    void Buy(int track);
};

}  // namespace game
