/*
 * Binds name strings to C++ types: the panel through RegisterPanel, the scripts that sit on nodes
 * through RegisterComponent.
 */
#include "events/loong/LoongRegistry.h"

#include "events/loong/LoongPanel.h"
#include "events/loong/PieceConveyerBelt.h"
#include "events/loong/PieceLid.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/PiecePark.h"
#include "events/loong/TurretLineAnimation.h"
#include "ui/PanelRegistry.h"

namespace game {

// These strings are lookup keys that have to match the assets letter for letter, odd spellings
// included.
void LoongRegistry::Register() {
    PanelRegistry::RegisterPanel<LoongPanel>("LoongPanel");
    PanelRegistry::RegisterComponent<PieceNormal>("PieceNormal");
    PanelRegistry::RegisterComponent<PiecePark>("PiecePark");
    PanelRegistry::RegisterComponent<PieceConveyerBelt>("PieceConveyerBelt");
    PanelRegistry::RegisterComponent<TurretLineAnimation>("TurretLineAnimation");
    PanelRegistry::RegisterComponent<PieceLid>("PieceLid");
}

}  // namespace game
