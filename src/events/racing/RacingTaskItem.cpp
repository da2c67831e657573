/*
 * Draws the race's card from the shared racing record and carries out the hand-in of the asked
 * item. Awake binds the prefab's parts and the tap on the card itself; Init then shows or hides
 * the card, fills in item and coins, and leaves the ready marks to UpdateProgress, which compares
 * the asked item with the board's piece counts. The record's Index both picks the asked item from
 * Items and is written out as the player's progress. A collect changes board, record and gold,
 * saves, redraws through Init and opens the race's panel after a short delay.
 */
#include "events/racing/RacingTaskItem.h"

#include <string>

#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/RacingData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/WorldFind.h"
#include "events/common/EventStripCard.h"
#include "events/racing/RacingEvent.h"
#include "events/racing/RacingRules.h"
#include "ui/CanvasMgr.h"
#include "ui/IconBox.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr float kFlightScale = 1;
constexpr float kFlightTime = 0.4f;
const engine::Vec2 kCoinBox{28, 28};

// Index is a cursor into Items, so an Index equal to the size means nothing is asked: with 5
// items, 4 still has a target and 5 has none. Check this before indexing, because the cast to
// size_t turns a negative Index into a huge one.
bool HasTarget(const RacingData& data) { return data.Index >= 0 && data.Index < static_cast<int>(data.Items.size()); }

}  // namespace

const PartTable<RacingTaskItem>& RacingTaskItem::Parts() {
    using C = RacingTaskItem;
    using engine::Text;
    // Built on the first call and shared by every card: the table holds member pointers, and Bind
    // supplies the card they apply to. Btn is listed twice, as a node to show or hide and as a
    // button with a handler.
    static const PartTable<C> table(
        "RacingTaskItem",
        {ComponentPart<engine::Image>("ItemIcon", &C::ItemIcon, PartKind::Image), NodePart("ItemComplete", &C::ItemComplete),
         NodePart("Btn", &C::Btn), NodePart("Guang", &C::Guang),
         ComponentPart<engine::Image>("CoinIcon", &C::CoinIcon, PartKind::Image),
         ComponentPart<Text>("CoinText", &C::CoinText, PartKind::Text),
         ComponentPart<Text>("Progress1", &C::Progress1, PartKind::Text),
         ComponentPart<Text>("Progress2", &C::Progress2, PartKind::Text),
         ComponentPart<Text>("Btn/BtnText", &C::BtnText, PartKind::Text),
         ComponentPart<Text>("TimeText", &C::TimeText, PartKind::Text), ButtonPart("Btn", &C::OnClickedCollectBtn),
         ButtonPart("InfoBtn", &C::OnClickedInfoBtn)});
    return table;
}

RacingTaskItem* RacingTaskItem::Find() { return engine::FindInWorld<RacingTaskItem>(); }

void RacingTaskItem::Awake() {
    Parts().Bind(*this, *node());
    ListenTo(*node(), [this] { OnClickedBtn(); });
    NodeLookup::Write(BtnText, PanelParts::Text(CanvasMgr::getInstance(), kBtnRow));
}

void RacingTaskItem::Init() {
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    // Without a board the counts are empty, so the card still draws but can't look ready.
    Init(board ? CheckerboardTasks::GetCheckerboardItemCount(*board) : std::map<int, int>{});
}

void RacingTaskItem::Init(const std::map<int, int>& counts) {
    const RacingData& data = RacingEvent::Data();
    const bool shown = !data.Items.empty() && RacingEvent::IsShown();
    UpdateTime();
    node()->SetActive(shown);
    TipsInit();
    NodeLookup::Show(ItemIcon ? ItemIcon->node() : nullptr, HasTarget(data));
    NodeLookup::Show(CoinText ? CoinText->node() : nullptr, HasTarget(data));
    // UpdateProgress runs on this path too, so marks lit for the last item go dark once no target
    // is left.
    if (!shown || !HasTarget(data)) {
        UpdateProgress(counts);
        return;
    }
    const int target = data.Items[static_cast<size_t>(data.Index)];
    RacingEvent::SetItemIcon(ItemIcon, target, kIconBox);
    UpdateProgress(counts);
    NodeLookup::Write(CoinText, RacingEvent::TaskCoin(target));
}

void RacingTaskItem::UpdateProgress(const std::map<int, int>& counts) {
    const RacingData& data = RacingEvent::Data();
    // HasTarget has to stay first, as it guards the indexing after it. The test is for the key and
    // not its amount, so a map passed in must leave out items the board doesn't have.
    const bool ready = HasTarget(data) && counts.count(data.Items[static_cast<size_t>(data.Index)]) > 0;
    NodeLookup::Show(ItemComplete, ready);
    NodeLookup::Show(Btn, ready);
    NodeLookup::Show(Guang, ready);
}

void RacingTaskItem::TipsInit() {
    if (!CoinIcon) return;
    // At native size, held to the coin's place beside its count: the gold's own picture is larger.
    IconBox::Set(CoinIcon->node(), RacingEvent::PeakShows() ? "icon/badge_icon" : "icon/gold", kCoinBox);
}

void RacingTaskItem::UpdateTime() {
    if (!RacingEvent::IsShown()) {
        node()->SetActive(false);
        return;
    }
    const RacingData& data = RacingEvent::Data();
    // Both progress texts share the number of Times as their total: with 5 times and an Index of
    // 2, the player's reads "2/5".
    const std::string of = "/" + std::to_string(data.Times.size());
    NodeLookup::Write(Progress1, std::to_string(data.Index) + of);
    NodeLookup::Write(Progress2, std::to_string(RacingRules::RivalProgress(data.Times, RacingEvent::Now())) + of);
    EventStripCard::WriteTime(TimeText, Id(Activity::Racing));
    node()->SetActive(!data.Items.empty());
}

void RacingTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowRacingPanel(false);
}

// Taken, paid and saved in one step, so a quit after the tap neither loses nor repeats it.
void RacingTaskItem::OnClickedCollectBtn() {
    RacingData& data = RacingEvent::Data();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!HasTarget(data) || !board || !mgr) return;
    const int target = data.Items[static_cast<size_t>(data.Index)];
    // The board is counted afresh at the tap, since the marks only show what it held at the last
    // refresh. If the piece is gone, Init redraws the card and the record stays untouched.
    if (!CheckerboardTasks::GetCheckerboardItemCount(*board).count(target)) {
        engine::Log::Warning("RacingTaskItem: no Normal piece of item ", target, " on the board; nothing is handed in");
        Init();
        return;
    }
    mgr->ShowTopMask();
    const int coins = RacingEvent::TaskCoin(target);
    // Removing the piece also yields the position its picture flies from, so this comes before the
    // flight.
    const engine::Vec3 from = board->CompleteRacingDestoryPiece(target);
    const MergeItemInfoExcelItem* row = RacingEvent::Item(target);
    const TaskMgr* strip = board->Strip();
    const auto& fly = UtilTools::getInstance().rewardRoutes.ItemBezier;
    // The flight is only for show: if the route, row, strip or icon is missing it is skipped, and
    // the hand-in still goes through.
    if (fly && row && strip && ItemIcon) fly(from, strip->EffectPosition(ItemIcon->node()), row->Icon, kFlightScale, kFlightTime, false, 0);
    // HandIn gets the record to change, so target and coins were copied out beforehand and still
    // belong to the item just given.
    RacingRules::HandIn(data, RacingEvent::Now());
    const auto& pay = UtilTools::getInstance().rewardRoutes.ChangeGold;
    if (pay) pay(coins, false, true, true, true);
    board->ApplicationPause();
    // Saving follows the removal, the hand-in and the payment, so that one save covers them all.
    PlayerDataManager::Save();
    Init();
    // The callback captures nothing and looks the canvas manager up again, as it may be gone half
    // a second later.
    ExtendTools::SetTimeOut(this, [] {
        if (CanvasMgr* m = CanvasMgr::getInstance()) m->ShowRacingPanel(true);
    }, kOpenDelay);
}

void RacingTaskItem::OnClickedInfoBtn() {
    const RacingData& data = RacingEvent::Data();
    SoundManager::getInstance()->PlaySound("ButtonClick");
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (board && HasTarget(data)) BoardPanels::ShowInfoPanel(*board, data.Items[static_cast<size_t>(data.Index)], 1);
}

}  // namespace game
