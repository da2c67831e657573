#pragma once

#include <any>
#include <functional>

#include "store/DailyStore.h"
#include "store/DiamondStore.h"
#include "store/GiftStore.h"
#include "store/PieceStore.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The shop: one scrolled column of the daily deals, the gift chests, the piece shop and the
// diamond packs.
class StorePanel : public TickingPanel {
public:
    static constexpr float kFirstVisitY = 602;
    static constexpr float kCloseSwapY = 108;
    static constexpr float kDiamondsWithDeals = 3036;
    static constexpr float kDiamondsWithoutDeals = 2440;

    engine::Node* Close1Btn = nullptr;
    engine::Node* Close2Btn = nullptr;
    engine::Text* TitleText = nullptr;
    game::DailyStore DailyStore;
    game::GiftStore GiftStore;
    game::PieceStore PieceStore;
    game::DiamondStore DiamondStore;
    engine::Node* Content = nullptr;
    engine::Text* DiamondText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Image* LimitedBg = nullptr;
    engine::Image* LimitedTimeBg = nullptr;

    static const PartTable<StorePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void Update() override;

    void Refresh();
    void DoubleRefresh();
    void DiamondMove();
    void ScrollRectVerticalStatus(int status);
    void UpdateCall() override;
    // A purchase answer's step that runs only while the panel still exists.
    std::function<void()> Guarded(std::function<void(StorePanel&)> step);

private:
    bool firstVisit_ = false;
};

}  // namespace game
