/*
 * Plugs the album into the game's shared tables, hooks and panel openers. Install hands the stage
 * its steps: one registers rows, rewards and routes, others connect a HUD and a scene's canvas,
 * and the last resets the daily offers. After that, control comes in through the hooks: each
 * second updates the season's clock, a pack tap opens the lottery panel, and a paid card is
 * recorded and redraws the button's dot. The Interface, GameMgr and CanvasMgr members at the end
 * are the album's share of those classes; the openers pass extra arguments that the steps set in
 * Connect unpack by exact type.
 */
#include "events/album/AlbumModule.h"

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "board/OrderList.h"
#include "board/PieceTapAction.h"
#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/EventCode.h"
#include "events/album/IllustratedConfigs.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/RewardRoutes.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRegistry.h"
#include "events/album/AlbumRules.h"
#include "events/album/IllustratedGetWishPanel.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedPanel.h"
#include "events/album/IllustratedRewardPanel.h"
#include "events/common/GuideSteps.h"
#include "game/GameMgr.h"
#include "ui/NodeLookup.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/EventUpdaters.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// AddRows registers this table and Connect ties it to the canvas, so a step added here reaches
// both.
const GuideStep<IllustratedPanel> kGuideSteps[] = {{101, "TwoGuideInit", &IllustratedPanel::TwoGuideInit}};


// The album season is the edition number of the code (edition 4 is season 4).
bool AlbumSeason(IllustratedInfo& s, const EntryRead& e) {
    // The number sits between the first and second underscore: "x_4_b" leaves "4_b", then "4",
    // which is season 4. "x_4" gives 4 as well, because a missing second underscore makes substr
    // take all the rest. Without an underscore the rest is empty.
    const size_t first = s.Code.find('_');
    const std::string_view code = s.Code;
    const std::string_view rest = first == std::string::npos ? std::string_view{} : code.substr(first + 1);
    const auto id = EventCode::WholeNumber(rest.substr(0, rest.find('_')));
    if (!id) {
        engine::Log::Warning(e.params.Name(), ": code ", s.Code,
                             " names no season; the entry is skipped");
        return false;
    }
    s.Id = *id;
    return true;
}

constexpr int kCameraToast = 601;
constexpr int kLockedToast = 551;
constexpr int kSeasonClock = -3;  // the season's clock among the top bar's widget steps

// A camera adds one shot of its kind (1 to 3) to the lottery's counters.
void PayCamera(const CommodityItem& info, bool toast, const RewardRoutes& routes) {
    auto& lottery = RecordOf(Player().IllustratedData).LotteryList;
    // Kinds count from 1 while the list counts from 0, so kind 3 adds to index 2. The bound is the
    // list's own size, so an empty list refuses every kind instead of being indexed out of range.
    if (info.ItemId < 1 || info.ItemId > static_cast<int>(lottery.size())) {
        engine::Log::Warning("Rewards: album camera ", info.ItemId, " is not one of the ", lottery.size(), " kinds");
        return;
    }
    int& shots = lottery[static_cast<size_t>(info.ItemId - 1)];
    // A full counter stays at the largest int, since signed overflow is undefined; the toast below
    // is shown all the same.
    if (shots < std::numeric_limits<int>::max()) ++shots;
    if (toast && routes.ShowText) routes.ShowText(kCameraToast);
}

// A card is theme and number; a first copy is also new to the player.
void PayCard(const CommodityItem& info, bool, const RewardRoutes& routes) {
    // Count is the card's number within its theme here, not an amount: ItemId 3 with Count 7
    // records card 7 of theme 3.
    AlbumRules::Record(RecordOf(Player().IllustratedData), AlbumRules::Key(info.ItemId, info.Count));
    // Ends in the EventTips handler that ConnectRoutes sets under the same activity name.
    routes.RefreshEventTip(AlbumRules::kActivity);
}

// The season's fields its orders on the main board count on.
OrderList::SeasonFields SeasonOrders(PlayerData& p) {
    // The result points into the player's own records, so it must not outlive them. Running is
    // worked out at the time of the call and does not follow later changes of the clock.
    IllustratedSeasonData& season = RecordOf(p.IllustratedSeasonData);
    return {.lastOrder = &RecordOf(p.IllustratedData).TaskId, .count = &season.Count, .end = &season.Time,
            .armed = &season.IsPop, .running = season.ActivityTime >= 0};
}

constexpr int kOldAlbumOrder = 200001;
constexpr int kOldAlbumGift = 170;
constexpr int kOldAlbumLevel = 15;
constexpr int kStarsPerGift = 20;

// An album of the older kind: its stars and cameras turn into gift boxes, and a player far
// enough along gets the album's first order.
void ConvertOldAlbum(PlayerData& player) {
    UserOperateData& flags = RecordOf(player.OperateData);
    // The flag marks an album still to be converted. Clearing it at once makes every later run
    // return here, so the gifts are given one time.
    if (!flags.illustratedSeason) return;
    flags.illustratedSeason = false;
    IllustratedData& album = RecordOf(player.IllustratedData);
    if (player.Level >= kOldAlbumLevel) {
        RecordOf(player.TaskData).List.push_back(kOldAlbumOrder);
        player.ChestData.push_back(kOldAlbumGift);
    } else {
        // Below the level the cameras are emptied before the sum, so only the stars count towards
        // gifts.
        album.LotteryList = {0, 0, 0};
    }
    // Each camera is worth 30, 60 or 100 stars by its kind. With 25 stars and cameras {1, 0, 1} at
    // level 15 the sum is 25 + 30 + 100 = 155, and 155 / 20 gives 7 gifts; the 15 stars left over
    // give none. The gift pushed above comes on top, so 8 in all. The loop's second bound covers a
    // list shorter than three.
    int stars = album.Star;
    const int weights[] = {30, 60, 100};
    for (size_t i = 0; i < 3 && i < album.LotteryList.size(); ++i) stars += album.LotteryList[i] * weights[i];
    for (int i = 0; i < stars / kStarsPerGift; ++i) player.ChestData.push_back(kOldAlbumGift);
}

void ClearAlbumSeason(IllustratedSeasonData&, const IllustratedInfo& s, const EntryRead& e) {
    const IllustratedConfigs* configs = &IllustratedConfigs::Shipped();
    // A handed-in configuration is optional, and without one the shipped themes apply. One that is
    // present but null or of another type ends the step with a warning, rather than clearing the
    // player's album by themes the caller did not mean.
    if (e.services.parts.contains(AlbumRules::kActivity)) {
        const auto* handed = e.services.Part<const IllustratedConfigs*>(AlbumRules::kActivity);
        if (!handed || !*handed) {
            engine::Log::Warning(e.params.Name(), ": the album's configuration handed in is not one; no season cleared");
            return;
        }
        configs = *handed;
    }
    AlbumRules::ClearIllustratedData(RecordOf(e.player.IllustratedData), *configs, s.Id);
}

}  // namespace

void AlbumModule::Install(EventStage& stage) {
    // Nothing is registered while Install itself runs; the stage keeps these functions and calls
    // them at its own steps.
    stage.AtInstall([] {
        AlbumRegistry::Register();
        AddRows();
        // AlbumSeason and ClearAlbumSeason work as a pair: the first writes the season number into
        // the entry's Id, the second passes that Id on when it clears the album.
        InitialiserRows::Add(Id(Activity::Illustrated), InitialiserRowOf(&EventSchedules::IllustratedData, &PlayerData::IllustratedSeasonData)
            .NeverRunning().Fill(AlbumSeason).Prices(2, {3, 2, 9, 9}).Renew(ClearAlbumSeason));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    // The day's video and diamond offers come back.
    stage.AtDaily([](CanvasMgr&, DailyReset::Steps& steps) {
        // The record is looked up when the reset runs, not when the step is added, so it is that
        // moment's player whose offers return.
        steps.events[AlbumRules::kActivity] = [] {
            IllustratedData& album = RecordOf(Player().IllustratedData);
            album.Video = 0;
            album.Diamond = 0;
        };
    });
}

void AlbumModule::AddRows() {
    // The season's own update runs every second; the top bar sets it up with its own widgets.
    EventRules::Add({.activity = AlbumRules::kActivity, .name = "Illustrated", .schedule = WindowOf<&EventSchedules::IllustratedData>,
                     .record = FlagsOf<&PlayerData::IllustratedSeasonData>, .updatesItself = true,
                     .leftColumn = true});
    AddGuideSteps<IllustratedPanel>(AlbumEvent::kPanel, kGuideSteps);
    // The season's clock starts unset before its first second, among the top bar's widgets.
    EventUpdaters::AddWidget(250, kSeasonClock, [](Interface& hud, int time) { hud.IllustratedTimeInit(time); });
    // The stars a reward pays go to the album's count.
    RewardDispatcher::AddCounter(CommodityType::Star, [](PlayerData& p) { return &RecordOf(p.IllustratedData).Star; });
    UtilTools::AddRewardIcon(CommodityType::Star, "icon/star_icon");
    // Unlike stars, cameras and cards cannot be paid by adding to one counter: a camera must pick
    // its kind's slot, and a card becomes a key in the record. Each therefore has a payment
    // function of its own.
    RewardDispatcher::AddPayment(CommodityType::Camera, &PayCamera);
    RewardDispatcher::AddPayment(CommodityType::Card, &PayCard);
    // The season's timed orders on the main board, and the older album's one-time conversion.
    OrderList::SeasonOf() = &SeasonOrders;
    GameMgr::StartRepairs()[AlbumRules::kActivity] = &ConvertOldAlbum;
}

void AlbumModule::ConnectRoutes() {
    PieceTapHooks::Handlers& packs = PieceTapAction::InstalledHooks().For(AlbumRules::kActivity);
    packs.packLevel = ConfigMgr::IllustratedUnlockLevel;
    // A card paid redraws the album button's dot.
    UtilTools::getInstance().rewardRoutes.EventTips[AlbumRules::kActivity] = [] {
        // Asks for the HUD on each call, so a card paid while there is none is still recorded and
        // just skips the redraw.
        if (Interface* hud = Interface::getInstance()) hud->IllustratedTipStatus();
    };
    packs.running = [] { return AlbumEvent::IsShown(); };
    packs.seasonRunning = [] { return AlbumEvent::SeasonRunning(); };
    packs.draw = [](int mergeType) {
        // The tap only opens the lottery panel with the pack's type; no card is drawn in this
        // handler.
        if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowIllustratedLotteryPanel(static_cast<PieceType>(mergeType));
    };
}

// The album button shows once the downloads are in (the Maze waits for it too).
void AlbumModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(AlbumRules::kActivity);
    events.second = [](int time) { AlbumEvent::UpdateTime(time); };
    // Called for the button's dot, but it first refreshes the tab dots of the album screen if that
    // is open and active. The cast gives null for a missing panel, so the answer for the button is
    // returned in either case.
    events.tip = [] {
        if (CanvasMgr* mgr = CanvasMgr::getInstance())
            if (auto* screen = dynamic_cast<IllustratedPanel*>(mgr->GetPanel(AlbumEvent::kPanel));
                screen && screen->node()->activeInHierarchy())
                screen->RefreshTip();
        return AlbumEvent::Tip();
    };
    // The two functions below are stored and called later, possibly when this HUD is gone. They
    // hold a handle and test it on each call, where a captured reference would dangle.
    const engine::Handle<Interface> held = hud.handle<Interface>();
    hud.seams().events.IsAlbumShown = [held] {
        const Interface* bar = held.get();
        return bar && NodeLookup::IsShown(bar->IllustratedBtn);
    };
    // The callback is set only if the director already exists when the HUD connects; nothing here
    // tries again later.
    if (GameMgr* director = GameMgr::getInstance())
        director->bundlesIn[AlbumRules::kActivity] = [held] {
            if (Interface* bar = held.get()) bar->UpdateIllustrated(true);
        };
}

void AlbumModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<IllustratedPanel>(canvas, AlbumEvent::kPanel, kGuideSteps);
    canvas.eventOpeners().SetStep(AlbumEvent::kInfoPanel, [](BasePanel& panel, const std::any& args) {
        // The pointer form of any_cast gives null instead of throwing when the argument is absent
        // or of another type. The page then animates from the zero position.
        const auto* at = std::any_cast<engine::Vec3>(&args);
        if (auto* page = dynamic_cast<IllustratedInfoPanel*>(&panel)) page->PanelAnimation(at ? *at : engine::Vec3{});
    });
    canvas.eventOpeners().SetStep(AlbumEvent::kGetWishPanel, [](BasePanel& panel, const std::any& args) {
        // The type must match exactly: a std::string is found, while a const char* would count as
        // absent and give the panel an empty string.
        const auto* wished = std::any_cast<std::string>(&args);
        if (auto* result = dynamic_cast<IllustratedGetWishPanel*>(&panel)) result->DataInit(wished ? *wished : std::string());
    });
    canvas.eventOpeners().SetStep(AlbumEvent::kRewardPanel, [](BasePanel& panel, const std::any& args) {
        using Cards = std::tuple<std::vector<std::string>, bool, int>;
        // There is no default here, unlike in the two steps above: without this exact tuple
        // DataInit is not called.
        const auto* cards = std::any_cast<Cards>(&args);
        auto* shown = dynamic_cast<IllustratedRewardPanel*>(&panel);
        if (shown && cards) shown->DataInit(std::get<0>(*cards), std::get<1>(*cards), std::get<2>(*cards));
    });
}

}  // namespace game

// --- the album button's tap, and the director's album clean-ups by the album's rules

namespace game {

void Interface::OnClickedIllustratedBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // Reaching the unlock level is enough, as only lower levels get the toast. The check comes
    // before any panel is touched, so a refused tap leaves an open guide as it is.
    if (Player().Level < ConfigMgr::IllustratedUnlockLevel) {
        mgr->ShowText(kLockedToast);
        return;
    }
    mgr->CloseGuidePanel();
    mgr->ShowIllustratedPanel();
}


// Const covers the manager alone; the player's record does change. The shipped themes are used
// here in every case, while ClearAlbumSeason accepts a handed-in table.
void GameMgr::ClearIllustratedData(int id) const {
    AlbumRules::ClearIllustratedData(RecordOf(Player().IllustratedData), IllustratedConfigs::Shipped(), id);
}

void GameMgr::LoopClearGetList(const std::string& key) const {
    AlbumRules::LoopClearGetList(RecordOf(Player().IllustratedData), key);
}

}  // namespace game

// --- the album's openers of a shape of their own; each hands its panel what it shows

namespace game {

void CanvasMgr::ShowIllustratedLotteryPanel(PieceType type) {
    EventOpeners::Open(*this, "ShowIllustratedLotteryPanel", type, nullptr);
}

void CanvasMgr::ShowIllustratedThemePanel(std::string code) {
    EventOpeners::Open(*this, "ShowIllustratedThemePanel", std::move(code), nullptr);
}

void CanvasMgr::ShowIllustratedInfoPanel(std::shared_ptr<const IllustratedItemConfigs> info, engine::Vec3 p1) {
    // The position travels as a plain Vec3, the type the info panel's step in Connect looks for.
    EventOpeners::Open(*this, "ShowIllustratedInfoPanel", std::move(info), nullptr, p1);
}

void CanvasMgr::ShowIllustratedRewardPanel(std::vector<std::string> list, bool isComplete, int index, Callback call) {
    // The tuple has to stay a vector of strings, a bool and an int in this order, because the
    // reward panel's step casts to exactly that type. A change on one side alone would open the
    // panel without its cards.
    EventOpeners::Open(*this, "ShowIllustratedRewardPanel", {}, std::move(call),
                       std::make_tuple(std::move(list), isComplete, index));
}

void CanvasMgr::ShowIllustratedGetWishPanel(std::string str1, std::string str2, Callback call) {
    // The second string is the one the panel's step hands to DataInit; the first goes along as the
    // opener's main argument.
    EventOpeners::Open(*this, "ShowIllustratedGetWishPanel", std::move(str1), std::move(call), std::move(str2));
}

}  // namespace game
