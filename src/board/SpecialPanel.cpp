/*
 * Shows a special order in two stages on one panel: what the character wants, then the targets and
 * rewards with the button that sets the order running. AwakeInit binds the nodes and writes the
 * fixed texts; Init copies the current order's row into Data and picks the stage from the saved
 * status. The start button accepts the order and goes on to TaskInit, which draws from Data, so
 * Init has to come first. The second button moves the saved order on, then refreshes the strip,
 * the board and the hud.
 */
#include "board/SpecialPanel.h"

#include <string>

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/RoleFigure.h"
#include "board/SpecialOrders.h"
#include "board/SpecialRewards.h"
#include "board/TaskMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

const engine::Vec3 kRolePlace{40, 100, 0};
constexpr float kRoleScale = 0.75f;
constexpr float kTargetY = 3;
constexpr float kPairX = -75;

}  // namespace

const PartTable<SpecialPanel>& SpecialPanel::Parts() {
    using P = SpecialPanel;
    // Built once, on the first call, and shared by the panel's instances: it holds member
    // pointers, and Bind fills them in for the instance it is given.
    static const PartTable<P> table(kName, {
        NodePart("bg/Role", &P::RoleNode),
        NodePart("bg/StartObj", &P::StartObj),
        NodePart("bg/TaskObj", &P::TaskObj),
        ComponentPart<engine::Text>("bg/StartObj/StartDescText", &P::StartDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/StartObj/StartBtn/StartBtnText", &P::StartBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/TaskObj/TaskDescText", &P::TaskDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/TaskObj/LetBtn/TaskBtnText", &P::TaskBtnText, PartKind::Text),
        ButtonPart<P>("bg/StartObj/StartBtn", &P::OnClickedStartBtn),
        ButtonPart<P>("bg/TaskObj/LetBtn", &P::OnClickedLetBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
        PathPart<P>("bg/TaskObj/TargetList0", PartKind::Image),
        PathPart<P>("bg/TaskObj/TargetList1", PartKind::Image),
        PathPart<P>("bg/TaskObj/RewardList0"),
        PathPart<P>("bg/TaskObj/RewardList1"),
        PathPart<P>("bg/TaskObj/RewardList2"),
    });
    return table;
}

void SpecialPanel::AwakeInit() {
    engine::Node& root = *node();
    Parts().Bind(*this, root);
    for (int i = 0; i < 2; ++i)
        if (engine::Node* n = root.Find("bg/TaskObj/TargetList" + std::to_string(i)))
            TargetList.push_back(n->GetComponent<engine::Image>());
    // A node that isn't found stays in the list as null, so that position i still belongs to
    // reward i; Fill skips the nulls.
    for (int i = 0; i < kRewardNodes; ++i) RewardList.push_back(root.Find("bg/TaskObj/RewardList" + std::to_string(i)));
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(StartBtnText, PanelParts::Text(mgr, kStartBtnRow));
    NodeLookup::Write(TaskBtnText, PanelParts::Text(mgr, kTaskBtnRow));
    NodeLookup::Write(TaskDescText, PanelParts::Text(mgr, kTaskDescRow));
}

void SpecialPanel::Init(const std::any&) {
    ShowAni();
    PlayerData& player = PlayerDataManager::playerData();
    const SpecityTaskItemsConfigs* row = SpecialOrders::Current(player);
    // Without a current order there is no row to copy, so the panel closes itself and Data keeps
    // what it had.
    if (!row) {
        engine::Log::Warning("SpecialPanel: no special order is offered");
        OnClickedCloseBtn();
        return;
    }
    // A copy, so that TaskInit and the reward clicks read the same row later without asking
    // SpecialOrders again.
    Data = *row;
    Role = RoleFigure::Picture(RoleNode, Data.RoleType, kRolePlace, kRoleScale);
    RoleFigure::Play(Role, "ui-2", false);
    // Just the Start status shows the wish. A panel reopened in another status, such as Accept,
    // goes straight to the targets, and the order is not accepted a second time.
    if (RecordOf(player.SpecialTaskData).Status == SpecialTaskStatus::Start) {
        NodeLookup::Show(StartObj, true);
        NodeLookup::Show(TaskObj, false);
        NodeLookup::Write(StartDescText, PanelParts::Text(canvasMgr(), Data.StartDesc));
        return;
    }
    TaskInit();
}

// Reached from Init for an order already past its start and from the start button, so it sets both
// stage nodes itself and relies on neither path's earlier state.
void SpecialPanel::TaskInit() {
    NodeLookup::Show(StartObj, false);
    NodeLookup::Show(TaskObj, true);
    const std::vector<int>& targets = Data.TargetId;
    const bool pair = targets.size() >= 2;
    for (size_t i = 0; i < TargetList.size(); ++i) {
        engine::Image* image = TargetList[i];
        if (!image) continue;
        // Spare image nodes are hidden: with one target the second node goes dark, with two both
        // show.
        const bool shown = i < targets.size() && (i == 0 || pair);
        image->node()->SetActive(shown);
        if (!shown) continue;
        const MergeItemInfoExcelItem* row = PanelParts::Row(canvasMgr(), targets[i]);
        image->SetSprite(row ? row->Icon : std::string());
        image->SetNativeSize();
        // Just the first image is moved: to x -75 when a second one stands beside it, to x 0 when
        // it is alone. The second keeps its place from the layout.
        if (i == 0) image->node()->SetLocalPosition({pair ? kPairX : 0, kTargetY, 0});
    }
    SpecialRewards::Fill(RewardList, Data.RewardList, [this](int index) { OnClickedItemBtn(index); });
}

void SpecialPanel::OnClickedStartBtn() {
    SpecialOrders::Accept(PlayerDataManager::playerData());
    TaskInit();
    ShowAni();
}

void SpecialPanel::OnClickedLetBtn() {
    PlayerData& player = PlayerDataManager::playerData();
    // A click in any status but Accept does nothing and leaves the panel open, so an order is
    // never sent running from here before it was accepted.
    if (RecordOf(player.SpecialTaskData).Status != SpecialTaskStatus::Accept) return;
    node()->SetActive(false);
    // The saved order moves on before the strip and the hud are refreshed, because what they show
    // of it depends on its stage.
    SpecialOrders::LetsGo(player);
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) {
        if (TaskMgr* strip = board->Strip()) {
            strip->SpecityContentInit(false, CheckerboardTasks::GetCheckerboardAndKnapsackItemCount(*board));
            strip->TaskListInit();
        }
        board->AppearNewPieceCheck(1);
    }
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->DisablePanelInit(kName);
    if (Interface* hud = Interface::getInstance()) hud->SpecialBtnInit();
    if (mgr) mgr->ShowCheckerboardPanel("");
}

void SpecialPanel::OnClickedItemBtn(int index) {
    // The index is checked before the cast to size_t, where a negative one would turn into a huge
    // position.
    if (index < 0 || index >= static_cast<int>(Data.RewardList.size()) || !canvasMgr()) return;
    InfoPanel::Show(*canvasMgr(), Data.RewardList[static_cast<size_t>(index)].ItemId, 1);
}

}  // namespace game
