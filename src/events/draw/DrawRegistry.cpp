/*
 * Hands the colour-code game's two panels and two components to PanelRegistry, keyed by
 * DrawEvent's constants except for DrawItem, whose literal key has to match the assets' name.
 */
#include "events/draw/DrawRegistry.h"

#include "events/draw/DrawEvent.h"
#include "events/draw/DrawItem.h"
#include "events/draw/DrawPackPanel.h"
#include "events/draw/DrawPanel.h"
#include "events/draw/DrawTaskItem.h"
#include "ui/PanelRegistry.h"

namespace game {

void DrawRegistry::Register() {
    PanelRegistry::RegisterPanel<DrawPanel>(DrawEvent::kPanel);
    PanelRegistry::RegisterPanel<DrawPackPanel>(DrawEvent::kPackPanel);
    PanelRegistry::RegisterComponent<DrawItem>("DrawItem");
    PanelRegistry::RegisterComponent<DrawTaskItem>(DrawEvent::kCard);
}

}  // namespace game
