/*
 * Ties the class names used in panel assets to the C++ classes of the main board, and adds the
 * board to the headless runner's list. Panels and plain components go through separate calls, and
 * the names are the link: BoardPanels opens its panels with the same strings that are registered
 * here, so a name changed in one place must change in the other.
 */
#include "board/BoardRegistry.h"

#include "board/AtlasPanel.h"
#include "board/AtlasViews.h"
#include "board/BackpackExpansionPanel.h"
#include "board/BoardGuide.h"
#include "board/BuyKnapsackPanel.h"
#include "board/BoostPanel.h"
#include "board/BubblePanel.h"
#include "board/CheckerboardInfoBar.h"
#include "board/CheckerboardPanel.h"
#include "board/DecomposePanel.h"
#include "board/PickBoxPanel.h"
#include "board/KnapsackPanel.h"
#include "board/Piece.h"
#include "board/RunnerBoards.h"
#include "board/SpecialCompletePanel.h"
#include "board/SpecialPanel.h"
#include "board/SpecialRewardPanel.h"
#include "board/SpecialTaskItem.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "board/UseKnapsackPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void BoardRegistry::Register() {
    // The runner gets the board's name, a test of whether it is in use, and the functions that
    // locate and describe its cells. The test looks the board up anew on each call, so it holds
    // before the board exists and after it is gone: no board, or one hidden by itself or by a
    // parent, counts as not in use.
    RunnerBoards::Add({"CheckerboardPanel",
                       [] {
                           const CheckerboardPanel* board = CheckerboardPanel::Find();
                           return board && board->node()->activeInHierarchy();
                       },
                       &CheckerboardPanel::RunnerCellPoint, &CheckerboardPanel::RunnerDescribe});
    PanelRegistry::RegisterPanel<CheckerboardPanel>("CheckerboardPanel");
    // Registered as a component because it sits on the board's own node, where
    // CheckerboardInfoBar::Of looks for it.
    PanelRegistry::RegisterComponent<CheckerboardInfoBar>("CheckerboardInfoBar");
    PanelRegistry::RegisterPanel<DecomposePanel>("DecomposePanel");
    PanelRegistry::RegisterPanel<PickBoxPanel>("PickBoxPanel");
    PanelRegistry::RegisterPanel<BubblePanel>("BubblePanel");
    PanelRegistry::RegisterPanel<BoostPanel>("BoostPanel");
    PanelRegistry::RegisterComponent<BoardGuide>("BoardGuide");
    PanelRegistry::RegisterComponent<Piece>("Piece");
    PanelRegistry::RegisterComponent<TaskMgr>("TaskMgr");
    PanelRegistry::RegisterComponent<TaskItemMgr>("TaskItemMgr");
    // From here several names come from the class's kName, which keeps the registered name and the
    // class in step.
    PanelRegistry::RegisterPanel<UseKnapsackPanel>(UseKnapsackPanel::kName);
    PanelRegistry::RegisterPanel<SpecialPanel>(SpecialPanel::kName);
    PanelRegistry::RegisterPanel<SpecialCompletePanel>(SpecialCompletePanel::kName);
    PanelRegistry::RegisterPanel<SpecialRewardPanel>(SpecialRewardPanel::kName);
    PanelRegistry::RegisterComponent<SpecialTaskItem>("SpecialTaskItem");
    PanelRegistry::RegisterPanel<KnapsackPanel>(KnapsackPanel::kName);
    PanelRegistry::RegisterPanel<BuyKnapsackPanel>(BuyKnapsackPanel::kName);
    PanelRegistry::RegisterPanel<BackpackExpansionPanel>(BackpackExpansionPanel::kName);
    PanelRegistry::RegisterPanel<AtlasPanel>(AtlasPanel::kName);
    PanelRegistry::RegisterComponent<AtlasPiece>("AtlasPiece");
    PanelRegistry::RegisterComponent<AtlasElement>("AtlasElement");
    PanelRegistry::RegisterComponent<AtlasElementItem>("AtlasElementItem");
}

}  // namespace game
