#pragma once

#include <any>

#include "events/pass_panels/PassShopPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

struct StoreItem;

// The Treasuremap's offer of two packs while its pack time runs; it closes itself when the
// time is up.
class TreasuremapPackPanel : public PassShopPanel {
public:
    static constexpr const char* kName = "TreasuremapPackPanel";
    static constexpr int kIconsPerPack = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;

    explicit TreasuremapPackPanel(const PassEvent& event) : PassShopPanel(event) {}

    static const PartTable<TreasuremapPackPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedBuyBtn(int index);
    void Reward(int index);

private:
    // Pack `index` (0 or 1) of the configuration; null, with a line, when it has none.
    const StoreItem* Pack(int index) const;
    void ItemInit();
    void SetLanguageInit();
};

}  // namespace game
