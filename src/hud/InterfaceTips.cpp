/*
 * Decides which red dots and offer buttons of the top bar show, mostly by passing player data, the
 * time or hook results to the objects that draw them. The mail dot is the exception in timing: its
 * answer comes from the network later and may also queue the mail panel.
 */
#include "hud/Interface.h"
#include "core/Activity.h"
#include "hud/account/AccountOpeners.h"

#include <vector>

#include "core/GameDataMgr.h"
#include "core/MissionInfoExcelItem.h"
#include "core/NotiveInfo.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "hud/HookCall.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

int Now() { return NetworkMgr::GetTime(); }

}  // namespace

// --- red dots and offer buttons

int Interface::MissionCost() const {
    const GameDataMgr* tables = Tables();
    const int missionId = RecordOf(Player().MissionData).MissionId;
    const MissionInfoExcelItem* row = tables ? tables->MissionInfoExcelData.GetExcelItem(missionId) : nullptr;
    // The -1 stands for no tables or no mission row, and the arrow relies on it being negative.
    // The cost is compared with Gold, whatever the column is called.
    return row ? row->CostStar : -1;
}

void Interface::SetShopTip() { dots_.ShowShopTip(); }
void Interface::SettingTipStatus() { NodeLookup::Show(dots_.SettingTip, false); }
void Interface::RankTipStatus() { NodeLookup::Show(dots_.RankTip, false); }

void Interface::MailTipStatus() {
    // The dot stays hidden until the request answers, so an old dot does not linger. The answer
    // goes through a handle because the HUD may be gone when it arrives.
    NodeLookup::Show(dots_.MailTip, false);
    const engine::Handle<Interface> self = handle<Interface>();
    NetworkMgr::getInstance()->GetUnreceivedAward(
        [self](const std::vector<NotiveInfo>& list) {
            if (Interface* hud = self.get()) hud->MailDataSuccess(list);
        },
        nullptr);
}

void Interface::MailDataSuccess(const std::vector<NotiveInfo>& list) {
    // The mail panel is queued only when the dot came on.
    if (!dots_.ShowMailTip(list)) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->InsertBulletBox("MailPanel", [mgr] { AccountOpeners::ShowMailPanel(*mgr); });
}

void Interface::AtlasTipStatus(bool status) { NodeLookup::Show(dots_.AtlasTip, status); }

void Interface::MissionTipStatus() { dots_.ShowMissionTip(MissionCost()); }

void Interface::SpecialBtnInit() {
    const auto& special = RecordOf(Player().SpecialTaskData);
    const bool show = special.Id != 0 &&
                      (special.Status == SpecialTaskStatus::Start || special.Status == SpecialTaskStatus::Accept);
    NodeLookup::Show(SpecialBtn, show);
    // With no specialIcon hook the button still shows and keeps the sprite it has.
    if (show && SpecialIcon && seams_.specialIcon) SpecialIcon->SetSprite(seams_.specialIcon(special.Id));
}

void Interface::UpdatePushStatus() { dots_.ShowPush(CallHook(seams_.pushShown), CallHook(seams_.pushTip)); }
void Interface::FbInit() { OfferButtons::ShowFbButton(*node(), RecordOf(Player().OperateData).firstFbReward); }
void Interface::LimitedInit() { OfferButtons::SetLimitedIcon(*node(), seams_.limitedIcon); }
void Interface::NoviceInit() { offers_.NoviceInit(Now()); }
void Interface::UpdateNoviceTime(int time) { offers_.UpdateNoviceTime(time); }

void Interface::BuyNoviceFinish() {
    // Set before NoviceInit so that the offer is set up again from the new value, and saved at
    // once so that the purchase's mark is kept.
    Player().NoviceTime = -1;
    PlayerDataManager::Save();
    NoviceInit();
}

void Interface::DayPickInit() { offers_.DayPickInit(); }

void Interface::UpdateDayPickTime(int time) {
    // Turns the current time into the time left until the refresh: a refresh at 5000 and a time of
    // 4400 give 600.
    if (const CanvasMgr* mgr = canvasMgr()) offers_.UpdateDayPickTime(static_cast<int>(mgr->refreshTime() - time));
}

void Interface::UpdateLimitedPickTime(int time) { offers_.UpdateLimitedPickTime(time); }

}  // namespace game
