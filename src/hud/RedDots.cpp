/*
 * Switches the notification dots of the HUD buttons on and off. The methods work out their dot
 * from the player's data or from their arguments and keep no state between calls, so they must be
 * called again whenever that data changes.
 */
#include "hud/RedDots.h"

#include <algorithm>
#include <iterator>

#include "core/ConfigMgr.h"
#include "core/NotiveInfo.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"

namespace game {

const PartTable<RedDots>& RedDots::Parts() {
    static const PartTable<RedDots> table("Interface", {
        NodePart("right/StoreBtn/ShopTip", &RedDots::ShopTip),
        NodePart("right/setof/SettingBtn/SettingTip", &RedDots::SettingTip),
        NodePart("right/setof/MailBtn/MailTip", &RedDots::MailTip),
        NodePart("right/setof/RankBtn/RankTip", &RedDots::RankTip),
        NodePart("right/setof/AtlasBtn/AtlasTip", &RedDots::AtlasTip),
        NodePart("Bottom/MissionBtn/MissionTip", &RedDots::MissionTip),
        NodePart("Bottom/PushBtn", &RedDots::PushBtn),
        PathPart<RedDots>("Bottom/PushBtn/tip"),
    });
    return table;
}

void RedDots::ShowShopTip() {
    const auto& gifts = RecordOf(Player().StoreData).GiftList;
    // The dot shows as long as the value 2 is absent from the gift list; an empty list shows it.
    NodeLookup::Show(ShopTip, std::find(gifts.begin(), gifts.end(), 2) == gifts.end());
}

bool RedDots::ShowMailTip(const std::vector<NotiveInfo>& list) {
    // The loop can only switch the dot on, so it starts hidden. An empty list leaves it that way.
    NodeLookup::Show(MailTip, false);
    bool unread = false;
    for (const NotiveInfo& notice : list) {
        if (notice.is_receive != "0") continue;
        unread = true;
        // The amounts are text, so they are compared with "0" as strings. One of them differing,
        // or a filled goods list, is enough.
        const bool goods = notice.gold != "0" || notice.diamond != "0" || notice.physical_power != "0" ||
                           !notice.goods_ids.empty();
        if (goods) {
            NodeLookup::Show(MailTip, true);
            // Stopping early does not change the result, as unread is already true here.
            break;
        }
    }
    return unread;
}

void RedDots::ShowMissionTip(int cost) {
    const bool open = RecordOf(Player().MissionData).MissionId < ConfigMgr::MaxMissionId;
    // A negative cost has to be ruled out first, or the gold test would pass for it. Gold equal to
    // the cost is enough.
    NodeLookup::Show(MissionTip, cost >= 0 && Player().Gold >= cost && open);
}

void RedDots::ShowPush(bool shown, bool tip) {
    NodeLookup::Show(PushBtn, shown);
    if (PushBtn) NodeLookup::Show(PushBtn->Find("tip"), tip);
}

}  // namespace game
