#pragma once

#include <vector>

#include "core/FeierPassItemConfigs.h"
#include "engine/Component.h"

namespace engine {
class ClipPlayer;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One level row of the dice event's pass: a free and a VIP side, each locked, claimable or
// claimed.
class MonopolyPassItem : public engine::Behaviour {
public:
    static constexpr int kSlots = 3;

    engine::Text* NormalDescText = nullptr;
    engine::Text* VipDescText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* NormalBtnText = nullptr;
    engine::Text* VipBtnText = nullptr;
    engine::Node* NormalBtn = nullptr;
    engine::Node* VipBtn = nullptr;
    engine::Node* NormalComplete = nullptr;
    engine::Node* VipComplete = nullptr;
    engine::Node* VipLuck = nullptr;
    engine::Image* Icon = nullptr;
    engine::Image* NormalBg = nullptr;
    engine::Image* VipBg = nullptr;
    std::vector<engine::Image*> NormalRewardIcon;
    std::vector<engine::Image*> VipRewardIcon;
    engine::Image* Line = nullptr;
    engine::ClipPlayer* Ani = nullptr;
    int Index = 0;
    int Level = -1;
    FeierPassItemConfigs Data;

    void Init(int index, const FeierPassItemConfigs& data, int level);
    void Refresh(int level);
    void ItemInit();
    void OnClickedNormalBtn();
    void OnClickedVipBtn();

private:
    void Bind();
    void Claim(const std::vector<CommodityItem>& rewards, int code);
    static void Slots(const std::vector<engine::Image*>& slots, const std::vector<CommodityItem>& rewards);
    static void CountLabel(engine::Text* text, const std::vector<CommodityItem>& rewards);

    // A copied row keeps its template's parts until it binds its own.
    const engine::Node* boundTo_ = nullptr;
};

}  // namespace game
