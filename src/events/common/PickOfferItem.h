#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "events/common/CastlePickConfigs.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// How one pick game draws its offers: the lock's rest place, the free backgrounds (prefix and
// index) and the paid one, how many goods show and where, by how many the offer holds.
struct PickOfferLook {
    static constexpr int kGoods = 3;
    engine::Vec3 lockHome{};
    std::string freeBg;  // the free backgrounds: this and the BgIndex
    std::string paidBg;
    int goodsShown = kGoods;
    // places[n - 1][k]: good k of an offer showing n goods.
    std::array<std::array<engine::Vec2, kGoods>, kGoods> places{};
    float countBelow = 30;  // a good's count under its picture's centre
    int firstBgIndex = 1;  // the template's; copies alternate with the next
    bool points = true;    // the offer shows the points it adds
};

// One offer of a pick game's column or grid: its goods, its points, its price or "Free", and
// the lock over every offer but the first. A tap on the first offer's button hands it to the
// panel, which pays it.
class PickOfferItem : public engine::Behaviour {
public:
    static constexpr int kFreeRow = 14;
    static constexpr float kIconFit = 128;

    engine::Image* Bg = nullptr;
    engine::Image* BtnRaycast = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Lock = nullptr;
    std::array<engine::Image*, PickOfferLook::kGoods> Icons{};
    std::array<engine::Text*, PickOfferLook::kGoods> Texts{};
    engine::Text* Text4 = nullptr;
    int Index = 0;
    int BgIndex = 1;
    const CastlePickItemConfigs* Data = nullptr;
    std::function<void(PickOfferItem&)> taken;

    static const PartTable<PickOfferItem>& Parts();

    void Awake() override;
    void Init(const CastlePickItemConfigs& data, int index, const PickOfferLook& look);
    // The free background alternates by the copy's number.
    void SetBgIndex(int index, const PickOfferLook& look);
    void OnClickedRewardBtn();
    void LockAnimation(std::function<void()> done) const;

private:
    void Bind();
    void GoodsInit(const PickOfferLook& look);
    void BtnInit();
    void BgInit(const PickOfferLook& look);
    const engine::Node* bound_ = nullptr;
    engine::Vec3 lockHome_{};
};

}  // namespace game
