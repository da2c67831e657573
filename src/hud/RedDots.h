#pragma once

#include <vector>

#include "ui/NodeLookup.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

struct NotiveInfo;

// The red dots on the top bar's buttons, and the push button whose dot follows the level.
class RedDots {
public:
    static const PartTable<RedDots>& Parts();

    engine::Node* ShopTip = nullptr;
    engine::Node* SettingTip = nullptr;
    engine::Node* MailTip = nullptr;
    engine::Node* RankTip = nullptr;
    engine::Node* AtlasTip = nullptr;
    engine::Node* MissionTip = nullptr;
    engine::Node* PushBtn = nullptr;

    void ShowShopTip();
    // The mail dot shows for an unread notice that carries goods; true when any notice is unread.
    bool ShowMailTip(const std::vector<NotiveInfo>& list);
    // `cost` is the current mission's price, or negative when there is none.
    void ShowMissionTip(int cost);
    void ShowPush(bool shown, bool tip);
};

}  // namespace game
