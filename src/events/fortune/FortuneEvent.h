#pragma once

namespace game {

class CanvasMgr;
class FortunePanel;
struct FortuneConfigs;
struct FortuneData;

// The grid shooter's ties to the running game: the record, the shipped levels, whether the top
// bar's button shows, the shots an order earns and the board card's refresh.
class FortuneEvent {
public:
    static constexpr const char* kPanel = "FortunePanel";
    static constexpr const char* kStartPanel = "FortuneStartPanel";
    static constexpr const char* kShotSprite = "icon/fortune_icon";
    static constexpr const char* kBadge = "Fortune";  // the order cards' shot badge
    static constexpr int kStartGuideStep = 198;
    static constexpr int kPanelGuideStep = 199;
    static constexpr int kRefillGuideStep = 200;
    static constexpr int kRewardGuideStep = 201;
    static constexpr int kRewardTitleRow = 18;

    static FortuneData& Data();
    static const FortuneConfigs& Configs();
    static bool IsShown();

    // An order's `Candy` while the button shows; true when it added shots.
    static bool UpdateFortuneData(int count);
    // The board card's count and time, when the main board shows.
    static void RefreshTaskItem();

    // The panel when it is made; null otherwise.
    static FortunePanel* Panel(const CanvasMgr& mgr);
};

}  // namespace game
