/*
 * Decides and pays the prize draws against the player's record, apart from how they are shown. A
 * single draw takes two calls: StartSingle tests the price on the click, and SettleSingle later
 * picks the box, charges and pays. SettleTen does all of this in one call. SettleGuarantee follows
 * either of them, since it reads the meter they have moved. Saving comes after charging and
 * paying, so the stored record holds both.
 */
#include "events/blindbox/BlindboxEvent.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BlindboxData.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"
#include "engine/WorldFind.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "ui/NodeLookup.h"
#include "events/common/HudButtonGuide.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

void Send(const std::string& code) {
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(code);
}

// The item is given without its animation, because the panel plays that when the result screen is
// closed.
void Pay(const BlindboxItemRewardConfigs& reward) {
    UtilTools::getInstance().GetRewardNoAnimation(reward.Item);
    BlindboxRules::AddWon(BlindboxEvent::Data(), reward);
}

}  // namespace

BlindboxData& BlindboxEvent::Data() { return RecordOf(Player().BlindboxData); }

const BlindboxConfigs& BlindboxEvent::Configs() { return BlindboxConfigs::Shipped(); }

bool BlindboxEvent::IsRunning() {
    // Without a top bar, or in a stage other than Ing, the draws count as not running.
    const Interface* hud = Interface::getInstance();
    return hud && hud->BlindboxStage == ActivityStage::Ing;
}

void BlindboxEvent::WriteCountdown(engine::Text* text, const std::string& prefix) {
    const GameMgr* director = engine::FindInWorld<GameMgr>();
    // A stopped game clock leaves the old text standing; with no GameMgr in the world the
    // countdown is still written.
    if (director && !director->IsUpdateWholeTime) return;
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(BlindboxRules::kActivity) : nullptr;
    if (button) NodeLookup::Write(text, prefix + button->text());
}

bool BlindboxEvent::Charge(int price) {
    // A balance equal to the price is enough.
    if (Player().Diamond < price) return false;
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-price, true);
    else Player().Diamond -= price;
    return true;
}

bool BlindboxEvent::StartSingle(CanvasMgr* mgr) {
    if (Player().Diamond < BlindboxRules::kSinglePrice) {
        if (mgr) mgr->ShowStorePanel(true);
        return false;
    }
    Send(BlindboxRules::AnalyticsCode(Data().Code, 1));
    return true;
}

int BlindboxEvent::SettleSingle(const BlindboxSet& set) {
    BlindboxData& data = Data();
    // The draw is counted before the box is chosen, so ChooseBox sees meters that include it.
    BlindboxRules::AddDrawn(data, 1);
    const int index = BlindboxRules::ChooseBox(data, set);
    // The price is tested again because the panel settles after its arrow has swung, and the
    // balance may have changed since the click.
    if (!Charge(BlindboxRules::kSinglePrice)) {
        engine::Log::Warning("BlindboxEvent: the diamonds no longer cover a single draw; nothing is paid");
    } else if (index >= 0 && index < static_cast<int>(set.List.size())) {
        Pay(set.List[static_cast<size_t>(index)]);
    }
    PlayerDataManager::Save();
    return index;
}

bool BlindboxEvent::SettleTen(CanvasMgr* mgr, const BlindboxSet& set) {
    // Charging comes first, so a refused draw leaves the meters and the prizes untouched.
    if (!Charge(BlindboxRules::kTenPrice)) {
        if (mgr) mgr->ShowStorePanel(true);
        return false;
    }
    BlindboxData& data = Data();
    BlindboxRules::AddDrawn(data, BlindboxRules::kBoxes);
    Send(BlindboxRules::AnalyticsCode(data.Code, BlindboxRules::kBoxes));
    for (const BlindboxItemRewardConfigs& reward : set.List) Pay(reward);
    PlayerDataManager::Save();
    return true;
}

std::optional<BlindboxItemRewardConfigs> BlindboxEvent::SettleGuarantee() {
    BlindboxData& data = Data();
    std::optional<BlindboxItemRewardConfigs> due = BlindboxRules::ChooseGuarantee(Configs(), data);
    if (!due) return due;
    // One goal's worth is taken off instead of clearing the meter, so surplus draws count toward
    // the next prize: a count of kGuarantee + 3 leaves 3.
    data.GuaranteeCount -= BlindboxRules::kGuarantee;
    Pay(*due);
    PlayerDataManager::Save();
    return due;
}

void BlindboxEvent::CheckBlindbox(CanvasMgr& mgr) {
    BlindboxData& data = Data();
    // While the event is not running the flag stays set, so a later check can still act.
    if (!IsRunning() || !data.IsStart) return;
    // Cleared before the guide test, so a player with no guide due uses up the check as well.
    data.IsStart = false;
    if (!data.IsGuide) return;
    Send(std::to_string(BlindboxRules::kActivity));
    mgr.InsertBulletBox(kPanel, nullptr);
    HudButtonGuide::ShowSoon(mgr, BlindboxRules::kActivity, kHudGuideStep);
}

}  // namespace game
