#include "events/challenge/ChallengeEvent.h"

#include "core/ChallengeConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/ChallengeData.h"
#include "engine/Log.h"
#include "events/challenge/ChallengeRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

ChallengeData& ChallengeEvent::Data() { return RecordOf(Player().ChallengeData); }

const ChallengeItemConfigs* ChallengeEvent::Row() {
    const ChallengeItemConfigs* row = ChallengeRules::Row(ChallengeConfigs::Shipped(), Data());
    if (!row) engine::Log::Error("Challenge: level ", Data().Level, " has no configuration row");
    return row;
}

int ChallengeEvent::PriceId() {
    const ChallengeItemConfigs* row = Row();
    return row ? row->PriceId : 0;
}

std::string ChallengeEvent::Tag() { return kActivityPrefix<Activity::Challenge> + std::to_string(PriceId()); }

bool ChallengeEvent::Ended() {
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetChallengeData() : nullptr;
    return info && NetworkMgr::GetTime() >= info->End;
}

bool ChallengeEvent::Shown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(ChallengeRules::kActivity);
}

// The complete pop-up shows once per edition: IsPop goes when it has shown, so later gains do
// not bring the panel back after every order, and one still waiting in the queue at a restart
// comes again with the next gain. The gain itself saves nothing, so an order's gold is never
// committed before the rest the order pays.
void ChallengeEvent::UpdateChallengeData(int value) {
    ChallengeData& data = Data();
    data.Count += value;
    const ChallengeItemConfigs* row = Row();
    if (!row) return;
    if (ChallengeRules::Complete(*row, data) && data.IsPop) {
        if (CanvasMgr* mgr = CanvasMgr::getInstance())
            mgr->InsertBulletBox(kPanel, [mgr] {
                mgr->ShowChallengePanel();
                // Saved with the panel's own save: a kill before it only shows the pop-up again.
                if (mgr->IsPanelActive(kPanel)) Data().IsPop = false;
            });
    }
    if (Interface* hud = Interface::getInstance()) hud->SetChallengeTip(ChallengeRules::Tip(*row, data));
}

void ChallengeEvent::Bought() {
    Data().IsPay = true;
    PlayerDataManager::Save();
}

std::optional<CommodityItem> ChallengeEvent::Receive(int tier) {
    ChallengeData& data = Data();
    const ChallengeItemConfigs* row = Row();
    if (!data.IsPay || !row || ChallengeRules::State(*row, data, tier) != ChallengeRules::TierState::Receivable) return std::nullopt;
    const CommodityItem* reward = ChallengeRules::Reward(*row, tier);
    if (!reward) return std::nullopt;
    data.Get.push_back(tier);
    UtilTools::getInstance().GetRewardNoAnimation(*reward);
    PlayerDataManager::Save();
    return *reward;
}

std::vector<CommodityItem> ChallengeEvent::PayEnd() {
    ChallengeData& data = Data();
    std::vector<CommodityItem> list;
    const ChallengeItemConfigs* row = Row();
    if (data.IsPay && row) {
        list = ChallengeRules::EndList(*row, data);
        for (const int tier : ChallengeRules::Owed(*row, data)) data.Get.push_back(tier);
        if (!list.empty()) UtilTools::getInstance().GetRewardList(list);
    }
    data.IsEnd = false;
    PlayerDataManager::Save();
    return list;
}

void ChallengeEvent::Decline() {
    Data().IsEnd = false;
    PlayerDataManager::Save();
}

}  // namespace game
