/*
 * Decides what happens to a piece when it is merged, unboxed, tapped or timed out. The functions
 * keep no state of their own: they read the piece's record and merge row, change them through the
 * piece's setters and ask its panel for rows, new records and free space. New values come from
 * EventPieceFactory, and output is left to EventProducer. Most of them need a piece that has been
 * through Init, as they use its panel and merge row without a test.
 */
#include "events/board_events/EventPieceRules.h"

#include <algorithm>
#include <string>

#include "board/PieceTapAction.h"
#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"
#include "events/board_events/EventPickBox.h"
#include "events/board_events/EventPieceFactory.h"
#include "events/board_events/EventProducer.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

constexpr int kMaxMergeSound = 10;
// Boxed pieces on these cells skip the Disable stage and are freed in one step by BoxUnlock.
constexpr int kRemovalCells[] = {58, 59, 60};

void Sound(const std::string& name) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

int First(const std::vector<int>& list) { return list.empty() ? 0 : list[0]; }

void Hint(EventPiece& piece, CheckerboardPanelTextType type) {
    if (EventBoardPanel* panel = piece.panel()) panel->ShowCheckerboardText(piece.node()->localPosition(), type);
}

CanvasMgr* Mgr(const EventPiece& piece) { return piece.panel() ? piece.panel()->canvasMgr() : nullptr; }

bool Is(const EventPiece& piece, int itemId) { return piece.Data.ItemId == itemId; }

}  // namespace

// Disabled and buried pieces may merge, bubbles and boxed ones may not. A Box merges only while it
// is still full: with SpawnNum {8}, a Count of 7 is refused.
bool EventPieceRules::IsMerge(const EventPiece& piece, int itemId) {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    const PieceState s = piece.Data.Status;
    if (!row || itemId != piece.Data.ItemId || s == PieceState::Bubble || s == PieceState::Boxed) return false;
    if (row->Level >= row->MaxLevel || piece.Category() == PieceFunctionType::DTool) return false;
    return piece.Category() != PieceFunctionType::Box || piece.Data.Count >= First(row->SpawnNum);
}

void EventPieceRules::MergeBegin(EventPiece& piece) {
    EventBoardPanel& panel = *piece.panel();
    const int cell = piece.Data.Index;
    panel.SetChooseIndex(cell);
    panel.ChoooseAnimation(cell);
    // The next item is the same chain one level up. If the table has no such row, the function
    // returns before the record is changed.
    const MergeItemInfoExcelItem* next = panel.Row(piece.MergeInfo->MergeType, piece.MergeInfo->Level + 1);
    if (!next) {
        engine::Log::Error(panel.spec().panel, ": item ", piece.Data.ItemId, " has no next level; the merge keeps it");
        return;
    }
    const int now = EventBoardClock::Now();
    const PieceData made = EventPieceFactory::Make(panel.spec(), *next, now);
    // The sound number is the new level minus one, capped at ten: level 2 plays Mergelv1, and
    // level 11 and above play Mergelv10.
    Sound("Mergelv" + std::to_string(std::min(next->Level - 1, kMaxMergeSound)));
    piece.SetPieceDataItemId(next->Id);
    piece.MergeInfo = next;
    piece.Data.Count = made.Count;
    const BoardEventRow& spec = panel.spec();
    if (spec.wizardSpecials && (next->Id == 100008 || next->Id == 100014)) {
        // made.Time is already an absolute moment here, so it is copied as it stands.
        // SetPieceDataTime would add the current time again: at 1000, a moment of 1120 would turn
        // into 2120.
        piece.Data.Time = made.Time;
        piece.Data.TargetTime = made.TargetTime;
    } else if (spec.easterRules && next->Id == EventProducer::kPeriodItem) {
        // One period falls due at once; the period check sets the timer.
        piece.Data.Count = 0;
        // With CD 2 and now 1000 this gives 880, exactly one period back.
        piece.Data.AutoOutputTime = now - First(next->CD) * 60;
        piece.Data.Time = made.Time;
        piece.Data.TargetTime = made.TargetTime;
    } else {
        piece.SetPieceDataTime(made.Time);
    }
    // Item id, row, count and timer have to be in place by now, because this call redraws the
    // markers and effects from them.
    piece.SetPieceDataStatus(made.Status);
    piece.SetIcon();
    UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(next->MergeType), next->Level);
    piece.Data.Additional = AdditionalType::None;
    if (next->Level >= ConfigMgr::UpLevelPlayMergeEffect) piece.ShowEffect(EventPieceEffect::Merge);
    piece.BtnInitWhenChosen();
    piece.MergeAnimation();
    MergeExtras(piece);
}

void EventPieceRules::MergeExtras(EventPiece& piece) {
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    // Below this player level a merge yields no extra pieces.
    if (Player().Level < ConfigMgr::ShowNoviceGift) return;
    if (piece.spec().easterRules && piece.Category() != PieceFunctionType::Normal) return;
    EventBoardPanel& panel = *piece.panel();
    // The bubble offers a second copy of the item just made, with its own state and timer in place
    // of the usual ones.
    PieceData bubble = panel.NewRecord(row.Id);
    bubble.Status = PieceState::Bubble;
    bubble.Time = EventBoardClock::Now() + ConfigMgr::PieceBubbleUnlock;
    bubble.TargetTime = ConfigMgr::PieceBubbleUnlock;
    Roll(piece, row.BubbleRandom, bubble, "MergeBubbleSpawn");
    // The two rolls are independent, so one merge can give both a bubble and a coin item, or
    // neither.
    Roll(piece, row.CoinRandom, panel.NewRecord(kBubbleItem), "MergeCollectCoins");
}

void EventPieceRules::Roll(EventPiece& piece, float chance, const PieceData& record, const char* sound) {
    const float r = engine::Random::Range(0.0f, 1.0f);
    EventBoardPanel& panel = *piece.panel();
    // A chance of 0.25 succeeds for r = 0.1 and fails for r = 0.25. IsCreatePiece is asked on each
    // roll, since the roll before may just have added a piece.
    if (chance <= 0 || r >= chance || !panel.IsCreatePiece()) return;
    Sound(sound);
    panel.CreatePiece(record, piece.Data.Index, true, false, -1);
}

// Opening normally takes two steps: Boxed becomes Disable here, and CompleteLock later turns
// Disable into Normal.
void EventPieceRules::BoxUnlock(EventPiece& piece) {
    if (piece.Data.Status != PieceState::Boxed) return;
    const int* end = std::end(kRemovalCells);
    if (std::find(std::begin(kRemovalCells), end, piece.Data.Index) != end) return CompleteLock(piece);
    Sound("SandBreak");
    piece.SetPieceDataStatus(PieceState::Disable);
    piece.MergeAnimation();
    piece.ShowEffect(EventPieceEffect::BoxExplosion);
}

void EventPieceRules::CompleteLock(EventPiece& piece) {
    if (piece.Data.Status != PieceState::Disable && piece.Data.Status != PieceState::Boxed) return;
    Sound("SandBreak");
    PieceData fresh = piece.panel()->NewRecord(piece.Data.ItemId);
    // The new record does not know its cell, so the index is carried over before the old record is
    // replaced.
    fresh.Index = piece.Data.Index;
    piece.SetPieceData(fresh);
    // Overrides the state of the new record, so a freed chest is usable at once and does not start
    // out as Unlock.
    piece.SetPieceDataStatus(PieceState::Normal);
    piece.MergeAnimation();
    piece.ShowEffect(EventPieceEffect::BoxExplosion);
}

// --- taps

void EventPieceRules::Tap(EventPiece& piece) {
    switch (piece.Data.Status) {
        case PieceState::Normal: return TapNormal(piece);
        case PieceState::Disable: return Hint(piece, CheckerboardPanelTextType::Lock);
        case PieceState::Unlock: return ChestTap(piece, EventBoardClock::Now());
        case PieceState::Burial: {
            const PieceFunctionType kind = piece.Category();
            if (kind == PieceFunctionType::Tool || kind == PieceFunctionType::AutoTool)
                Hint(piece, CheckerboardPanelTextType::Charge);
            else if (kind == PieceFunctionType::Box) Hint(piece, CheckerboardPanelTextType::Open);
            return;
        }
        // Bubbles and boxed pieces end up here and ignore the tap.
        default: return;
    }
}

void EventPieceRules::TapNormal(EventPiece& piece) {
    // Played first, because some of the actions below remove the piece.
    piece.TapAnimation();
    switch (piece.Category()) {
        case PieceFunctionType::Tool:
        case PieceFunctionType::Box:
        case PieceFunctionType::DTool:
            Sound("ItemClick");
            return EventProducer::ToolOutput(piece);
        case PieceFunctionType::Res: return Collect(piece);
        case PieceFunctionType::PickBox: return EventPickBox::Show(piece);
        case PieceFunctionType::Prop:
            // Only the accelerator reacts to a tap; other props do nothing beyond the tap
            // animation.
            if (Is(piece, kAcceleratorItem)) piece.panel()->PieceAccelerate(piece.Data.Index);
            return;
        case PieceFunctionType::Card: return CardPack(piece);
        default: return;
    }
}

// Two taps within the same game second start the chest; the clock counts whole seconds.
void EventPieceRules::ChestTap(EventPiece& piece, int now) {
    // ClickTime starts at 0, so the first tap on a chest gives the hint and records the second for
    // the next tap to compare with.
    if (static_cast<float>(now - piece.ClickTime) > ConfigMgr::DoubleClick) {
        Hint(piece, CheckerboardPanelTextType::Lock);
        piece.ClickTime = now;
        return;
    }
    // Refuses to start this chest while the panel reports that another unlock is under way.
    if (piece.panel()->IsPieceUnlockStatus()) return Hint(piece, CheckerboardPanelTextType::NoUnlock);
    Sound("KeyOpen");
    UnlockChangeBurial(piece);
    piece.ClickTime = now;
}

// The timer is set before the state, so the redraw and the guide hook see a complete record. A CD
// of 30 gives a wait of 1800 seconds, and an empty CD opens the chest at once.
void EventPieceRules::UnlockChangeBurial(EventPiece& piece) {
    const std::vector<int>& cd = piece.MergeInfo->CD;
    if (!cd.empty()) {
        piece.SetPieceDataTime(cd[0] * 60);
        piece.SetPieceDataStatus(PieceState::Burial);
        Sound("ProducerCD");
    } else {
        piece.SetPieceDataStatus(PieceState::Normal);
    }
    piece.panel()->BtnInit(&piece);
}

void EventPieceRules::Remove(EventPiece& piece) {
    EventBoardPanel& panel = *piece.panel();
    // The cell is freed while Data.Index still names it, and the choice is cleared so the panel
    // does not keep pointing at an empty cell. Destroy comes last, as it hands the node back to
    // the pool.
    panel.DeleteIndex(piece.Data.Index, true);
    panel.SetChooseIndex(-1);
    piece.RemoveEffect(EventPieceEffect::ResMaxLevel);
    piece.Destroy();
}

void EventPieceRules::Collect(EventPiece& piece) {
    // Amount and chain are copied out because the credit may run when the flight arrives, after
    // the piece has gone back to its pool.
    const int amount = piece.MergeInfo->ShopCoin;
    const int chain = piece.MergeInfo->MergeType;
    Interface* hud = Interface::getInstance();
    const auto credit = [hud, amount, chain] {
        if (!hud) return;
        switch (static_cast<PieceType>(chain)) {
            case PieceType::Coin: Sound("MergeCollectCoins"); return hud->ChangeGold(amount, true, false, false, false);
            case PieceType::Gem: Sound("MergeCollectDiamond"); return hud->ChangeDiamond(amount, false);
            case PieceType::Energy: Sound("MergeCollectEnergy"); return hud->ChangeEnergy(amount, true, false);
            case PieceType::AliceEnergy: Sound("MergeCollectEnergy"); return hud->ChangeActivityEnergy(amount, true, false);
            default: return;
        }
    };
    CanvasMgr* mgr = Mgr(piece);
    RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    const engine::Vec3 at = piece.panel()->PanelPosition(piece.Data.Index);
    // The flight takes over the credit as its callback; without a flight component the player is
    // credited right here. The start point is read above, before Remove.
    if (flights) flights->IconBezier(at, chain, amount, credit, 0, nullptr);
    else credit();
    Remove(piece);
}

void EventPieceRules::CardPack(EventPiece& piece) {
    CanvasMgr* mgr = Mgr(piece);
    const auto toast = [mgr](int languageId) {
        if (mgr) mgr->ShowText(languageId);
    };
    // The piece is not removed here directly but through the last callback, which refers to the
    // piece itself.
    PieceTapAction::OpenCardPack(*piece.MergeInfo, PieceTapAction::InstalledHooks(), mgr, toast, [&piece] { Remove(piece); });
}

// --- timers

void EventPieceRules::BurialFinish(EventPiece& piece, int) {
    // A bubble that runs out does not become the item it held; it breaks into the bubble item
    // instead.
    if (piece.Data.Status == PieceState::Bubble) {
        Sound("Plop");
        return BubbleBreak(piece);
    }
    piece.SetPieceDataTime(-1);
    piece.SetPieceDataStatus(PieceState::Normal);
    // CheckAutoOutput runs once either way. Under the Easter rules it comes after the sound and
    // button update, otherwise before them.
    const bool checkLast = piece.spec().easterRules;
    if (!checkLast) EventProducer::CheckAutoOutput(piece);
    Sound("ProducerCDFinished");
    piece.BtnInitWhenChosen();
    if (checkLast) EventProducer::CheckAutoOutput(piece);
}

void EventPieceRules::BubbleBreak(EventPiece& piece) {
    // Stops the bobbing, which would otherwise go on moving the new item; position and scale are
    // reset further down for the same reason.
    piece.KillTweens();
    EventBoardPanel& panel = *piece.panel();
    const MergeItemInfoExcelItem* coin = panel.Row(kBubbleItem);
    if (!coin) {
        engine::Log::Error(panel.spec().panel, ": the merge table has no item 100; the bubble stays");
        return;
    }
    const PieceData made = EventPieceFactory::Make(panel.spec(), *coin, EventBoardClock::Now());
    piece.SetPieceDataItemId(kBubbleItem);
    piece.MergeInfo = coin;
    piece.Data.Count = made.Count;
    piece.SetPieceDataTime(made.Time);
    piece.SetPieceDataStatus(made.Status);
    piece.SetIcon();
    piece.node()->SetLocalPosition(EventBoardPanel::IndexChangePosition(piece.Data.Index));
    piece.node()->SetLocalScale({1, 1, 1});
    piece.ShowEffect(EventPieceEffect::Explosion);
    piece.BtnInitWhenChosen();
}

// Keeps the item and makes it Normal with a full first count, so a bought chest skips its
// unlocking wait. No diamonds are taken here; SpendDiamond only tells the price.
void EventPieceRules::BuyBubble(EventPiece& piece) {
    piece.SetPieceDataTime(-1);
    const PieceFunctionType kind = piece.Category();
    if (kind == PieceFunctionType::Tool || kind == PieceFunctionType::AutoTool || kind == PieceFunctionType::Box)
        piece.Data.Count = First(piece.MergeInfo->SpawnNum);
    piece.SetPieceDataStatus(PieceState::Normal);
    piece.KillTweens();
    piece.node()->SetLocalScale({1, 1, 1});
    piece.ShowEffect(EventPieceEffect::Explosion);
    piece.BtnInitWhenChosen();
}

void EventPieceRules::BurialReduceTime(EventPiece& piece, int seconds) {
    // The period item counts from AutoOutputTime, so that moment moves back whatever the state;
    // the timer below moves only during a bubble or burial.
    if (piece.spec().easterRules && Is(piece, EventProducer::kPeriodItem)) piece.Data.AutoOutputTime -= seconds;
    const PieceState s = piece.Data.Status;
    if ((s != PieceState::Bubble && s != PieceState::Burial) || piece.Data.Time <= 0) return;
    piece.Data.Time -= seconds;
    // Checks at once whether the wait is over: Time 1300 less 600 is 700, and with now at 1000 the
    // piece finishes in this call.
    piece.UpdateStatus(EventBoardClock::Now());
}

int EventPieceRules::SpendDiamond(const EventPiece& piece) {
    if (!piece.MergeInfo) return 0;
    // A bubble costs the item's shop price, any other piece the first CDGems entry, or 0 when that
    // list is empty.
    return piece.Data.Status == PieceState::Bubble ? piece.MergeInfo->ShopGems : First(piece.MergeInfo->CDGems);
}

}  // namespace game
