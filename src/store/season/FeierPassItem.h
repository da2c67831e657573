#pragma once

#include <array>
#include <functional>

#include "core/FeierPassItemConfigs.h"
#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class ClipPlayer;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One level of the pass panel's track: its free and its paid reward, each with a claim button.
class FeierPassItem : public engine::Behaviour {
public:
    static constexpr int kIcons = 3;
    using Icons = std::array<engine::Image*, kIcons>;

    int Index = 0;
    int Level = -1;
    FeierPassItemConfigs Data;

    engine::Text* LevelText = nullptr;
    engine::Node* NormalBtn = nullptr;
    engine::Text* NormalBtnText = nullptr;
    engine::Node* NormalIcon = nullptr;
    engine::Image* NormalBg = nullptr;
    Icons NormalRewardIcon{};
    engine::Text* Text1 = nullptr;
    engine::Node* VipBtn = nullptr;
    engine::Text* VipBtnText = nullptr;
    engine::Node* VipIcon = nullptr;
    engine::Node* VipLock = nullptr;
    engine::Image* VipBg = nullptr;
    Icons VipRewardIcon{};
    engine::Text* Text2 = nullptr;
    engine::Image* Flower = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::ClipPlayer* Ani = nullptr;

    // Runs after a claim, so the panel and the strip's card show it.
    std::function<void()> claimed;

    // Whose claims the row shows and records: the season pass's unless another track (the task
    // track events) hands its own record's lists. The lists outlive the row's use of them.
    // A track that keeps both sides in one list records row i's VIP claim as i + VipKey.
    struct Claims {
        std::vector<int>* Normal = nullptr;
        std::vector<int>* Vip = nullptr;
        bool IsVip = false;
        int VipKey = 0;
    };
    std::function<Claims()> claims;

    static const PartTable<FeierPassItem>& Parts();
    void Awake() override;
    void Init(int index, const FeierPassItemConfigs& data, int level);
    void ReachAnimation(bool reached);
    void FlowerAnimation();
    void OnClickedNormalBtn();
    void OnClickedVipBtn();

private:
    struct Track {
        engine::Node* btn;
        engine::Node* mark;
        engine::Image* bg;
        const Icons& icons;
        engine::Text* count;
    };
    void TrackInit(const Track& track, const std::vector<CommodityItem>& list, bool claimed) const;
    void Claim(bool vip);
    void ReturnEffects() const;
    Claims Record() const;
    // The node the parts were bound on; a copy of a bound row binds its own.
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
