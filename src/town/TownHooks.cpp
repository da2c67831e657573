/*
 * Supplies the default behaviour behind the town's calls to panels, story and HUD. Callers fetch
 * the one shared set through Get and invoke its members, which can be replaced one by one.
 * Defaults that need the canvas manager look it up on each call, so one set after the hooks were
 * built is still found.
 */
#include "town/TownHooks.h"

#include <utility>

#include "game/GameMgr.h"
#include "engine/Log.h"
#include "hud/Interface.h"
#include "town/SkinPanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

TownHooks Defaults() {
    TownHooks h;
    h.showSkinPanel = [](bool isHide, TownHooks::Callback call, int itemId, engine::Vec3 p, float value) {
        CanvasMgr* canvas = GameMgr::getInstance()->canvasMgr;
        if (canvas) return SkinPanel::Show(*canvas, isHide, std::move(call), itemId, p, value);
        engine::Log::Warning("Town: no panel manager for the skin panel; item ", itemId, " keeps its skin");
        // Runs the close callback even though no panel opened, so a caller waiting on it can go
        // on.
        if (call) call();
    };
    h.showReplacementPanel = [](CharacterType type) {
        if (CanvasMgr* canvas = GameMgr::getInstance()->canvasMgr) canvas->ShowReplacementPanel(type);
    };
    h.showSignPanel = [] {
        if (CanvasMgr* canvas = GameMgr::getInstance()->canvasMgr) canvas->ShowSignPanel();
    };
    h.showText = [](int languageId) {
        if (CanvasMgr* canvas = GameMgr::getInstance()->canvasMgr) canvas->ShowText(languageId);
    };
    h.languageText = [](int languageId) {
        CanvasMgr* canvas = GameMgr::getInstance()->canvasMgr;
        return canvas ? canvas->LanguageText(languageId) : std::string();
    };
    // This default discards the callback, so a press on a SpineItem never reaches its
    // ShowSkinPanel until the hook is replaced.
    h.createAppear = [](engine::Vec2, TownHooks::Callback) {
        engine::Log::Info("Town: no long-press indicator is wired; the press opens nothing");
    };
    h.destroyAppear = [] {};
    h.missionPlotFinish = [] { engine::Log::Info("Town: no mission flow is connected; the build phase ends here"); };
    h.setMissionEditPanelMaskStatus = [](bool) {};
    h.plotBuildItems = [](int) { return std::vector<int>{}; };
    h.isSeekPanelOpen = [] { return false; };
    h.seekSetCameraRange = [] {};
    h.showMissionButton = [] {
        if (Interface* hud = Interface::getInstance()) hud->SetMissionBtnStatus(true);
    };
    return h;
}

}  // namespace

TownHooks& TownHooks::Get() {
    static TownHooks hooks = Defaults();
    return hooks;
}

// Assigns into the same static object, so references from Get stay valid but see every replaced
// member back at its default.
void TownHooks::Reset() { Get() = Defaults(); }

}  // namespace game
