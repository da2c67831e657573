/*
 * Runs the season's live side: it queues the start and end notices, trades cards for a wish,
 * settles the season's end, and handles purchases, the video and diamond offers. The records come
 * from AlbumEvent and the player, the decisions mostly from AlbumSeasonRules, and changes are
 * written with PlayerDataManager::Save. At a season's end, Notices offers the panel, End works out
 * the result, and PayEnd or DeclineEnd closes it by clearing IsEnd. Store purchases and the video
 * grant their goods inside the platform's callback, not when the button is pressed.
 */
#include "events/album/AlbumSeason.h"

#include <algorithm>

#include "board/CheckerboardPanel.h"
#include "board/OrderList.h"
#include "board/TaskMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/IllustratedInfo.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

CommodityItem PieceOf(int item) {
    CommodityItem good;
    good.Type = CommodityType::Piece;
    good.ItemId = item;
    good.Count = 1;
    return good;
}

// Passed to the queue as a plain function and run later, so it looks the manager up again instead
// of holding a pointer.
void OpenStart() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowIllustratedStartPanel();
}

}  // namespace

// IsEnd stays set until the end notice pays or is declined, so a quit with it open offers the
// rewards again; the finish list keeps it to one notice a run.
void AlbumSeason::Notices(int now) {
    IllustratedSeasonData& season = AlbumEvent::Season();
    const IllustratedInfo& info = AlbumEvent::Info();
    CanvasMgr* mgr = CanvasMgr::getInstance();
    Interface* hud = Interface::getInstance();
    if (!mgr || !hud || now < info.Start || Player().Level < info.Level) return;
    // IsStart is cleared as soon as the notice is queued, so later calls do not queue it again.
    // The time left is read from season.ActivityTime, not computed from now, so that field must be
    // up to date before this call.
    if (season.ActivityTime > 0 && season.IsStart) {
        if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(kStartCode);
        season.IsStart = false;
        mgr->InsertBulletBox(AlbumEvent::kStartPanel, &OpenStart);
        return;
    }
    std::vector<std::string>& queued = hud->ActivityFinishList;
    // The end notice needs the time to have run out, the start notice to have been queued earlier,
    // and IsEnd to be still set. It opens the same panel as the start.
    if (season.ActivityTime > 0 || season.IsStart || !season.IsEnd ||
        std::find(queued.begin(), queued.end(), AlbumEvent::kStartPanel) != queued.end())
        return;
    queued.emplace_back(AlbumEvent::kStartPanel);
    mgr->InsertBulletBox(AlbumEvent::kStartPanel, &OpenStart);
}

// The won card can differ from the wished one, so callers show the returned key. An empty result
// means the rules refused the trade, and then neither the dots nor the save are touched.
std::string AlbumSeason::Wish(const std::array<std::string, 3>& spent, const std::string& wished) {
    IllustratedData& album = AlbumEvent::Data();
    const std::string won = AlbumSeasonRules::WishRoll(AlbumEvent::Configs(), wished, album.WishCount,
                                                       AlbumEvent::SeasonId(),
                                                       [](int n) { return engine::Random::Range(0, n); });
    if (!AlbumSeasonRules::Wish(album, AlbumEvent::Season(), spent, won)) return {};
    AlbumEvent::RefreshTips();
    PlayerDataManager::Save();
    return won;
}

AlbumSeasonRules::SeasonEnd AlbumSeason::End() {
    return AlbumSeasonRules::End(AlbumEvent::Configs(), AlbumEvent::Data(), AlbumEvent::Season(), AlbumEvent::PassRows(),
                                 AlbumEvent::SeasonId());
}

// Takes the result of End. IsEnd guards the payment and is cleared first, so a second call with
// the same result pays nothing.
void AlbumSeason::PayEnd(const AlbumSeasonRules::SeasonEnd& end, const std::vector<engine::Vec3>& from) {
    IllustratedSeasonData& season = AlbumEvent::Season();
    if (!season.IsEnd) {
        engine::Log::Warning("Album: the season's end was settled already; nothing is paid");
        return;
    }
    season.IsEnd = false;
    AlbumSeasonRules::Settle(AlbumEvent::Data(), season, end);
    const std::vector<CommodityItem>& list = end.List;
    for (size_t k = 0; k < list.size(); ++k)
        UtilTools::getInstance().GetRewardCurrency(k < from.size() ? from[k] : engine::Vec3{1, 1, 1}, list[k], 0);
    PlayerDataManager::Save();
}

// Skips Settle and the rewards; with IsEnd cleared, Notices stops offering the end.
void AlbumSeason::DeclineEnd() {
    AlbumEvent::Season().IsEnd = false;
    PlayerDataManager::Save();
}

std::string AlbumSeason::Price(int priceId) { return StoreTables::Shipped().PriceText(priceId); }
// The price id closes the tag: id 7 gives "1023_4_7". The same tag goes to the purchase and to the
// event sent once it succeeds.
std::string AlbumSeason::StoreTag(int priceId) { return "1023_4_" + std::to_string(priceId); }
std::string AlbumSeason::VipTag() { return "1023_3_" + std::to_string(AlbumEvent::Info().Price1Id); }

// The price depends on how many cards are chosen, not on which ones. An empty choice buys nothing.
void AlbumSeason::BuyStore(const std::vector<std::string>& items, const std::vector<int>& chooseList, CanvasMgr* mgr,
                           std::function<void()> closeStore) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge || chooseList.empty()) return;
    const int price = AlbumSeasonRules::StorePrice(AlbumEvent::Info(), static_cast<int>(chooseList.size()));
    const std::string tag = StoreTag(price);
    // The purchase may answer after the canvas is gone, so the callback keeps a handle and asks it
    // again; a raw pointer could dangle by then.
    const engine::Handle<CanvasMgr> held = mgr ? mgr->handle<CanvasMgr>() : engine::Handle<CanvasMgr>{};
    bridge->Buy(price, tag, [items, chooseList, tag, held, closeStore = std::move(closeStore)] {
        if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(tag);
        // Cards are granted and saved before the reward panel is shown, so the player keeps them
        // even when the canvas no longer exists.
        std::vector<std::string> bought = AlbumSeasonRules::StoreBuy(AlbumEvent::Data(), items, chooseList);
        PlayerDataManager::Save();
        AlbumEvent::RefreshTips();
        if (CanvasMgr* m = held.get()) m->ShowIllustratedRewardPanel(std::move(bought), false, 0, closeStore);
    }, nullptr);
}

// The VIP flag is set and saved before the caller's callback runs, so a screen refreshed from
// there already sees it.
void AlbumSeason::BuyVip(std::function<void()> bought) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const std::string tag = VipTag();
    bridge->Buy(AlbumEvent::Info().Price1Id, tag, [tag, bought = std::move(bought)] {
        if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(tag);
        AlbumEvent::Season().IsVip = true;
        PlayerDataManager::Save();
        if (bought) bought();
    }, nullptr);
}

void AlbumSeason::BuySurprise(const std::array<engine::Vec3, 3>& from, std::function<void()> bought) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    bridge->Buy(kSurprisePrice, kSurpriseTag, [from, bought = std::move(bought)] {
        if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(kSurpriseTag);
        CommodityItem energy;
        energy.Type = CommodityType::Energy;
        energy.Count = AlbumSeasonRules::kSurpriseEnergy;
        // The order matches the three start points in from: rare card piece, card piece, energy.
        // Changing one list means changing the other.
        const CommodityItem goods[] = {PieceOf(kRareCardItem), PieceOf(kCardItem), energy};
        for (int k = 0; k < 3; ++k) UtilTools::getInstance().GetReward(from[static_cast<size_t>(k)], goods[k], k);
        PlayerDataManager::Save();
        if (bought) bought();
    }, nullptr);
}

void AlbumSeason::WatchVideo(engine::Vec3 from, std::function<void()> paid) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge || AlbumEvent::Data().Video > 0) return;
    bridge->SendUmengEvent(kVideoCode);
    bridge->ShowVideo([from, paid = std::move(paid)] {
        IllustratedData& album = AlbumEvent::Data();
        // Checked again because a second video could have been started before the first one paid.
        // Raising the count before the reward keeps it to one payment.
        if (album.Video > 0) return;
        ++album.Video;
        UtilTools::getInstance().GetReward(from, PieceOf(kCardItem), 0);
        PlayerDataManager::Save();
        if (paid) paid();
    }, nullptr);
}

// False means either that the offer is used up or that diamonds are short; only a shortage opens
// the store. Exactly the asked amount is enough.
bool AlbumSeason::BuyWithDiamonds(engine::Vec3 from, CanvasMgr* mgr) {
    IllustratedData& album = AlbumEvent::Data();
    if (album.Diamond > 0) return false;
    if (Player().Diamond < AlbumSeasonRules::kDiamondOffer) {
        if (mgr) mgr->ShowStorePanel(true);
        return false;
    }
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(kDiamondCode);
    // With an interface present the spending goes through it; without one the record is changed
    // directly, so the cost is taken either way.
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-AlbumSeasonRules::kDiamondOffer, true);
    else Player().Diamond -= AlbumSeasonRules::kDiamondOffer;
    ++album.Diamond;
    UtilTools::getInstance().GetReward(from, PieceOf(kRareCardItem), 0);
    PlayerDataManager::Save();
    return true;
}

// With a live board its strip drops the order. Without one, or with a null mgr, the first order in
// the album's id range is removed from the saved list instead.
void AlbumSeason::GiveUpCardOrder(CanvasMgr* mgr) {
    CheckerboardPanel* board = mgr ? CheckerboardPanel::Find() : nullptr;
    if (TaskMgr* strip = board ? board->Strip() : nullptr) strip->TimeOutReduceTask();
    else OrderList::RemoveFirstInRange(RecordOf(Player().TaskData).List, OrderList::kAlbumEnd, OrderList::kSeasonEnd - 1);
    PlayerDataManager::Save();
}

bool AlbumSeason::MoreTime(CanvasMgr* mgr, int now) {
    if (Player().Diamond < AlbumSeasonRules::kMoreTimeDiamonds) {
        if (mgr) mgr->ShowStorePanel(true);
        return false;
    }
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-AlbumSeasonRules::kMoreTimeDiamonds, true);
    else Player().Diamond -= AlbumSeasonRules::kMoreTimeDiamonds;
    // Counts from now and replaces the old deadline, so seconds left on it are not added.
    AlbumEvent::Season().Time = now + AlbumSeasonRules::kMoreTimeSeconds;
    PlayerDataManager::Save();
    return true;
}

}  // namespace game
