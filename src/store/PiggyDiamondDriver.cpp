/*
 * Decides from the time passed in whether the piggy bank's HUD button shows, and queues its panel
 * once at the start and once at the end. IsStart and IsEnd in the player record remember which
 * pop-ups are due, while the HUD's ActivityFinishList stops the end from being queued twice.
 */
#include "store/PiggyDiamondDriver.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/PiggyBankConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "game/GameMgr.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

void PiggyDiamondDriver::UpdatePiggyDiamondTime(int t) const {
    const GameMgr* director = GameMgr::getInstance();
    const auto* info = director ? director->PiggyDiamondData.get() : nullptr;
    if (!info) return;
    PiggyDiamondData& data = RecordOf(Player().PiggyDiamondData);
    const PiggyBankConfigs& rows = PiggyBankConfigs::Shipped();
    const PiggyBankItemConfigs* bank = rows.Row(data.Level);
    // A level without a row in the table closes the bank, whatever the time.
    const bool open = Player().Level >= info->Level && bank != nullptr;
    engine::Node* button = hud_.eventButtons().Button(Id(Activity::PiggyDiamond));
    // Both ends count: with Start 100 and End 200, it shows from 100 through 200.
    const bool shown = t >= info->Start && info->End - t >= 0 && open;
    NodeLookup::Show(button, shown);
    if (shown) {
        NodeLookup::Write(hud_.eventButtons().Text(Id(Activity::PiggyDiamond)), UtilTools::TimeCountDown(info->End - t));
        if (data.IsStart) {
            PlatfromMgr::getInstance()->SendUmengEvent(kActivityCode<Activity::PiggyDiamond>);
            // Cleared at once, so the next tick does not queue the panel again.
            data.IsStart = false;
            QueuePanel(false);
            BoardItem();
        }
    }
    const bool finished = std::find(hud_.ActivityFinishList.begin(), hud_.ActivityFinishList.end(), kPanel) !=
                          hud_.ActivityFinishList.end();
    // At t equal to End the branch above has just shown the button, so this one hides it again.
    // IsStart must be false: a bank that was never announced gets no ending.
    if (info->End - t <= 0 && !finished && data.IsEnd && !data.IsStart && open) {
        NodeLookup::Show(button, false);
        hud_.ActivityFinishList.emplace_back(kPanel);
        QueuePanel(true);
        BoardItem();
    }
}

bool PiggyDiamondDriver::TipShown() {
    const PiggyDiamondData& data = RecordOf(Player().PiggyDiamondData);
    const PiggyBankItemConfigs* bank = PiggyBankConfigs::Shipped().Row(data.Level);
    // Both limits are inclusive: with Min 300 and Max 600, counts of 300 and 600 show the dot, 299
    // and 601 do not.
    return bank && data.Count <= bank->Max && data.Count >= bank->Min;
}

void PiggyDiamondDriver::QueuePanel(bool ending) const {
    CanvasMgr* mgr = hud_.canvasMgr();
    if (!mgr) return;
    mgr->InsertBulletBox(kPanel, [mgr, ending] {
        // Cleared only when the queued panel opens, so an ending the player never saw stays due in
        // the record.
        if (ending) RecordOf(Player().PiggyDiamondData).IsEnd = false;
        mgr->ShowPiggyBankDiamondPanel();
    });
}

void PiggyDiamondDriver::BoardItem() const {
    const CanvasMgr* mgr = hud_.canvasMgr();
    if (mgr && mgr->IsCheckerboardPanelStatus()) CallHook(hud_.seams().events.Of(Id(Activity::PiggyDiamond)).taskItem);
}

}  // namespace game
