/*
 * Runs the contest's card on the board's strip, from binding its nodes to paying an order. Init
 * puts the current order in Info, TipsInit shows what it pays, and CheckTask compares its targets
 * with the board's counts to show the complete button. A press goes through OnClickedCompleteBtn,
 * by way of the knapsack panel if pieces are missing, to DoneInit, which takes, pays, moves on and
 * saves. Status lives in the shared event data and UpdateTime can turn it to Fail, so handlers ask
 * Ing again instead of remembering it. Info may be null, and they check that too.
 */
#include "events/sports/SportsTaskItem.h"

#include <algorithm>
#include <string>

#include "board/BoardEventWidget.h"
#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "board/UseKnapsackPanel.h"
#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PKTaskItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "core/data/SportsData.h"
#include "core/data/UserOperateData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WorldFind.h"
#include "events/common/EventRunning.h"
#include "events/common/EventStripCard.h"
#include "events/sports/SportsEvent.h"
#include "events/sports/SportsRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/IconBox.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;

// Seconds for one leg of the yoyo, so growing and shrinking back take 1.6 together.
constexpr float kPulseTime = 0.8f;
constexpr float kPulseScale = 1.1f;
constexpr float kShade = 0.2f;
constexpr float kGuideScroll = 224;
// The coins and the running events' badges, two to a row: the coins and the first event under
// the targets, the others in rows over the card.
const TaskItemMgr::BadgeRows kBadgeRows{{-46, 80, 108, 136, 164}, 2, 80};

// The laying order: the coins first, then the badges as Badges() lists them. Reordering that list
// moves the badges on the card. The strings are built once, on the first call.
const std::vector<std::string>& LaidBadges() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list{"TipItem"};
        for (const char* badge : SportsTaskItem::Badges()) list.emplace_back(badge);
        return list;
    }();
    return names;
}

bool Ing() { return SportsEvent::Data().Status == SportsStatus::Ing; }

// True only if the button and all its parents are active. The coin icon and the coin flight both
// ask here, so they follow the same rule.
bool HudPeak() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->PeakBtn && hud->PeakBtn->activeInHierarchy();
}

void SetBadge(Node* badge, bool shown, const std::string& text) {
    NodeLookup::Show(badge, shown);
    // A hidden badge keeps its last text; it is written again when the badge next shows.
    if (badge && shown) NodeLookup::WriteText(badge->Find("text"), text);
}

// A missing record counts as not doubled: 3 points stay 3, and become 6 only with a record whose
// IsDouble is set.
int Doubled(const std::shared_ptr<HalloweenData>& record, int points) { return record && record->IsDouble ? 2 * points : points; }

// A collection badge is the way to its double offer: pressable, marked and pulsing only while
// its event doubles.
void SetDoubleBadge(Node* badge, bool doubles, bool ing) {
    if (!badge) return;
    // The mark also needs a run in progress, while the press and the pulse follow the doubling
    // alone.
    NodeLookup::Show(badge->Find("tip"), doubles && ing);
    if (auto* button = badge->GetComponent<engine::Button>()) button->SetInteractable(doubles);
    // TipsInit can run many times on one card, so the tween is started only if none is running;
    // otherwise endless loops would pile up on the badge.
    const bool pulsing = engine::Tweens::IsTweening(badge);
    if (doubles && !pulsing) {
        engine::Tweens::Scale(badge, kPulseScale, kPulseTime).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    } else if (!doubles && pulsing) {
        engine::Tweens::Kill(badge);
        // Killing the loop can leave the badge part way between 1 and 1.1, so its size is put back
        // by hand.
        badge->SetLocalScale({1, 1, 1});
    }
}

}  // namespace

const PartTable<SportsTaskItem>& SportsTaskItem::Parts() {
    using C = SportsTaskItem;
    using engine::Text;
    // PathPart entries name no member: the code looks those nodes up by path when it needs them.
    // The others fill the member given beside the path.
    std::vector<Part<C>> parts = {
        NodePart("StartNodes", &C::StartNodes), ComponentPart<Text>("StartNodes/StartBtn/StartBtnText", &C::StartBtnText, PartKind::Text),
        ComponentPart<Text>("StartNodes/StartDescText", &C::StartDescText, PartKind::Text),
        ComponentPart<Text>("StartNodes/StartTimeText", &C::StartTimeText, PartKind::Text), NodePart("IngNodes", &C::IngNodes),
        ComponentPart<Text>("IngNodes/IngDescText", &C::IngDescText, PartKind::Text),
        ComponentPart<Text>("IngNodes/IngTimeText", &C::IngTimeText, PartKind::Text),
        ComponentPart<engine::Image>("IngNodes/Icon1", &C::Icon1, PartKind::Image),
        ComponentPart<engine::Image>("IngNodes/Icon2", &C::Icon2, PartKind::Image), NodePart("IngNodes/Right", &C::Right),
        NodePart("IngNodes/Btn", &C::Btn), NodePart("IngNodes/Btn/BtnBlack", &C::BtnBlack),
        ButtonPart("IngNodes/Btn", &C::OnClickedCompleteBtn), PathPart<C>("IngNodes/Right/0"), PathPart<C>("IngNodes/Right/1"),
        PathPart<C>("TipItem/text", PartKind::Text), PathPart<C>("TipItem/icon", PartKind::Image)};
    // Adds a path such as "SeaItem/text" for each badge, so a name added to Badges() joins the
    // table without another edit here.
    for (const char* badge : Badges()) parts.push_back(PathPart<C>(std::string(badge) + "/text", PartKind::Text));
    static const PartTable<C> table("SportsTaskItem", std::move(parts));
    return table;
}

const std::vector<const char*>& SportsTaskItem::Badges() {
    static const std::vector<const char*> badges = {"SeaItem",  "HalloweenItem", "ThanksGivingItem", "TreasureItem", "MonopolyItem",
                                                    "DrawItem", "GardenItem",    "SearchItem",       "Shell",        "Shoe"};
    return badges;
}

SportsTaskItem* SportsTaskItem::Find() { return engine::FindInWorld<SportsTaskItem>(); }

void SportsTaskItem::Awake() {
    // Must come first: Right, Btn, BtnBlack and the start texts used below are null until the
    // table binds them.
    Parts().Bind(*this, *node());
    ListenTo(*node(), [this] { OnClickedBtn(); });
    // The children of Right are named "0" and "1" after their place in the order's TargetIds. The
    // index is captured by value, so each listener keeps its own.
    for (int i = 0; i < 2; ++i)
        if (Node* info = Right ? Right->Find(std::to_string(i)) : nullptr) ListenTo(*info, [this, i] { OnClickedInfoBtn(i); });
    if (Node* badge = node()->Find("HalloweenItem")) ListenTo(*badge, [this] { OnClickedHalloweenDoubleBtn(); });
    if (Node* badge = node()->Find("ThanksGivingItem")) ListenTo(*badge, [this] { OnClickedThanksGivingDoubleBtn(); });
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    NodeLookup::Write(StartBtnText, PanelParts::Text(mgr, kStartBtnRow));
    NodeLookup::Write(StartDescText, PanelParts::Text(mgr, kStartDescRow));
    Pulse();
}

// Started once from Awake and looped without end. CheckTask only shows or hides the button and
// never touches the tweens.
void SportsTaskItem::Pulse() {
    if (!Btn) return;
    engine::Tweens::Scale(Btn, kPulseScale, kPulseTime).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    if (auto* shade = BtnBlack ? BtnBlack->GetComponent<engine::Image>() : nullptr) {
        // Sets the alpha the fade starts from, so the shade swings between 0.2 and 0.
        shade->SetColor({0, 0, 0, kShade});
        engine::Tweens::Fade(shade, 0, kPulseTime).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void SportsTaskItem::Init() {
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    // Without a board the counts are empty, so the card is still set up but from no pieces at all.
    Init(board ? CheckerboardTasks::GetCheckerboardItemCount(*board) : std::map<int, int>{});
}

void SportsTaskItem::Init(const std::map<int, int>& counts) {
    const SportsData& data = SportsEvent::Data();
    // Cleared before the early return, so a card with no order left has no row and its complete
    // and info handlers do nothing.
    Info = nullptr;
    // Level is a zero-based index into TaskId: with 6 ids, level 5 is the last order and level 6
    // hides the card.
    if (data.Level >= static_cast<int>(data.TaskId.size())) {
        node()->SetActive(false);
        return;
    }
    // Runs before the Ing checks below because it can fail an overdue run; the badges, the wanted
    // items and the button then follow the new status.
    UpdateTime();
    Info = SportsEvent::Current();
    for (size_t i = 0; i < 2; ++i) {
        engine::Image* icon = i == 0 ? Icon1 : Icon2;
        const MergeItemInfoExcelItem* item = nullptr;
        const GameDataMgr* tables = EventTables();
        // The item stays null if the order has fewer targets than icons, the tables are absent or
        // the id has no row. Each of these hides the icon, so an order with one target shows only
        // Icon1.
        if (Info && i < Info->TargetIds.size() && tables) item = tables->MergeItemInfoExcelData.GetExcelItem(Info->TargetIds[i]);
        NodeLookup::Show(icon ? icon->node() : nullptr, item != nullptr);
        if (!icon || !item) continue;
        icon->SetSprite(item->Icon);
        icon->SetNativeSize();
    }
    TipsInit();
    // The board's wanted items take the PK order's targets too.
    if (CheckerboardPanel* board = CheckerboardPanel::Find(); board && Info && Ing())
        board->TaskList.insert(board->TaskList.end(), Info->TargetIds.begin(), Info->TargetIds.end());
    CheckTask(counts);
}

void SportsTaskItem::CheckTask(const std::map<int, int>& counts) {
    if (!Info) return;
    const std::vector<bool> ticks = SportsRules::Ticks(Info->TargetIds, counts);
    // An order without targets starts as not complete, so an empty list can't show the button.
    bool all = !ticks.empty();
    for (size_t i = 0; i < ticks.size(); ++i) {
        all = all && ticks[i];
        NodeLookup::Show(Right ? Right->Find(std::to_string(i) + "/tick") : nullptr, ticks[i]);
    }
    // Ticks are drawn in any status, but the button needs a run in progress as well: ticks of true
    // and false, or two trues after a failure, both leave it hidden.
    const bool ready = all && Ing();
    NodeLookup::Show(Btn, ready);
    GuideCheck(ready);
}

void SportsTaskItem::GuideCheck(bool ready) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!ready || !flags.sports2) return;
    // Cleared when the guide is scheduled, not when it shows, so further checks during the delay
    // can't schedule a second one.
    flags.sports2 = false;
    // The card may be gone when the delay ends, so the callback holds a handle and gives up if it
    // yields null. The manager and the board are looked up afresh for the same reason.
    const engine::Handle<SportsTaskItem> held = handle<SportsTaskItem>();
    ExtendTools::SetTimeOut(this, [held] {
        SportsTaskItem* card = held.get();
        CanvasMgr* mgr = CanvasMgr::getInstance();
        CheckerboardPanel* board = CheckerboardPanel::Find();
        if (!card || !mgr || !card->Btn) return;
        // The strip is scrolled to the card before the guide is opened on its button.
        if (TaskMgr* strip = board ? board->Strip() : nullptr) strip->MoveView(card->node()->localPosition().x - kGuideScroll);
        // The step is used as an index, so the list must be longer than it: a size equal to the
        // step is already too short.
        if (mgr->GuideData.List.size() <= static_cast<size_t>(SportsEvent::kCardGuideStep)) return;
        GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(SportsEvent::kCardGuideStep)];
        // The row is a reference into the manager's own list, so the button's handle stays there
        // after this call.
        row.UpTransfrom = card->Btn->handle();
        mgr->ShowGuidePanel(SportsEvent::kCardGuideStep, row);
    }, kGuideDelay);
}

void SportsTaskItem::TipsInit() {
    const bool peak = HudPeak();
    if (Node* tip = node()->Find("TipItem")) {
        NodeLookup::WriteText(tip->Find("text"), "+" + std::to_string(Info ? Info->MissionStar : 0));
        IconBox::CoinOrBadge(tip->Find("icon"), peak);
    }
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    const TaskMgr* strip = board ? board->Strip() : nullptr;
    // Empty if there is no strip; the lambda below then answers false for every badge instead of
    // calling it.
    const auto& shown = strip ? strip->hooks.shown : nullptr;
    const bool ing = Ing() && Info;
    const int coin = Info ? Info->IslandCoin : 0;
    const int candy = Info ? Info->Candy : 0;
    const PlayerData& player = Player();
    const auto on = [&shown](const char* badge) { return shown && shown(badge); };
    SetBadge(node()->Find("SeaItem"), ing && on("SeaItem"), "+" + std::to_string(Info ? Info->OTank : 0));
    SetBadge(node()->Find("HalloweenItem"), ing && on("HalloweenItem"), "+" + std::to_string(coin));
    SetBadge(node()->Find("ThanksGivingItem"), ing && on("ThanksGivingItem"), "+" + std::to_string(coin));
    SetBadge(node()->Find("TreasureItem"), ing && on("TreasureItem"), "+" + std::to_string(candy));
    // Monopoly gets one more than Candy and Draw one less: a Candy of 3 shows +4 and +2.
    // PayFlights repeats these sums, so change both together.
    SetBadge(node()->Find("MonopolyItem"), ing && on("MonopolyItem"), "+" + std::to_string(candy + 1));
    SetBadge(node()->Find("DrawItem"), ing && on("DrawItem"), "+" + std::to_string(candy - 1));
    // GardenItem and SearchItem need only an order, not a run in progress, unlike the other event
    // badges.
    SetBadge(node()->Find("GardenItem"), Info && on("GardenItem"), "+" + std::to_string(candy));
    SetBadge(node()->Find("SearchItem"), Info && on("SearchItem"), "+" + std::to_string(candy));
    // Shell and Shoe show the doubled amount, while HalloweenItem and ThanksGivingItem above show
    // the plain one: an IslandCoin of 5 reads x10 here and +5 there.
    SetBadge(node()->Find("Shell"), ing && on("Shell"), "x" + std::to_string(Doubled(player.HalloweenData, coin)));
    SetBadge(node()->Find("Shoe"), ing && on("Shoe"), "x" + std::to_string(Doubled(player.ThanksGivingData, coin)));
    SetDoubleBadge(node()->Find("HalloweenItem"), player.HalloweenData && player.HalloweenData->IsDouble, ing);
    SetDoubleBadge(node()->Find("ThanksGivingItem"), player.ThanksGivingData && player.ThanksGivingData->IsDouble, ing);
    // Left until last, when the calls above have settled which badges show.
    TaskItemMgr::LayBadges(*node(), LaidBadges(), kBadgeRows);
}

void SportsTaskItem::UpdateTime() {
    if (!SportsEvent::IsShown()) {
        node()->SetActive(false);
        return;
    }
    // Brings back a card hidden by an earlier call, so the event can disappear and return without
    // a new card.
    node()->SetActive(true);
    SportsData& data = SportsEvent::Data();
    const bool ing = data.Status == SportsStatus::Ing;
    NodeLookup::Show(StartNodes, !ing);
    NodeLookup::Show(IngNodes, ing);
    if (!ing) {
        EventStripCard::WriteTime(StartTimeText, Id(Activity::Sports));
        return;
    }
    // Level counts from zero, so the first order reads as 1.
    NodeLookup::Write(IngDescText, std::to_string(data.Level + 1) + "/" + std::to_string(SportsRules::kOrders));
    const int left = data.Time - SportsEvent::Now();
    NodeLookup::Write(IngTimeText, "<sprite=0> " + UtilTools::TimeCountDown(std::max(left, 0)));
    // The run still stands at exactly zero seconds left and fails from -1 on. The text above is
    // clamped, so the countdown doesn't go negative.
    if (left >= 0) return;
    // Once the status has changed, the next call takes the branch for a card outside a run, so one
    // failure is saved and queued once. It is saved before the preview is queued.
    data.Status = SportsStatus::Fail;
    PlayerDataManager::Save();
    SportsEvent::QueuePreview();
}

void SportsTaskItem::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    // Any status but Ing opens the preview, a failed run included.
    if (Ing()) mgr->ShowSportsPanel(SportsPanelStatus::None);
    else mgr->ShowSportsPreviewPanel();
}

void SportsTaskItem::OnClickedCompleteBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    if (!mgr || !board || !Info || !Ing()) return;
    // The guide opened by GuideCheck points at this very button, so it is closed once the button
    // is pressed.
    mgr->CloseGuidePanel();
    CheckerboardPanel::PlaySound("OrderComplete");
    // Holds the pieces still to come from the knapsack; if it is empty, the order completes at
    // once without asking.
    const std::vector<std::pair<int, int>> missing = CheckerboardTasks::IsUseKnapsack(*board, Info->TargetIds);
    // The knapsack panel keeps the callback until later, when the card may no longer exist; the
    // handle then turns it into a no-op.
    const engine::Handle<SportsTaskItem> held = handle<SportsTaskItem>();
    const auto done = [held] {
        if (SportsTaskItem* card = held.get()) card->DoneInit();
    };
    if (missing.empty()) done();
    else UseKnapsackPanel::Show(mgr, done, missing);
}

// Taken, paid and moved on in one step with one save, so a quit neither loses nor repeats it.
void SportsTaskItem::DoneInit() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    // Keeps the row of the order being paid, because Info is a member that a later Init replaces.
    const PKTaskItemInfoExcelItem* row = Info;
    // Checked again because the deadline can pass while the knapsack panel is open. Nothing has
    // been taken or paid yet at this point, so leaving here costs the player no pieces.
    if (!mgr || !board || !row || !Ing()) return;
    const TaskMgr* strip = board->Strip();
    const engine::Vec3 here = strip ? strip->EffectPosition(node()) : engine::Vec3{};
    CheckerboardTasks::DestroyPiece(*board, row->TargetIds, here);
    mgr->ShowTopMask();
    const auto& pay = UtilTools::getInstance().rewardRoutes.ChangeGold;
    if (pay) pay(row->MissionStar, true, false, true, true);
    UtilTools::getInstance().eventFeeds.OrderCompleted(*row, Player(), node()->position());
    if (EventRunning(Id(Activity::PiggyDiamond))) board->UpdatePiggyDiamondData(here);
    SportsData& data = SportsEvent::Data();
    // The arguments are worked out before the order is completed: at Level 2, the people are drawn
    // for level 3.
    SportsRules::CompleteOrder(data, SportsEvent::Now(), SportsEvent::DrawPeople(data.Level + 1));
    board->ApplicationPause();
    // The record is written before the flights and the delayed panel, so a quit during either
    // loses only the show.
    PlayerDataManager::Save();
    PayFlights(*row);
    // Captures nothing from the card and finds the manager again when it runs, so it relies on
    // neither surviving the delay.
    ExtendTools::SetTimeOut(this, [] {
        if (CanvasMgr* m = CanvasMgr::getInstance()) m->ShowSportsPanel(SportsPanelStatus::Animation);
        SportsEvent::RefreshTaskItem(true);
    }, kOpenDelay);
}

// What the order paid flies from its badge to where it went: each running event's strip card,
// the dice to the Monopoly button, the coins to the Peak button while the Peak race runs.
// Paid already; the flights only show it.
void SportsTaskItem::PayFlights(const PKTaskItemInfoExcelItem& row) {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    TaskMgr* strip = board ? board->Strip() : nullptr;
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!strip || !mgr || !mgr->PrefabParent) return;
    // Yields null for a hidden badge, so the badges TipsInit has shown decide which flights start.
    const auto icon = [this](const char* badge) -> const Node* {
        const Node* n = node()->Find(std::string(badge) + "/icon");
        return n && n->activeInHierarchy() ? n : nullptr;
    };
    const auto fly = [&](const char* badge, Activity to, int count) {
        const Node* from = icon(badge);
        const BoardEventWidget* card = board->eventHooks.FindWidget(Id(to));
        const auto* image = from ? from->GetComponent<engine::Image>() : nullptr;
        // Counts below one are skipped: a Candy of 1 gives Draw 0 and no flight. iconPosition is
        // itself a callable, so it is tested before it is called.
        if (!image || count < 1 || !card || !card->iconPosition) return;
        // The card's icon position is converted into the local space of PrefabParent, while the
        // start comes from the strip's own conversion.
        strip->OxygenAnimation(strip->EffectPosition(from), mgr->PrefabParent->InverseTransformPoint(card->iconPosition()),
                               image->sprite(), count);
    };
    // These counts must match the badge texts in TipsInit. Shell and Shoe have no flight of their
    // own.
    fly("SeaItem", Activity::Seabed, row.OTank);
    fly("HalloweenItem", Activity::Halloween, row.IslandCoin);
    fly("ThanksGivingItem", Activity::ThanksGiving, row.IslandCoin);
    fly("TreasureItem", Activity::Treasure, row.Candy);
    fly("DrawItem", Activity::Draw, row.Candy - 1);
    fly("GardenItem", Activity::Garden, row.Candy);
    fly("SearchItem", Activity::Search, row.Candy);
    if (const Node* dice = icon("MonopolyItem")) strip->ButtonFlight(Id(Activity::Monopoly), strip->EffectPosition(dice), row.Candy + 1);
    // The target is the strip's own PeakBtn, not the HUD's. Both must be active, or the coins
    // don't fly.
    const Node* peak = strip->ContentSize ? strip->ContentSize->Find("PeakBtn") : nullptr;
    if (const Node* coins = icon("TipItem"); coins && HudPeak() && peak && peak->activeInHierarchy() && row.MissionStar > 0)
        strip->OxygenAnimation(strip->EffectPosition(coins), strip->EffectPosition(peak), "icon/badge_icon", row.MissionStar);
}

void SportsTaskItem::OnClickedHalloweenDoubleBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowHalloweenDoublePanel();
}

void SportsTaskItem::OnClickedThanksGivingDoubleBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowThanksGivingDoublePanel();
}

void SportsTaskItem::OnClickedInfoBtn(int index) {
    // Plays before the checks, so a press is heard even if there is no target to describe.
    SoundManager::getInstance()->PlaySound("ButtonClick");
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (board && Info && index >= 0 && index < static_cast<int>(Info->TargetIds.size()))
        BoardPanels::ShowInfoPanel(*board, Info->TargetIds[static_cast<size_t>(index)], 1);
}

}  // namespace game
