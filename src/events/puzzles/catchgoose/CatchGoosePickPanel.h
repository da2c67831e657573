#pragma once

#include <any>
#include <vector>

#include "core/Activity.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {


// Opens over a running round when a prop has no stock: the prop for a video (twice per prop
// in an event) and three packs of props and lives. Every way out lets the round's clock run.
class CatchGoosePickPanel : public BasePanel {
public:
    static constexpr int kDesc2Row = 629;
    static constexpr int kVideoRow = 14;
    static constexpr int kTitleRow = 913;
    static constexpr int kDesc1Row = 917;
    static constexpr int kVideosPerProp = 2;
    static constexpr const char* kVideoCode = kActivityCode<Activity::CatchGoose, 4, 1>;

    int Type = 0;
    std::vector<engine::Node*> Items{nullptr, nullptr, nullptr, nullptr};
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* VideoText = nullptr;
    engine::Text* Buy1Text = nullptr;
    engine::Text* Buy2Text = nullptr;
    engine::Text* Buy3Text = nullptr;
    engine::Text* GrayText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Gray = nullptr;
    engine::Node* VideoBtn = nullptr;
    engine::Node* Buy1Btn = nullptr;

    static const PartTable<CatchGoosePickPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void OnClickedVideoBtn();
    void OnClickedBuy1Btn() { Buy(1); }
    void OnClickedBuy2Btn() { Buy(2); }
    void OnClickedBuy3Btn() { Buy(3); }
    // The purchase tag of pack `k` (1 to 3) for the prop the panel is open for.
    std::string Tag(int k) const;

private:
    void Buy(int k);
    static void Deliver(int k, CatchGoosePickPanel* shown);
    void Place();
};

}  // namespace game
