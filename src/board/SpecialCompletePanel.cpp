/*
 * Shows the finished special order and pays its rewards. Init copies the order's row into Data,
 * and the later steps work from that copy, so it outlives the saved record that the claim clears.
 * Both buttons lead to RewardInit, which pays, resets the record, removes the order's item chains,
 * saves, and then hides the panel. A building reward is set aside in BuildItem during payment and
 * presented once the panel has hidden.
 */
#include "board/SpecialCompletePanel.h"

#include <string>

#include "board/CheckerboardPanel.h"
#include "board/RoleFigure.h"
#include "board/SpecialOrders.h"
#include "board/SpecialRewards.h"
#include "board/TaskMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

const engine::Vec3 kRolePlace{40, 50, 0};
constexpr float kRoleScale = 0.75f;

// A zero Id means no special order is held, so the status alone does not decide.
bool RewardWaits() {
    const SpecialTaskData& special = RecordOf(PlayerDataManager::playerData().SpecialTaskData);
    return special.Id != 0 && special.Status == SpecialTaskStatus::Reward;
}

}  // namespace

const PartTable<SpecialCompletePanel>& SpecialCompletePanel::Parts() {
    using P = SpecialCompletePanel;
    static const PartTable<P> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/CompleteBtn/BtnText", &P::BtnText, PartKind::Text),
        NodePart("bg/Role", &P::RoleNode),
        ButtonPart<P>("bg/CompleteBtn", &P::OnClickedCompleteBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
        PathPart<P>("bg/RewardList0"),
        PathPart<P>("bg/RewardList1"),
        PathPart<P>("bg/RewardList2"),
    });
    return table;
}

void SpecialCompletePanel::AwakeInit() {
    engine::Node& root = *node();
    Parts().Bind(*this, root);
    // Collected in numeric order, so the node at index i belongs to reward i of the row.
    for (int i = 0; i < kRewardNodes; ++i) RewardList.push_back(root.Find("bg/RewardList" + std::to_string(i)));
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(canvasMgr(), kBtnRow));
}

void SpecialCompletePanel::Init(const std::any&) {
    ShowAni();
    // Dropped on each opening; otherwise a building from an earlier order would be presented again
    // after this one.
    BuildItem.reset();
    const SpecityTaskItemsConfigs* row = SpecialOrders::Current(PlayerDataManager::playerData());
    if (!row) {
        engine::Log::Warning("SpecialCompletePanel: no special order waits for its reward");
        // An empty row leaves no rewards from the previous opening to be shown or paid.
        Data = SpecityTaskItemsConfigs{};
    } else {
        Data = *row;
    }
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), Data.EndDesc));
    Role = RoleFigure::Picture(RoleNode, Data.RoleType, kRolePlace, kRoleScale);
    RoleFigure::Play(Role, "ui-2", false);
    SpecialRewards::Fill(RewardList, Data.RewardList, [this](int index) { OnClickedItemBtn(index); });
}

void SpecialCompletePanel::OnClickedCompleteBtn() { RewardInit(); }

void SpecialCompletePanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    // While the reward waits, closing claims it and RewardInit does the hiding. Otherwise the base
    // class closes the panel without payment.
    if (RewardWaits()) RewardInit();
    else BasePanel::OnClickedCloseBtn();
}

void SpecialCompletePanel::RewardInit() {
    // The stage is the one record of the claim: once paid, nothing pays again.
    if (!RewardWaits()) return;
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("RewardCollect");
    const std::vector<PieceType> destroy = Data.DestroyList;
    Reward();
    PlayerData& player = PlayerDataManager::playerData();
    // Resetting the record makes RewardWaits false, so a tap during the hide animation finds
    // nothing to claim.
    RecordOf(player.SpecialTaskData) = SpecialTaskData{};
    if (CanvasMgr* mgr = canvasMgr()) mgr->RefreshStorePieceListData();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    // A live board removes the pieces itself, with the order taken off the strip before and the
    // strip's list rebuilt after. With no board, the saved pieces are edited directly.
    if (board) {
        if (TaskMgr* strip = board->Strip()) strip->DestroySpecialTask();
        board->CompleteSpecityDestoryPiece(SpecialOrders::ChainNumbers(destroy));
        if (TaskMgr* strip = board->Strip()) strip->TaskListInit();
    } else {
        SpecialDestory(destroy);
    }
    // One save after the rewards, the cleared record and the removed pieces, so that they are
    // written together.
    PlayerDataManager::Save();
    // Runs when hiding is done. The building is presented before the panel is shut down and its
    // node switched off.
    HideAni([this] {
        if (BuildItem) ShowBuild();
        DisableInit();
        node()->SetActive(false);
    });
}

void SpecialCompletePanel::Reward() {
    const CanvasMgr* mgr = canvasMgr();
    for (size_t i = 0; i < Data.RewardList.size(); ++i) {
        const CommodityItem& reward = Data.RewardList[i];
        // The panel has three reward nodes, but every reward in the row is handled: a fourth one,
        // at index 3, is paid with a null node for its icon.
        const engine::Node* at = i < RewardList.size() ? RewardList[i] : nullptr;
        if (reward.Type == CommodityType::Build) {
            // A building goes into the saved skin data and skips Pay. If a row held two, both
            // would be saved but only the last would be presented.
            BuildItem = reward;
            UtilTools::SaveSkinBuildItemData(reward.ItemId, reward.Count);
            continue;
        }
        SpecialRewards::Pay(reward, SpecialRewards::IconPosition(mgr, at), true, SpecialRewards::IconSprite(at));
    }
}

void SpecialCompletePanel::SpecialDestory(const std::vector<PieceType>& list) {
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    if (!tables) return engine::Log::Error("SpecialCompletePanel: no tables; finished chains stay until the next start");
    // The last argument limits the removal on the board to pieces in the Normal state; the bag is
    // not limited by state.
    SpecialOrders::DestroyInSave(PlayerDataManager::playerData(), *tables, list, true);
}

// BuildItem must hold a value here; the caller tests it. The camera moves only if the building's
// data and the camera both exist, and a visible board is closed so that it does not cover the
// town.
void SpecialCompletePanel::ShowBuild() {
    BuildMgr* builds = BuildMgr::getInstance();
    if (builds) builds->SpecialRewardBuild(*BuildItem);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel({*BuildItem}, nullptr, kBuildTitleRow);
    const BuildItemMgr* item = builds ? builds->GetBuildItemData(BuildItem->ItemId) : nullptr;
    CameraMgr* camera = CameraMgr::getInstance();
    if (item && camera) camera->MainCameraMoveAnimation({item->FocusPos.x, item->FocusPos.y, 0}, item->FieldOfView, 0, nullptr, 0);
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (board && board->node()->activeInHierarchy()) board->ClosePanel();
}

void SpecialCompletePanel::OnClickedItemBtn(int index) {
    // A row may have fewer rewards than the panel has nodes, so the index is checked against the
    // row.
    if (index < 0 || index >= static_cast<int>(Data.RewardList.size()) || !canvasMgr()) return;
    InfoPanel::Show(*canvasMgr(), Data.RewardList[static_cast<size_t>(index)].ItemId, 1);
}

}  // namespace game
