#pragma once

#include <array>
#include <string>

#include "net/WorldRankUser.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct CommodityItem;
struct PeakItemConfigs;

// What a ranking place shows of a person: the player's own values on the device for the
// player's entry, the server's (already cleaned) for everyone else.
struct PeakPerson {
    int points = 0;
    std::string name;
    int head = 0;
    int frame = 0;

    static PeakPerson Of(const WorldRankUser& row);
    static PeakPerson Self();
    // Head and frame pictures.
    void ShowPictures(engine::Image* head, engine::Image* frame) const;
};

// Reward slots: slot k shows reward k of the band (sprite fitted to `fit`, its "text" child
// the count) or hides when the band has fewer.
void ShowBandRewards(const PeakItemConfigs* band, engine::Node* const* slots, int count, float fit);

}  // namespace game
