#include "town/TownHooks.h"

#include "game/GameMgr.h"
#include "engine/Log.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

TownHooks Defaults() {
    TownHooks h;
    h.showSkinPanel = [](bool, TownHooks::Callback call, int itemId, engine::Vec3, float) {
        engine::Log::Info("Town: the skin panel is not built yet; item ", itemId, " keeps its skin");
        if (call) call();
    };
    h.showReplacementPanel = [](CharacterType type) {
        engine::Log::Info("Town: the character skin panel is not built yet (", static_cast<int>(type), ")");
    };
    h.showSignPanel = [] { engine::Log::Info("Town: the sign-in panel is not built yet"); };
    h.showText = [](int languageId) {
        if (CanvasMgr* canvas = GameMgr::getInstance()->canvasMgr) canvas->ShowText(languageId);
    };
    h.languageText = [](int languageId) {
        CanvasMgr* canvas = GameMgr::getInstance()->canvasMgr;
        return canvas ? canvas->LanguageText(languageId) : std::string();
    };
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

void TownHooks::Reset() { Get() = Defaults(); }

}  // namespace game
