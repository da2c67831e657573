#include "events/challenge/ChallengeModule.h"

#include <algorithm>
#include <any>

#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/ChallengeConfigs.h"
#include "core/EventServices.h"
#include "core/InitialiserRows.h"
#include "events/challenge/ChallengeEvent.h"
#include "events/challenge/ChallengeRegistry.h"
#include "events/challenge/ChallengeRules.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// A bought unlock moves the player one level on, never past the last configured level; with
// no configured level the stored one stays.
void ChallengeLevel(const ChallengeData& old, ChallengeData& fresh, const EntryRead& e) {
    const ChallengeConfigs* const* configs = e.services.Part<const ChallengeConfigs*>(ChallengeRules::kActivity);
    const int levels = configs && *configs ? static_cast<int>((*configs)->List.size()) : 0;
    fresh.Level = old.IsPay && levels > 0 ? std::min(old.Level + 1, levels - 1) : old.Level;
}

}  // namespace

void ChallengeModule::Install(EventStage& stage) {
    stage.AtInstall(&ChallengeRegistry::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Challenge), InitialiserRowOf(&EventSchedules::ChallengeData, &PlayerData::ChallengeData)
            .NeverRunning().Carry(ChallengeLevel));
        // A bought unlock reads the shipped levels.
        EventServices::AddGamePart(Id(Activity::Challenge), [] { return std::any(&ChallengeConfigs::Shipped()); });
        AddRows();
    });
    stage.AtHud(&ConnectInterface);
}

void ChallengeModule::AddRows() {
    constexpr int kChallenge = ChallengeRules::kActivity;
    // The coins the player gains count for its goals, recounted at set-up.
    EventRules::Add({.activity = kChallenge, .name = "Challenge", .setUp = 370,
                     .schedule = WindowOf<&EventSchedules::ChallengeData>, .record = FlagsOf<&PlayerData::ChallengeData>,
                     .startPopUp = {"ChallengePanel", "ChallengePanel"}, .end = EndKind::Payout,
                     .endPopUp = {"ChallengePanel", "ChallengePanel"}, .refresh = Refresh::Both, .strip = false,
                     .leftColumn = true, .recountAtSetUp = true});
    EventButtonHandlers::Add({.handler = "OnClickedChallengeBtn", .activity = kChallenge,
                              .open = OpenPanel<&CanvasMgr::ShowChallengePanel>});
    // The board's widget stands just past the order cards, under the piggy bank's height.
    BoardEventHooks::AddFollow(kChallenge, {.gap = 55, .y = 360});
}

void ChallengeModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(ChallengeRules::kActivity);
    events.progress = [](int value) { ChallengeEvent::UpdateChallengeData(value); };
    // The board's button follows the top bar's at the event's start and end.
    events.taskItem = [] {
        const CheckerboardPanel* board = CheckerboardPanel::Find();
        const BoardEventWidget* slot = board ? board->eventHooks.FindWidget(ChallengeRules::kActivity) : nullptr;
        if (slot && slot->init) slot->init(0);
    };
}

}  // namespace game
