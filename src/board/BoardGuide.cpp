/*
 * Drives what points the player around the board: numbered overlay steps, a looping hint finger,
 * and one-time steps for events on the orders strip. Where a step needs a place on screen, its
 * hole, finger or lifted node is written into the row that Row returns before ShowStep is called.
 * Flags in the player's record say which steps are still due, true meaning not yet done. Strip
 * steps run from RunStripStep through ScrollToStep to ShowStripStep, with waits between, so a
 * delayed stage looks its nodes up again. The finger loops between FingerInit, FingerAnimation and
 * PlayFinger.
 */
#include "board/BoardGuide.h"

#include <map>
#include <utility>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"

namespace game {
namespace {

constexpr float kFingerWait = 1.0f;
constexpr float kClickHold = 0.2f;
constexpr float kClickWait = 1.0f;
constexpr float kDragHold = 0.3f;
constexpr float kDragWait = 2.0f;
constexpr float kStepDelay = 0.5f;
constexpr float kLimitedDelay = 1.0f;
// Both ends of this order id range count as limited orders: 400000 and 500000 match, 399999 and
// 500001 do not.
constexpr int kLimitedFirstId = 400000;
constexpr int kLimitedLastId = 500000;
constexpr engine::Vec3 kCardFinger{-71, -5, 0};
constexpr int kTutorialBox = 132;
constexpr int kSeasonPassItem = 135;
constexpr float kBarStepDelay = 0.1f;

// Returns a reference, so clearing a flag through it changes the record that the later checks
// read.
UserOperateData& Flags() { return RecordOf(PlayerDataManager::playerData().OperateData); }

engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }

// The map is built on the first call, so AddEventGuide also works while another source file's
// statics are still being initialised.
std::map<int, BoardGuide::EventGuideRow>& EventGuides() {
    static std::map<int, BoardGuide::EventGuideRow> rows;
    return rows;
}

}  // namespace

void BoardGuide::Awake() {
    board_ = node()->GetComponent<CheckerboardPanel>();
    if (!board_) engine::Log::Error("BoardGuide: no board panel beside it; the board shows no tutorial");
}

// Gives null until Awake has found the board panel, so a caller that gets a guide can rely on
// board_ being set.
BoardGuide* BoardGuide::Of(const CheckerboardPanel& board) {
    BoardGuide* guide = board.node()->GetComponent<BoardGuide>();
    return guide && guide->board_ ? guide : nullptr;
}

bool BoardGuide::PanelShowing() const {
    const CanvasMgr* mgr = Mgr();
    return mgr && mgr->GuidePanelStatus();
}

// --- helpers

CanvasMgr* BoardGuide::Mgr() const { return board_ ? board_->canvasMgr() : nullptr; }

// The timer only asks whether the board is enabled; a closed board is hidden, and its
// delayed guide steps are dropped.
bool BoardGuide::BoardShows() const { return board_ && board_->node()->activeInHierarchy(); }

// Holes and fingers are placed in the board node's local space. board_ is not checked here, so
// callers must have made sure of it.
engine::Vec3 BoardGuide::Local(engine::Vec3 world) const { return board_->node()->InverseTransformPoint(world); }

engine::Vec3 BoardGuide::CellLocal(int cell) const { return Local(board_->GetPiecePosition(cell)); }

// kFirstCard is not a name the strip knows; it is resolved here to the first child of "Content".
// Before the strip is wired, every name gives null.
engine::Node* BoardGuide::StripField(const std::string& name) const {
    if (name == kFirstCard) return FirstCard();
    return strip.field ? strip.field(name) : nullptr;
}

engine::Node* BoardGuide::FirstCard() const {
    engine::Node* content = strip.field ? strip.field("Content") : nullptr;
    return content && content->childCount() > 0 ? content->children().front().get() : nullptr;
}

// Returns a pointer into the panel manager's own list, so a write lasts beyond the current
// showing. Null means no board, no manager or a step outside the table.
GuideItemConfigs* BoardGuide::Row(int step) const {
    CanvasMgr* mgr = Mgr();
    if (!mgr || step < 0 || step >= static_cast<int>(mgr->GuideData.List.size())) return nullptr;
    return &mgr->GuideData.List[step];
}

void BoardGuide::ShowStep(int step) const {
    if (CanvasMgr* mgr = Mgr()) mgr->ShowGuidePanel(step);
}

void BoardGuide::SendEvent(const std::string& code) {
    if (const PlatfromMgr* platform = PlatfromMgr::getInstance()) platform->SendUmengEvent(code);
}

// --- first-game tutorial

void BoardGuide::GuideInit(int itemId, engine::Vec3 p) {
    if (!board_ || !Mgr()) return;
    UserOperateData& flags = Flags();
    // Comes before the item checks: while this flag is set, a merge shows step 1 as well, whatever
    // item it made, and nothing below runs.
    if (flags.firstCheckerboard) {
        SendEvent("2002");
        ShowStep(1);
        return;
    }
    // Making item 1002 ends the first-merge lesson: the overlay closes and no new step opens.
    if (itemId == 1002 && flags.firstMerge) {
        SendEvent("2003");
        flags.firstMerge = false;
        Mgr()->CloseGuidePanel();
        return;
    }
    // The flag stays set here, so step 3 is shown again after each merge into 1001 until a 1002 is
    // made.
    if (itemId == 1001 && flags.firstMerge) {
        FirstMergeStep();
        return;
    }
    MergeStep(itemId, p);
}

void BoardGuide::FirstMergeStep() const {
    GuideItemConfigs* row = Row(3);
    if (!row) return;
    // The drag ends on cell 30 either way, but starts on 29 if a piece stands there and on 22
    // otherwise. From 29 the hole spans x -50 to 150 and y -50 to 50 around the source; from 22 it
    // spans the same x and y -150 to 50, so that it reaches the other row.
    const bool held = board_->Pieces.Contains(29);
    const engine::Vec3 source = CellLocal(held ? 29 : 22);
    row->Size = held ? engine::Vec2{200, 100} : engine::Vec2{200, 200};
    row->Position = Flat(source + (held ? engine::Vec3{50, 0, 0} : engine::Vec3{50, -50, 0}));
    row->FingerPosition = source;
    row->StartFingerPosition = source;
    row->FinishFingerPosition = CellLocal(30);
    ShowStep(3);
}

bool BoardGuide::MergeStep(int itemId, engine::Vec3 p) {
    UserOperateData& flags = Flags();
    // Returns true once a step is shown. The row is fetched before the flag is cleared, so a
    // missing row leaves the step due for a later merge.
    if (itemId == 1003 && flags.firstTool) {
        GuideItemConfigs* row = Row(4);
        if (!row) return false;
        flags.firstTool = false;
        // The tool stands where the pair was dropped, whichever way the player dragged it;
        // an empty cell would put the hole, and the only place to press, off the board.
        const engine::Vec3 tool = Local(p);
        row->Position = Flat(tool + engine::Vec3{-100, 50, 0});
        row->FingerPosition = tool;
        ShowStep(4);
        return true;
    }
    if (itemId == 1012 && flags.firstTask) return OrderStep();
    if (itemId == 1004 && flags.firstMerge1004) {
        GuideItemConfigs* row = Row(10);
        if (!row) return false;
        flags.firstMerge1004 = false;
        const engine::Vec3 local = Local(p);
        row->Position = Flat(local);
        // The talk box follows the piece only in height: for a merge at local (150, -80), the hole
        // and finger go there and the talk box to (0, 140).
        row->TalkPosition = {0, local.y + 220, 0};
        row->FingerPosition = {local.x, local.y, 0};
        ShowStep(10);
        return true;
    }
    return false;
}

// Step 5 lifts the first order card; with no card on the strip it would dim the whole screen
// with nothing to press, so it waits (flag kept) for a board that has one.
bool BoardGuide::OrderStep() const {
    GuideItemConfigs* row = Row(5);
    engine::Node* card = FirstCard();
    if (!row || !card) {
        engine::Log::Info("BoardGuide: no order card for the order step yet; it shows on a later merge");
        return false;
    }
    SendEvent("2004");
    Flags().firstTask = false;
    row->UpTransfrom = card->handle();
    // The finger is set off from the card's own position: a card at local (100, 40) puts it at
    // (29, 35).
    row->FingerPosition = Local(card->position()) + kCardFinger;
    ShowStep(5);
    return true;
}

// Step 11 lifts the chest and dims everything else, so the chest must be there to press and
// able to hand an item out; otherwise the step waits, flag kept, for a later first-box tap,
// and the first box's own step ends so the board stays free.
void BoardGuide::PieceGuideInit() {
    CanvasMgr* mgr = Mgr();
    GuideItemConfigs* row = Row(11);
    engine::Node* chest = StripField("Chest");
    // The order of these tests matters: Row gives null without a board or a manager, so mgr and
    // board_ are known to be set when the later tests use them.
    if (!row || !chest || !chest->activeInHierarchy() || !mgr->PrefabParent || !board_->IsCreatePiece()) {
        engine::Log::Info("BoardGuide: the chest is not there to press or the board is full; the chest step waits");
        if (mgr) mgr->CloseGuidePanel();
        return;
    }
    Flags().firstBox = false;
    // On the chest itself: dropped below it, the finger would point at the board's edge.
    row->PointAt(*chest, *mgr->PrefabParent);
    ShowStep(11);
}

// The board's tip area holds no button in this layout, so the steps lift the button that
// their finger points at: the only control the player can press while the screen is dimmed.
void BoardGuide::LiftButton(int step, const char* path) const {
    GuideItemConfigs* row = Row(step);
    engine::Node* button = board_ ? board_->node()->Find(path) : nullptr;
    if (!row || !button) {
        engine::Log::Error("BoardGuide: the board has no ", path, "; step ", step, " does not show");
        return;
    }
    row->PointAt(*button, *board_->node());
    ShowStep(step);
}

void BoardGuide::FeierPassGuideInit() { LiftButton(21, "bg/TipBtn"); }

// Every tap on a piece, selected or not.
void BoardGuide::TapGuide(const Piece& piece) {
    UserOperateData& flags = Flags();
    // The flag is cleared inside the delayed step and not here, so a board closed during the wait
    // leaves it due.
    if (flags.firstClick132 && piece.Data.ItemId == kTutorialBox) {
        StepAfterMask([](BoardGuide& g) {
            Flags().firstClick132 = false;
            g.LiftButton(13, "bg/BtnParent/UnlockBtn");
        });
        return;
    }
    // This step does not wait under the mask, so its flag is cleared at once.
    if (flags.first135 && piece.Data.ItemId == kSeasonPassItem) {
        flags.first135 = false;
        FeierPassGuideInit();
    }
}

void BoardGuide::UnlockGuideInit(const Piece& piece) {
    if (!Flags().firstClickUnlock || piece.Data.ItemId != kTutorialBox) return;
    StepAfterMask([](BoardGuide& g) {
        Flags().firstClickUnlock = false;
        g.LiftButton(14, "bg/BtnParent/SpeedBtn");
    });
}

// The bar's steps wait a moment under the input mask, so the bar has its new buttons when
// the step lifts one. The mask comes down from the panel manager's own call; a board closed
// meanwhile drops the step, and its flag stays for the next visit.
void BoardGuide::StepAfterMask(std::function<void(BoardGuide&)> step) {
    CanvasMgr* mgr = Mgr();
    if (!mgr) return;
    mgr->ShowTopMask();
    const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
    const engine::Handle<BoardGuide> self = handle<BoardGuide>();
    // The timer belongs to the manager, which outlasts a closed board, and the board is reached
    // only through a handle that is checked when the timer fires.
    ExtendTools::SetTimeOut(mgr, [held, self, step] {
        // The mask comes down first and without asking about the board, so each ShowTopMask above
        // gets its HideTopMask even when the step is dropped.
        if (CanvasMgr* m = held.get()) m->HideTopMask();
        if (BoardGuide* g = self.get(); g && g->BoardShows()) step(*g);
    }, kBarStepDelay);
}

// --- hint finger

float BoardGuide::DragSeconds(engine::Vec3 a, engine::Vec3 b) { return GuidePanel::SlideSeconds(a, b); }

// Stops the looping sequence by its id, then tweens running on the finger node and on its image. A
// leftover move or fade would otherwise work against the next one.
void BoardGuide::StopFinger() const {
    engine::Tweens::Kill(ConfigMgr::GuideCheckerboardFingerAnimationId);
    if (board_ && board_->Finger) engine::Tweens::Kill(board_->Finger);
    if (fingerImage_) engine::Tweens::Kill(fingerImage_);
}

void BoardGuide::FingerInit() {
    if (!board_ || !board_->Finger) return;
    if (!fingerImage_) fingerImage_ = board_->Finger->GetComponent<engine::Image>();
    StopFinger();
    const CanvasMgr* mgr = Mgr();
    // From level 3 on, or while an overlay step shows, the finger is hidden and the loop ends; it
    // takes another FingerInit call to start it again.
    if (PlayerDataManager::playerData().Level > 2 || (mgr && mgr->GuidePanelStatus())) {
        board_->Finger->SetActive(false);
        return;
    }
    const engine::Handle<BoardGuide> self = handle<BoardGuide>();
    engine::Image* image = fingerImage_;
    // Each round opens with the finger transparent for kFingerWait seconds, and only then is a
    // target chosen. The sequence carries the shared id so that StopFinger can cancel it during
    // the wait.
    engine::Tweens::Sequence()
        .AppendCallback([image] {
            if (image) image->SetColor({1, 1, 1, 0});
        })
        .AppendInterval(kFingerWait)
        .AppendCallback([self] {
            if (BoardGuide* g = self.get()) g->FingerAnimation();
        })
        .SetId(ConfigMgr::GuideCheckerboardFingerAnimationId);
}

void BoardGuide::FingerAnimation() {
    // Targets are tried in order of worth: the first order card ready to deliver, then the mission
    // button if the mission is affordable, then the pieces on the board.
    if (engine::Node* content = StripField("Content"))
        for (const auto& card : content->children()) {
            if (!strip.isComplete || !strip.isComplete(*card)) continue;
            engine::Node* button = card->Find("Btn");
            FingerClick(Local((button ? button : card.get())->position()));
            return;
        }
    const CanvasMgr* mgr = Mgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    PlayerData& player = PlayerDataManager::playerData();
    const int missionId = RecordOf(player.MissionData).MissionId;
    const MissionInfoExcelItem* mission = tables ? tables->MissionInfoExcelData.GetExcelItem(missionId) : nullptr;
    // Without a mission row there is nothing to buy: the finger stays on the board.
    if (!mission || player.Gold < mission->CostStar) {
        // With nothing to point at, FingerInit starts the wait over, so the board is looked at
        // again about once a second.
        if (!FingerOnPieces()) FingerInit();
        return;
    }
    engine::Node* missionBtn = StripField("MissionBtn");
    if (!missionBtn) {
        FingerInit();
        return;
    }
    // On the button itself: our strip stands its orders right under it, so a finger dropped
    // below the button would point at them.
    FingerClick(Local(missionBtn->position()));
}

bool BoardGuide::FingerOnPieces() {
    // With fewer than two cells in the list there is no pair to drag, so the finger taps the first
    // usable producer instead. False tells the caller that nothing was shown.
    const std::vector<int>& pair = board_->AutoOperateList;
    if (pair.size() < 2) {
        for (const int cell : board_->Pieces.Keys()) {
            const Piece* piece = board_->Pieces.Find(cell);
            // A producer must be in the Normal state, be a Tool and have at least one item to
            // generate; a tap on another piece would hand nothing out.
            const bool producer = piece->Data.Status == PieceState::Normal &&
                                  piece->Category() == PieceFunctionType::Tool && piece->MergeInfo &&
                                  !piece->MergeInfo->GenerateIds.empty();
            if (!producer) continue;
            FingerClick(Local(piece->node()->position()));
            return true;
        }
        return false;
    }
    // The drag hint is given only while this flag is set; afterwards a known pair shows no finger,
    // and the caller goes back to waiting.
    if (!Flags().firstOpenMission) return false;
    const Piece* first = board_->Pieces.Find(pair[0]);
    const Piece* second = board_->Pieces.Find(pair[1]);
    if (!first || !second) return false;
    // The drag has to start on a piece that can be moved. If pair[0] is not Normal, the finger
    // goes from pair[1] onto it; if it is, from pair[0] to pair[1].
    const bool fromFirst = first->Data.Status == PieceState::Normal;
    const Piece* from = fromFirst ? first : second;
    const Piece* to = fromFirst ? second : first;
    FingerMove(Local(from->node()->position()), Local(to->node()->position()));
    return true;
}

// kFingerTip shifts the image so that its tip, not its centre, meets the target: a target at (100,
// 200) puts the image at (150, 125).
void BoardGuide::FingerClick(engine::Vec3 p1) { PlayFinger(p1 + kFingerTip, std::nullopt, kClickHold, kClickWait); }

void BoardGuide::FingerMove(engine::Vec3 p1, engine::Vec3 p2) {
    PlayFinger(p1 + kFingerTip, p2 + kFingerTip, kDragHold, kDragWait);
}

// Plays one round: slide in to a, drag on to b if there is one, hold, fade, wait, then hand back
// to FingerInit. Both points must already include kFingerTip.
void BoardGuide::PlayFinger(engine::Vec3 a, std::optional<engine::Vec3> b, float hold, float wait) {
    engine::Node* finger = board_ ? board_->Finger : nullptr;
    if (!finger) return;
    if (!fingerImage_) fingerImage_ = finger->GetComponent<engine::Image>();
    finger->SetActive(true);
    StopFinger();
    const engine::NodeHandle held = finger->handle();
    engine::Image* image = fingerImage_;
    const engine::Handle<BoardGuide> self = handle<BoardGuide>();
    auto sequence = engine::Tweens::Sequence()
                        .AppendCallback([held, image, a] {
                            // The finger starts a little off the target, so for a at (150, 125) it
                            // slides in from (182, 61). The colour is reset because the previous
                            // round left it transparent.
                            if (engine::Node* f = held.get()) f->SetLocalPosition(a + kFingerEntry);
                            if (image) image->SetColor(engine::Color::White());
                        })
                        .Append(engine::Tweens::LocalMove(finger, a, kFingerToTarget));
    float holdStart = kFingerToTarget;
    if (b) {
        const float d = DragSeconds(a, *b);
        // Linear easing keeps the drag at an even speed, and its length comes from GuidePanel's
        // own slide timing.
        sequence.Append(engine::Tweens::LocalMove(finger, *b, d).SetEase(engine::Ease::Linear));
        holdStart += d;
    }
    sequence.AppendInterval(hold);
    // The fade is inserted at the moment the finger arrives, so it runs alongside the hold and not
    // after it. A click starts fading at 0.5 s; a drag of 1.2 s at 1.7 s.
    if (image) sequence.Insert(holdStart, engine::Tweens::ColorTo(image, {1, 1, 1, 0}, kFingerFade));
    // Going back through FingerInit checks the level and overlay again and picks a new target, so
    // the hint follows a changed board.
    sequence.AppendInterval(wait)
        .AppendCallback([self] {
            if (BoardGuide* g = self.get()) g->FingerInit();
        })
        .SetId(ConfigMgr::GuideCheckerboardFingerAnimationId);
}

// --- event guides

void BoardGuide::ActiveityGuide(const std::string& panel) {
    using Guide = void (BoardGuide::*)();
    static const std::pair<const char*, Guide> kGuides[] = {
        {"FeierPassPanel", &BoardGuide::FeierPassItemGuideInit},
        {"HalloweenPanel", &BoardGuide::HalloweenItemGuideInit},
        {"ThanksGivingPanel", &BoardGuide::ThanksGivingItemGuideInit},
        {"AnnaPanel", &BoardGuide::AnnaGuideInit},
        {"PeakPanel", &BoardGuide::PeakGuideInit},
        {"RacingPanel", &BoardGuide::RacingGuideInit},
        {"HalloweenLimitedPanel", &BoardGuide::HalloweenLimitedPanel},
        {"ThanksGivingLimitedPanel", &BoardGuide::ThanksGivingLimitedPanel},
    };
    // At most one guide runs per call. The built-in names are tried first, so an added row with
    // one of these panel names is not reached from here.
    for (const auto& [name, guide] : kGuides)
        if (panel == name) {
            (this->*guide)();
            return;
        }
    // The map is ordered by activity, so if two rows share a panel name, the lower activity id
    // wins.
    for (const auto& [activity, row] : EventGuides())
        if (panel == row.panel) return EventGuide(activity);
}

// Adding a row for an activity that already has one replaces it.
void BoardGuide::AddEventGuide(int activity, EventGuideRow row) { EventGuides()[activity] = std::move(row); }

void BoardGuide::EventGuide(int activity) {
    const auto found = EventGuides().find(activity);
    if (found == EventGuides().end() || !found->second.flag) return;
    const EventGuideRow& row = found->second;
    // The member pointer picks the flag inside the player's record, and FlagGuide takes it by
    // reference, so clearing it there is what makes the guide one-time.
    FlagGuide(Flags().*row.flag, row.step, row.maskSeconds);
}

// The input mask comes down from a call the panel manager owns: a board closed during the
// wait would drop its own calls and leave the screen blocked.
void BoardGuide::MaskFor(float seconds) const {
    CanvasMgr* mgr = Mgr();
    if (!mgr) return;
    mgr->ShowTopMask();
    const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
    ExtendTools::SetTimeOut(mgr, [held] {
        if (CanvasMgr* m = held.get()) m->HideTopMask();
    }, seconds);
}

bool BoardGuide::StripStepReady(const StripStep& s) const {
    // A step needs the node it scrolls to and, if it names one, the node under its hole. Callers
    // ask this before they spend a flag or put up a mask.
    return Mgr() && StripField(s.scrollTo) && (!s.holeOn || StripField(s.holeOn));
}

// A dialog over the board hides the strip: the step waits until the player has closed it, so
// it never dims an unrelated panel.
bool BoardGuide::DialogOver() const {
    const CanvasMgr* mgr = Mgr();
    if (!mgr) return false;
    for (const std::string& name : mgr->GetShowPanelList()) {
        const BasePanel* panel = mgr->GetPanel(name);
        const engine::Node* n = panel ? panel->node() : nullptr;
        // Only a visible panel standing directly under the kPanelParentName node counts as a
        // dialog; panels under other parents do not hold the step back.
        if (n && n->activeInHierarchy() && n->parent() && n->parent()->name() == CanvasMgr::kPanelParentName) return true;
    }
    return false;
}

void BoardGuide::RunStripStep(const StripStep& s) {
    const engine::Handle<BoardGuide> self = handle<BoardGuide>();
    // The step is copied because callers pass temporaries. Its names are copied only as pointers,
    // so they must be literals or strings that live as long.
    auto scroll = [self, s] {
        if (BoardGuide* g = self.get()) g->ScrollToStep(s);
    };
    if (s.scrollDelay > 0) ExtendTools::SetTimeOut(board_, scroll, s.scrollDelay);
    else scroll();
}

void BoardGuide::ScrollToStep(const StripStep& s) {
    const engine::Handle<BoardGuide> self = handle<BoardGuide>();
    if (!BoardShows()) return;
    // While a dialog is open this calls itself again every kStepDelay seconds, and it ends when
    // the board is closed.
    if (DialogOver()) {
        ExtendTools::SetTimeOut(board_, [self, s] {
            if (BoardGuide* g = self.get()) g->ScrollToStep(s);
        }, kStepDelay);
        return;
    }
    engine::Node* target = StripField(s.scrollTo);
    if (!target) return;
    // Aims kStripOffset left of the target: a node at x 1000 asks the strip for 776.
    if (strip.moveView) strip.moveView(target->localPosition().x - kStripOffset);
    // The hole is worked out from where the node stands, so it must be read after the strip has
    // had time to scroll.
    ExtendTools::SetTimeOut(board_, [self, s] {
        if (BoardGuide* g = self.get()) g->ShowStripStep(s);
    }, kStepDelay);
}

void BoardGuide::ShowStripStep(const StripStep& s) {
    if (!BoardShows()) return;
    if (DialogOver()) {
        ScrollToStep(s);  // waits, then scrolls again: the strip may have moved meanwhile
        return;
    }
    GuideItemConfigs* row = Row(s.step);
    if (!row) return;
    engine::Node* hole = s.holeOn ? StripField(s.holeOn) : nullptr;
    if (s.holeOn && !hole) return;
    // With a hole node, the hole is centred on it plus the offset: a node at local (120, 300) with
    // offset (0, -80) gives (120, 220). Without one, the row keeps its own hole and the
    // scrolled-to node is lifted.
    if (hole) row->Position = Flat(Local(hole->position()) + s.offset);
    else if (engine::Node* lifted = StripField(s.scrollTo)) row->UpTransfrom = lifted->handle();
    ShowStep(s.step);
}

void BoardGuide::FlagGuide(bool& flag, const StripStep& s, float maskSeconds) {
    if (!flag || !StripStepReady(s)) return;
    // Cleared before the waits begin, so opening the board again in the meantime does not start
    // the same guide twice.
    flag = false;
    if (maskSeconds > 0) MaskFor(maskSeconds);
    RunStripStep(s);
}

// The season-pass card's own guide step, once the card is on the strip.
const std::function<void()>* BoardGuide::SeasonPassGuide() const {
    // The pointer leads into the widget's own hooks, so it is looked up for each use and not kept
    // across a wait.
    const BoardEventWidget* card = board_ ? board_->eventHooks.FindWidget(Id(Activity::FeierPass)) : nullptr;
    return card && card->guideInit ? &card->guideInit : nullptr;
}

void BoardGuide::FeierPassItemGuideInit() {
    constexpr float kWait = 0.9f;
    UserOperateData& flags = Flags();
    if (!flags.feierpass || !SeasonPassGuide() || !Mgr()) return;
    flags.feierpass = false;
    MaskFor(kWait);
    const engine::Handle<BoardGuide> self = handle<BoardGuide>();
    ExtendTools::SetTimeOut(board_, [self] {
        BoardGuide* g = self.get();
        if (!g || !g->BoardShows()) return;
        // The card may have left the strip during the wait, so it is looked up once more.
        if (const std::function<void()>* guide = g->SeasonPassGuide()) (*guide)();
    }, kWait);
}

bool BoardGuide::EventRuns(bool halloween) {
    const Interface* hud = Interface::getInstance();
    // Without a HUD the stage counts as None, so the event is taken as not running and its flag
    // stays untouched.
    const ActivityStage stage = !hud ? ActivityStage::None : halloween ? hud->HalloweenStage : hud->ThanksGivingStage;
    return stage == ActivityStage::Ing;
}

void BoardGuide::HalloweenItemGuideInit() {
    // Scrolls to the order cards' container and puts the hole on the first card; with no card
    // there, FlagGuide leaves the flag set.
    if (EventRuns(true)) FlagGuide(Flags().halloween, {"Content", kScrollDelay, 47, kFirstCard, {}});
}

void BoardGuide::ThanksGivingItemGuideInit() {
    if (EventRuns(false)) FlagGuide(Flags().thanksgiving, {"Content", kScrollDelay, 59, kFirstCard, {}});
}

void BoardGuide::AnnaGuideInit() { FlagGuide(Flags().anna, {"Anna", kScrollDelay, 53, "Anna", {0, -80, 0}}); }

void BoardGuide::PeakGuideInit() { FlagGuide(Flags().peak, {"Content", kScrollDelay, 89, kFirstCard, {}}); }

void BoardGuide::RacingGuideInit() { FlagGuide(Flags().racing, {"Racing", kScrollDelay, 115, "Racing", {0, -50, 0}}); }

// The second steps replace the overlay's step 47, 59 or 89. Without their widget the overlay
// closes: leaving the step up would bring the player back here with every press.
void BoardGuide::SecondStep(const StripStep& s) {
    CanvasMgr* mgr = Mgr();
    if (!mgr) return;
    if (!StripStepReady(s)) {
        engine::Log::Info("BoardGuide: the strip has no ", s.scrollTo, " for step ", s.step, "; the overlay closes");
        mgr->CloseGuidePanel();
        return;
    }
    // The step scrolls at once and shows kStepDelay later; the mask covers that gap, so no tap
    // gets in between.
    MaskFor(kStepDelay);
    RunStripStep(s);
}

void BoardGuide::HalloweenGuideInit() { SecondStep({"Halloween", 0, 48, "Halloween", {0, -100, 0}}); }

void BoardGuide::ThanksGivingGuideInit() { SecondStep({"ThanksGiving", 0, 60, "ThanksGiving", {0, -100, 0}}); }

// Names no hole node, so the button itself is lifted.
void BoardGuide::PeakItemGuideInit() { SecondStep({"PeakBtn", 0, 90, nullptr, {}}); }

void BoardGuide::HalloweenLimitedPanel() { LimitedOrderScroll(); }

void BoardGuide::ThanksGivingLimitedPanel() { LimitedOrderScroll(); }

void BoardGuide::LimitedOrderScroll() {
    if (!board_) return;
    const engine::Handle<BoardGuide> self = handle<BoardGuide>();
    // The strip's hooks are tested when the timer fires, not now, so a strip wired during the wait
    // still gets its scroll.
    ExtendTools::SetTimeOut(board_, [self] {
        BoardGuide* g = self.get();
        engine::Node* content = g && g->BoardShows() ? g->StripField("Content") : nullptr;
        engine::Node* root = g && g->strip.root ? g->strip.root() : nullptr;
        if (!content || !root || !g->strip.orderId || !g->strip.moveView) return;
        for (const auto& card : content->children()) {
            const int id = g->strip.orderId(*card);
            if (id < kLimitedFirstId || id > kLimitedLastId) continue;
            // moveView takes an x in the strip root's space, while a card is placed inside
            // "Content", so its world position is converted. The first matching card ends the
            // search.
            g->strip.moveView(root->InverseTransformPoint(card->position()).x);
            return;
        }
    }, kLimitedDelay);
}

}  // namespace game
