/*
 * At install, registers the family's shared component and wraps the strip's widgetsInit hook, so
 * that whatever was hooked before still runs first and the pass cards are initialised after it.
 */
#include "events/pass_boards/PassBoardsModule.h"

#include "board/TaskMgr.h"
#include "events/pass_boards/PassBoardsRegistry.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "hud/EventStage.h"

namespace game {

void PassBoardsModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PassBoardsRegistry::Register();
        TaskStripHooks& strip = TaskMgr::InstalledHooks();
        strip.widgetsInit = [before = strip.widgetsInit] {
            if (before) before();
            PassTaskItem::InitAll();
        };
    });
}

}  // namespace game
