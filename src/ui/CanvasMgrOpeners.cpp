/*
 * Opens the canvas's named panels, turning each request into a ShowPanel call whose show callback
 * hands the panel its starting value through Init. Openers with one plain value share
 * ShowWithInit; those that need a hide callback, a concrete panel class or the screen wipe build
 * the call themselves. The main board takes the longest path: it asks for fresh activity data, may
 * close the tutorial overlay, then opens once the wipe has covered the screen.
 */
#include "ui/CanvasMgr.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "ui/ActivityRewardPanel.h"
#include "ui/BasePanel.h"
#include "ui/GetPiecePanel.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"
#include "ui/PhotoPanel.h"
#include "ui/Transition.h"

namespace game {

// The named openers: each shows one panel with what it starts from.

void CanvasMgr::ShowWithInit(const std::string& name, std::any data, engine::Node* parent) {
    // The value travels in a std::any, so a panel must read back exactly the type its opener
    // stored: a bool from ShowStorePanel, a float from ShowLevelPanel, an int from
    // ShowNotEnoughDiamondPanel.
    ShowPanel(name, [data = std::move(data)](BasePanel* panel) { panel->Init(data); }, nullptr, parent);
}

void CanvasMgr::ShowPlainPanel(const std::string& name) { ShowWithInit(name, {}); }

void CanvasMgr::ShowUpgradePanel() { ShowWithInit("UpgradePanel", {}, TopPanelParent); }

void CanvasMgr::ShowCheckerboardPanel(const std::string& panelName) {
    CheckCheckerboardPanelStatus = true;
    if (hooks_.refreshActivityData) hooks_.refreshActivityData();
    UserOperateData& flags = RecordOf(Player().OperateData);
    // The flag is spent only when there is an overlay to close; without one it stays set for a
    // later opening.
    if (flags.firstCanvas && guidePanel_.get()) {
        flags.firstCanvas = false;
        CloseGuidePanel();
    }
    // The name is captured by value because the wipe can run this after the function has returned.
    BehindWipe(CheckerboardType::Normal, [this, panelName] {
        if (hooks_.sceneRoleStatus) hooks_.sceneRoleStatus(false);
        ShowPanel(
            kCheckerboardPanel, [panelName](BasePanel* panel) { panel->Init(panelName); }, nullptr, BottomPanelParent);
    });
}

// `covered` must not be empty: with no Transition found it is called directly, before this
// returns.
void CanvasMgr::BehindWipe(CheckerboardType type, Callback covered) {
    engine::Node* wipe = NodeLookup::NodeAt(*node(), "Transition", "CanvasMgr");
    Transition* transition = wipe ? wipe->GetComponent<Transition>() : nullptr;
    if (!transition) {
        covered();
        return;
    }
    transition->Show(true, std::move(covered), nullptr, type);
}

void CanvasMgr::ShowMissionPanel() {
    CloseGuidePanel();
    ShowPlainPanel("MissionPanel");
}

void CanvasMgr::ShowSettingPanel() { ShowWithInit("SettingPanel", true); }

void CanvasMgr::ShowDayPickPanel() { ShowWithInit("DayPickPanel", false); }

void CanvasMgr::ShowStorePanel(bool state) { ShowWithInit("StorePanel", state); }

void CanvasMgr::ShowLevelPanel(float value) { ShowWithInit("LevelPanel", value); }

void CanvasMgr::ShowNotEnoughDiamondPanel(int count) { ShowWithInit("NotEnoughDiamondPanel", count); }

void CanvasMgr::ShowLimitedPickPanel() {
    RecordOf(Player().LimitedPickData).IsAutoPop = true;
    ShowPlainPanel("LimitedPickPanel");
}

void CanvasMgr::ShowBuyMagnifierPanel(MagnifierType type, Callback call) {
    // The callback belongs in the hide slot, which ShowWithInit leaves null, hence the direct
    // ShowPanel call.
    ShowPanel("BuyMagnifierPanel", [type](BasePanel* panel) { panel->Init(type); }, std::move(call));
}

void CanvasMgr::RefreshStorePieceListData() {
    if (hooks_.refreshStorePieceListData) hooks_.refreshStorePieceListData();
}

void CanvasMgr::ShowLoginPanel(bool isDesc) { ShowWithInit("LoginPanel", isDesc); }

void CanvasMgr::ShowPhotoPanel(int itemId) { ShowWithInit(PhotoPanel::kName, itemId, BottomPanelParent); }

void CanvasMgr::ClosePhotoPanel() {
    if (auto* photo = dynamic_cast<PhotoPanel*>(GetPanel(PhotoPanel::kName))) photo->ClosePanel();
}

void CanvasMgr::ShowActivityRewardPanel(std::vector<CommodityItem> list, Callback paid) {
    ShowPanel(ActivityRewardPanel::kName, [list = std::move(list), paid = std::move(paid)](BasePanel* panel) {
        panel->Init(list);
        if (auto* rewards = dynamic_cast<ActivityRewardPanel*>(panel)) rewards->DataInit(paid);
    });
}

void CanvasMgr::ShowReplacementPanel(CharacterType type) { ShowWithInit("ReplacementPanel", type); }

// `call` is copied into ShowPanel, not moved, because the failure path below still has to run it.
void CanvasMgr::ShowGetPiecePanel(std::vector<CommodityItem> list, Callback call, int languageId) {
    const ShowCall show = [list = std::move(list), languageId](BasePanel* panel) {
        auto* rewards = dynamic_cast<GetPiecePanel*>(panel);
        if (!rewards) {
            engine::Log::Error("CanvasMgr: panel/GetPiecePanel is not a reward panel");
            return;
        }
        rewards->Init(list);
        rewards->SetTitleText(languageId);
    };
    // A panel that cannot be made never closes, so its caller's next step runs now.
    if (!ShowPanel("GetPiecePanel", show, call) && call) call();
}

}  // namespace game
