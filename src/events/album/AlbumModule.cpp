#include "events/album/AlbumModule.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/PieceTapAction.h"
#include "core/data/PieceType.h"
#include "engine/Math.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRegistry.h"
#include "events/album/AlbumRules.h"
#include "events/album/IllustratedGetWishPanel.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedPanel.h"
#include "events/album/IllustratedRewardPanel.h"
#include "game/GameMgr.h"
#include "ui/NodeLookup.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void AlbumModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        AlbumRegistry::Register();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void AlbumModule::ConnectRoutes() {
    PieceTapHooks::Handlers& packs = PieceTapAction::InstalledHooks().For(AlbumRules::kActivity);
    packs.running = [] { return AlbumEvent::IsShown(); };
    packs.seasonRunning = [] { return AlbumEvent::SeasonRunning(); };
    packs.draw = [](int mergeType) {
        if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowIllustratedLotteryPanel(static_cast<PieceType>(mergeType));
    };
}

// The album button shows once the downloads are in (the Maze waits for it too).
void AlbumModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(AlbumRules::kActivity);
    events.second = [](int time) { AlbumEvent::UpdateTime(time); };
    events.tip = [] {
        if (CanvasMgr* mgr = CanvasMgr::getInstance())
            if (auto* screen = dynamic_cast<IllustratedPanel*>(mgr->GetPanel(AlbumEvent::kPanel));
                screen && screen->node()->activeInHierarchy())
                screen->RefreshTip();
        return AlbumEvent::Tip();
    };
    const engine::Handle<Interface> held = hud.handle<Interface>();
    hud.seams().updateIllustrated = [held](bool show) {
        if (Interface* bar = held.get()) NodeLookup::Show(bar->IllustratedBtn, show);
    };
    if (GameMgr* director = GameMgr::getInstance())
        director->updateIllustrated = [held](bool show) {
            Interface* bar = held.get();
            if (bar && bar->seams().updateIllustrated) bar->seams().updateIllustrated(show);
        };
}

void AlbumModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(AlbumEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* screen = dynamic_cast<IllustratedPanel*>(&panel)) screen->TwoGuideInit();
    });
    canvas.eventOpeners().SetStep(AlbumEvent::kInfoPanel, [](BasePanel& panel, const std::any& args) {
        const auto* at = std::any_cast<engine::Vec3>(&args);
        if (auto* page = dynamic_cast<IllustratedInfoPanel*>(&panel)) page->PanelAnimation(at ? *at : engine::Vec3{});
    });
    canvas.eventOpeners().SetStep(AlbumEvent::kGetWishPanel, [](BasePanel& panel, const std::any& args) {
        const auto* wished = std::any_cast<std::string>(&args);
        if (auto* result = dynamic_cast<IllustratedGetWishPanel*>(&panel)) result->DataInit(wished ? *wished : std::string());
    });
    canvas.eventOpeners().SetStep(AlbumEvent::kRewardPanel, [](BasePanel& panel, const std::any& args) {
        using Cards = std::tuple<std::vector<std::string>, bool, int>;
        const auto* cards = std::any_cast<Cards>(&args);
        auto* shown = dynamic_cast<IllustratedRewardPanel*>(&panel);
        if (shown && cards) shown->DataInit(std::get<0>(*cards), std::get<1>(*cards), std::get<2>(*cards));
    });
}

}  // namespace game
