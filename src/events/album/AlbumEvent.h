#pragma once

#include <string>
#include <vector>

#include "core/FeierPassItemConfigs.h"
#include "core/data/PieceType.h"
#include "engine/Math.h"

namespace game {

class CanvasMgr;
struct IllustratedConfigs;
struct IllustratedData;
struct IllustratedInfo;
struct IllustratedItemConfigs;
struct IllustratedPanelConfig;
struct IllustratedSeasonData;

// The album's ties to the running game: its records, its shipped tables, the season's clock and
// the operations the panels share (draw, claim, first look).
class AlbumEvent {
public:
    static constexpr const char* kPanel = "IllustratedPanel";
    static constexpr const char* kLotteryPanel = "IllustratedLotteryPanel";
    static constexpr const char* kInfoPanel = "IllustratedInfoPanel";
    static constexpr const char* kRewardPanel = "IllustratedRewardPanel";
    static constexpr const char* kCollectPanel = "IllustratedCollectPanel";
    static constexpr const char* kThemePanel = "IllustratedThemePanel";
    static constexpr const char* kStartPanel = "IllustratedStartPanel";
    static constexpr const char* kPassPanel = "IllustratedPassPanel";
    static constexpr const char* kStorePanel = "IllustratedStorePanel";
    static constexpr const char* kWishPanel = "IllustratedWishPanel";
    static constexpr const char* kGetWishPanel = "IllustratedGetWishPanel";
    static constexpr const char* kWishHelpPanel = "IllustratedWishHelpPanel";
    static constexpr const char* kSeekPanel = "IllustratedSeekPanel";
    static constexpr const char* kSurprisePanel = "IllustratedSurprisePanel";
    static constexpr const char* kVideoPanel = "IllustratedVideoPanel";
    static constexpr const char* kTaskPanel = "IllustratedTaskPanel";
    static constexpr int kRewardTitleRow = 18;

    static IllustratedData& Data();
    static IllustratedSeasonData& Season();
    static const IllustratedInfo& Info();
    // The themes in use: the shipped ones unless a test or a benchmark put others in their place
    // (null puts the shipped ones back).
    static const IllustratedConfigs& Configs();
    static void UseConfigs(const IllustratedConfigs* configs);
    static const IllustratedPanelConfig& PanelConfig();
    static const std::vector<FeierPassItemConfigs>& PassRows();

    static bool IsShown();  // the album button shows: every bundle is in
    static bool SeasonRunning();
    static int SeasonId();
    static const IllustratedItemConfigs* Theme(int index);

    // The top bar's second: the season's time left for this player, then its notices.
    static void UpdateTime(int now);
    // The button's dot; also the open screen's tab dots.
    static bool Tip();
    static void RefreshTips();

    // One pack's draw, recorded before any animation; empty when the pool has no card.
    struct Drawn {
        std::string key;
        bool fresh = false;
    };
    static Drawn DrawPack(PieceType pack);
    static bool TutorialDraw();

    // Records the claim and pays it together, saved once; false when nothing was due.
    static bool ClaimTheme(const IllustratedItemConfigs& theme, CanvasMgr* mgr);
    // A new card's first look pays 5 energy a star, once; false when it was not new.
    static bool LookCard(const IllustratedItemConfigs& theme, int n, engine::Vec3 from);
};

}  // namespace game
