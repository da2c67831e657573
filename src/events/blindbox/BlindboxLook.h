#pragma once

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

struct BlindboxItemRewardConfigs;

// What the panel and its draws dress alike: a light back at rest, a prize card.
struct BlindboxLook {
    static void StopLight(engine::Image* light, int id);
    // A prize card: its picture, the item's icon fitted into `icon` and its count.
    static void DressCard(engine::Node* picture, engine::Node* card, const BlindboxItemRewardConfigs& reward, float icon);
};

}  // namespace game
