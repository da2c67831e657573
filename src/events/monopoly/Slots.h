#pragma once

#include <array>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// The slot machine over the board's role: it spins thirteen steps on its own, pays three equal
// symbols times the multiplier (else the multiplier in energy) and removes itself.
class Slots : public engine::Behaviour {
public:
    static constexpr int kSteps = 13;
    static constexpr int kRewardTitleRow = 18;

    std::array<engine::Image*, 3> List1{};
    std::array<engine::Image*, 3> List2{};
    int Count = 0;
    int TargetIndex = 0;
    std::vector<CommodityItem> Reward1;
    std::vector<CommodityItem> Reward2;

    void Init();

    // The symbol a uniform draw in [0, 1] gives.
    static CommodityItem GetRandomReward(float ran);
    // How long spin step `count` (from 0) lasts.
    static float StepTime(int count);
    static bool Same(const CommodityItem& a, const CommodityItem& b);
    // What the result row pays at a multiplier: the symbol times it when all three are equal,
    // else the multiplier in energy.
    static CommodityItem Payout(const std::vector<CommodityItem>& result, int mul);

private:
    void Bind();
    void StartAnimation();
    void Refresh1();
    void Refresh2();
    static void Draw(std::vector<CommodityItem>& rewards, const std::array<engine::Image*, 3>& images);
    void Animation();
    void OneAnimation(float time);
    void TwoAnimation(float time);
    void AnimationFinish();
    void Close();
};

}  // namespace game
