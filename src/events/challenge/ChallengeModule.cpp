#include "events/challenge/ChallengeModule.h"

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
    hud.seams().events.For(ChallengeRules::kActivity).progress = [](int value) { ChallengeEvent::UpdateChallengeData(value); };
}

}  // namespace game
