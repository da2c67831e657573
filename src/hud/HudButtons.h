/*
 * Declares the top bar's click handlers as static functions that hold no state and are given the
 * HUD on each call, so Interface can forward its own click members here with itself as the
 * argument.
 */
#pragma once

namespace game {

// A forward declaration is enough, since the HUD is passed by reference alone.
class Interface;

// Where each button of the top bar leads.
class HudButtons {
public:
    static void OnClickedAddEnergyBtn(Interface& hud);
    static void OnClickedAddDiamondBtn(Interface& hud);
    static void OnClickedLevelUpBtn(Interface& hud);
    static void OnClickedAliceEnergyBtn(Interface& hud);
    static void OnClickedShopBtn(Interface& hud);
    static void OnClickedUpDownBtn(Interface& hud);
    static void OnClickedSettingBtn(Interface& hud);
    static void OnClickedMailBtn(Interface& hud);
    static void OnClickedRankBtn(Interface& hud);
    static void OnClickedAtlasBtn(Interface& hud);
    static void OnClickedMissionBtn(Interface& hud);
    static void OnClickedPlayBtn(Interface& hud);
    static void OnClickedSpecialBtn(Interface& hud);
    static void OnClickedNoviceBtn(Interface& hud);
    static void OnClickedDayPickBtn(Interface& hud);
    static void OnClickedLimitedPickBtn(Interface& hud);
    static void OnClickedStrengthBtn(Interface& hud);
    static void OnClickedFbBtn(Interface& hud);

private:
    // Shared by the handlers that open a panel by name alone.
    static void Show(Interface& hud, const char* panel);
};

}  // namespace game
