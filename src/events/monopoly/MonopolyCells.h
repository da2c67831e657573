#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/CommodityItem.h"
#include "engine/Math.h"

namespace engine {
class Node;
class SkeletonData;
}  // namespace engine

namespace game {

class MonopolyPanel;
struct MonopolyItemGridConfigs;

// The board's drawing: the 24 cells from the stage row, the bobbing rewards, the press of the
// cells the role leaves with their pass icons, the icon flights, the counter pulse, the opening
// and the change to the next stage. Nothing here changes the player's state.
class MonopolyCells {
public:
    using Callback = std::function<void()>;
    static constexpr int kMaxFlight = 5;

    void Attach(MonopolyPanel& panel) { panel_ = &panel; }
    void CreateRewardItems() const;
    void GridInit() const;
    void GridItemInit(engine::Node& cell, const MonopolyItemGridConfigs* row) const;
    static void GridRewardItemLoopAnimation(engine::Node* item, engine::Node* shadow, float time, bool up);
    static void ItemInit(engine::Node* holder, const CommodityItem& item);
    void Move(int from) const;
    void SnowAnimation(engine::Vec3 p) const;
    // Flies min(count, 5) icons; `func` at each arrival, `call` after the last. Returns how
    // many fly.
    int RewardAnimation(engine::Vec3 p1, engine::Vec3 p2, const std::string& sprite, float scale, int count,
                        Callback func, Callback call) const;
    static void IconAnimation(engine::Node* node, float scale);
    void ShowAni(Callback call) const;
    void NextPointAnimation() const;
    void GridItemAnimation() const;

    // A skeleton file, read once per path; null (with a line) when it is missing.
    static std::shared_ptr<const engine::SkeletonData> LoadSkeleton(const char* path);

    // The floating reward's icon of cell n, where its flights start.
    engine::Node* RewardIcon(int n) const;
    // A node's position in the reward-flight layer.
    engine::Vec3 FlightPoint(const engine::Node* n) const;

private:
    engine::Node* FlightLayer() const;
    engine::Node* TakeIcon(engine::Vec3 at, const std::string& sprite, float scale) const;
    void PutBack(engine::Node* icon) const;
    void DropRewards() const;
    void BobFromRest(engine::Node& cell) const;

    MonopolyPanel* panel_ = nullptr;
};

}  // namespace game
