#include "events/challenge/ChallengeModule.h"

#include "board/CheckerboardPanel.h"
#include "events/challenge/ChallengeEvent.h"
#include "events/challenge/ChallengeRegistry.h"
#include "events/challenge/ChallengeRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"

namespace game {

void ChallengeModule::Install(EventStage& stage) {
    stage.AtInstall(&ChallengeRegistry::Register);
    stage.AtHud(&ConnectInterface);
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
