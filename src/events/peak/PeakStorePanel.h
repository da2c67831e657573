/*
 * Declares the store panel, whose node pointers are filled by AwakeInit: most through Parts, the
 * icons and the light by hand. They stay null when a node is missing.
 */
#pragma once

#include <any>
#include <array>
#include <functional>

#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The Peak store: 20 points for gold at a price that rises with each buy, the first free.
class PeakStorePanel : public BasePanel {
public:
    static constexpr const char* kName = "PeakStorePanel";
    static constexpr const char* kEffect = "prefab/PeakStoreEffect";
    static constexpr int kTitleRow = 619;
    static constexpr int kTipRow = 616;
    static constexpr int kFreeRow = 14;
    // Shown when the gold is below the price; the buy then changes nothing.
    static constexpr int kPoorRow = 552;
    static constexpr int kStoreGuide = 92;
    static constexpr int kSlots = 3;
    // Sets how many landings end the show. It is separate from the points a buy gives, which
    // PeakRules::kStorePoints sets.
    static constexpr int kMedals = 20;

    engine::Text* CoinText = nullptr;
    engine::Node* Medal = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* RankingText = nullptr;
    engine::Text* NameText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TipText = nullptr;
    engine::Image* Head = nullptr;
    engine::Image* Frame = nullptr;
    std::array<engine::Node*, kSlots> Icon{};
    engine::Node* Gift = nullptr;
    engine::Node* EffectParent = nullptr;
    // Created from kEffect, not bound, and hidden except during a buy.
    engine::Node* Effect = nullptr;
    engine::Node* MedalParent = nullptr;  // where the bought medals fly

    static const PartTable<PeakStorePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;
    void OnClickedBuyBtn();
    void ItemInit();

private:
    void BtnTextInit();
    void NodeInit();
    void GuideInit();
    void BuyAnimation();
    void MedalFlight();
    // Here p is the target in MedalParent's local space.
    void FlyMedal(int k, engine::Vec3 p);
    void MedalLanded(engine::Vec3 p);

    // Landings in the current show, reset by MedalFlight; reaching kMedals ends it.
    int landed_ = 0;
};

}  // namespace game
