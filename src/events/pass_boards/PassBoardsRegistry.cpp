#include "events/pass_boards/PassBoardsRegistry.h"

#include "events/common/PassTaskCards.h"
#include "ui/PanelRegistry.h"

namespace game {

// Each event registers its own board, panels and card (its Rows); the strip's holder of the
// cards is the family's.
void PassBoardsRegistry::Register() { PanelRegistry::RegisterComponent<PassTaskCards>("PassTaskCards"); }

}  // namespace game
