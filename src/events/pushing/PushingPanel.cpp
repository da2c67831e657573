/*
 * Runs the card duel on screen as a chain of tweens in which each completion starts the next step:
 * deal, turntable, falling piece, then turns until one side is complete. `game_` holds the rules'
 * state, `cards_` maps cells to cards for each side, and `piece_` is the loose card to push in
 * next. A tap and the robot's hand both enter at `EventPushItem`, and the card pushed out becomes
 * the next piece. The callbacks that advance the duel carry a panel handle and the value of
 * `serial_`, so steps left over from an earlier duel stop by themselves.
 */
#include "events/pushing/PushingPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "core/data/PushingData.h"
#include "core/data/SettingData.h"
#include "core/data/UserOperateData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/pushing/PushItem.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr int kPoolSize = 35;
constexpr int kHeads = 25;
constexpr size_t kNameShown = 6;
constexpr float kDealSpeed = 1500;
constexpr float kDealLeast = 0.06f;
constexpr float kDealGap = 0.03f;
// The turntable makes 5 full turns when the player begins and 4.5 when the robot does, so the two
// results stop half a turn apart.
constexpr float kTurnPlayer = 1800;
constexpr float kTurnRobot = 1620;
constexpr float kTurnTime = 2.5f;
constexpr float kSlideDelay = 0.4f;
constexpr float kSlideTime = 0.2f;
constexpr float kDropDelay = 0.4f;
constexpr float kDropTime = 0.6f;
constexpr float kFlySpeed = 500;
constexpr float kFlyMost = 0.1f;
constexpr float kShiftTime = 0.2f;
constexpr float kTurnOver = 0.1f;
constexpr float kReturnTime = 0.5f;
constexpr float kBounce = 20;
constexpr float kBounceTime = 0.15f;
constexpr float kBounceGap = 0.1f;
constexpr float kShakeStep = 0.04f;
// Each angle takes 0.04 s; the row ends on 0, so the card stands straight again after 0.32 s.
constexpr float kShake[] = {3, 0, -3, 0, 3, 0, -3, 0};
constexpr engine::Vec2 kGuideHole{220, 360};
constexpr engine::Vec2 kGuideAt{-45, -180};
constexpr int kGuideFirst = 170;
constexpr int kGuidePush = 171;
constexpr int kGuideRobot = 172;

// Cards are named by grid and cell, so a tap by path finds the cell whatever card is in it.
std::string CellName(bool isOne, int index) { return (isOne ? "One" : "Two") + std::to_string(index); }

}  // namespace

const PartTable<PushingPanel>& PushingPanel::Parts() {
    using P = PushingPanel;
    using engine::Image;
    using engine::Text;
    // Built at the first call and shared by later ones. It ties node paths to members, so a node
    // renamed in the panel has to be renamed here too.
    static const PartTable<P> table(
        kPanel,
        {ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/One/OneDescText", &P::OneDescText, PartKind::Text),
         ComponentPart<Text>("bg/One/OneNameText", &P::OneNameText, PartKind::Text),
         ComponentPart<Image>("bg/One/OneHead", &P::OneHead, PartKind::Image),
         ComponentPart<Text>("bg/Two/TwoDescText", &P::TwoDescText, PartKind::Text),
         ComponentPart<Text>("bg/Two/TwoNameText", &P::TwoNameText, PartKind::Text),
         ComponentPart<Image>("bg/Two/TwoHead", &P::TwoHead, PartKind::Image), NodePart("bg/OneContent", &P::OneContent),
         NodePart("bg/TwoContent", &P::TwoContent), NodePart("bg/Turntable", &P::Turntable),
         NodePart("bg/Turntable/TurntableIcon", &P::TurntableIcon), NodePart("bg/Arrow", &P::Arrow),
         NodePart("bg/GapParent", &P::GapParent), NodePart("bg/PushParent", &P::PushParent),
         ComponentPart<Image>("bg/Hand", &P::Hand, PartKind::Image), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

PoolMgr* PushingPanel::Pool() const { return EventPool::Of(*node()); }

void PushingPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (PoolMgr* pool = Pool()) pool->CreatePool(ConfigMgr::PushItem, kPoolSize);
}

// The player's cells run right and down from (-90, -190), so row 0 lies nearest the middle; the
// robot's are laid out back from its last cell at (90, 170), so its last row does. On a 3 by 3
// grid cell 4 is at x = -5 for the player and x = 5 for the robot, each one step out from the row
// nearest the middle. The lower bound of 1 avoids a division by zero when no grid is dealt.
Vec3 PushingPanel::GetPosition(int index, bool isOne) const {
    const int column = index % std::max(1, game_.CountX);
    const int row = index / std::max(1, game_.CountX);
    if (isOne) return {-90.0f + 85.0f * static_cast<float>(column), -190.0f - kStep * static_cast<float>(row), 0};
    return {90.0f - 85.0f * static_cast<float>(game_.CountX - 1 - column), 170.0f + kStep * static_cast<float>(game_.CountY - 1 - row), 0};
}

PushItem* PushingPanel::Card(int sort, int index) const {
    const auto& cards = cards_[sort == PushingRules::kRobot ? 1 : 0];
    const auto found = cards.find(index);
    return found == cards.end() ? nullptr : found->second;
}

void PushingPanel::MaskOn(bool on) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (on) mgr->ShowTopMask();
    else mgr->HideTopMask();
}

void PushingPanel::Init(const std::any&) {
    // Callbacks of a duel still in motion hold the old number and do nothing after this.
    ++serial_;
    playerTurn_ = false;
    const int level = RecordOf(Player().PushingData).Level;
    NodeLookup::Write(DescText, StoreUi::Text(*this, 507) + " " + std::to_string(level + 1));
    NodeLookup::Show(Hand ? Hand->node() : nullptr, false);
    NodeLookup::Show(Arrow, false);
    NodeLookup::Show(Turntable, false);
    game_ = PushingRules::Deal(level);
    // Set after `Deal`, whose result replaces the whole of `game_`.
    game_.IsBegin = PushingRules::PlayerBegins(level);
    ShowAni();
    OneInit();
    TwoInit();
    // Needs `game_` ready for the deal. It also clears the last duel's cards, the piece among
    // them, so the new piece can only be made after it.
    NodeInit();
    CreatePushItem();
}

void PushingPanel::OneInit() {
    NodeLookup::Write(OneDescText, StoreUi::Text(*this, 506));
    NodeLookup::Write(OneNameText, StoreUi::Text(*this, 505));
    const int head = Player().SettingData ? Player().SettingData->HeadIndex : 0;
    // The heads keep their slot's size: the portraits are drawn larger.
    if (OneHead) OneHead->SetSprite("icon/head_icon_" + std::to_string(head));
}

void PushingPanel::TwoInit() {
    NodeLookup::Write(TwoDescText, StoreUi::Text(*this, 504));
    const std::string name = UtilTools::GetRandomName();
    // A name of eight letters shows its first six and three dots; a name of six shows whole.
    NodeLookup::Write(TwoNameText, name.size() > kNameShown ? name.substr(0, kNameShown) + "..." : name);
    if (TwoHead) TwoHead->SetSprite("icon/head_icon_" + std::to_string(engine::Random::Range(0, kHeads)));
}

void PushingPanel::NodeInit() {
    MaskOn(true);
    ClosePanel();
    // `ClosePanel` has just lowered the mask, and it has to stay up from the deal until
    // `PieceAnimationFinish` gives the player the turn.
    MaskOn(true);
    PoolMgr* pool = Pool();
    if (!pool || !OneContent || !TwoContent) return;
    const int cells = game_.CountX * game_.CountY;
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    const int serial = serial_;
    for (int i = 0; i < cells; ++i) {
        for (const int sort : {PushingRules::kPlayer, PushingRules::kRobot}) {
            const bool isOne = sort == PushingRules::kPlayer;
            Node* made = pool->GetPool(ConfigMgr::PushItem);
            auto* card = made ? made->GetComponent<PushItem>() : nullptr;
            if (!card) return;
            made->SetActive(true);
            made->SetParent(isOne ? OneContent : TwoContent, false);
            made->SetLocalScale({1, 1, 1});
            made->SetLocalEulerAngles({0, 0, 0});
            const Vec3 from = GetPosition(0, isOne);
            const Vec3 to = GetPosition(i, isOne);
            made->SetLocalPosition(from);
            made->SetName(CellName(isOne, i));
            card->SetType(game_.Grid(sort)[static_cast<size_t>(i)].Type, sort);
            card->SetMask(true);
            // Depends on the card's side, so it has to follow `SetType`.
            card->SetRaycastTarget(i, game_.CountX, game_.CountY);
            cards_[isOne ? 0 : 1][i] = card;
            // Cards start 0.03 s apart and fly at 1500 units a second, but for no less than 0.06
            // s, which applies to ways shorter than 90 units.
            auto move = Tweens::LocalMove(made, to, std::max((to - from).Length() / kDealSpeed, kDealLeast))
                            .SetDelay(kDealGap * static_cast<float>(i));
            if (isOne) move.SetEase(engine::Ease::Linear);
            // The last cell has the longest delay and the longest way, so its card ends the deal.
            // Only the robot's card carries the callback; with one on each side the turntable
            // would start twice.
            if (!isOne && i == cells - 1) move.OnComplete([held, serial] {
                if (PushingPanel* p = held.get(); p && p->serial_ == serial) p->TurntableInit();
            });
        }
    }
}

void PushingPanel::CreatePushItem() {
    PoolMgr* pool = Pool();
    Node* made = pool && PushParent ? pool->GetPool(ConfigMgr::PushItem) : nullptr;
    piece_ = made ? made->GetComponent<PushItem>() : nullptr;
    if (!piece_) return;
    made->SetParent(PushParent, false);
    made->SetName("Piece");
    made->SetLocalPosition(kHeld);
    made->SetLocalScale({1, 1, 1});
    made->SetLocalEulerAngles({0, 0, 0});
    made->SetActive(false);
    // Type -1 and side 0 belong to neither grid, and index -1 takes no tap. The card stays
    // inactive until `PieceAnimation` drops it in.
    piece_->SetType(-1, 0);
    piece_->SetMask(false);
    piece_->SetRaycastTarget(-1, game_.CountX, game_.CountY);
}

void PushingPanel::TurntableInit() {
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    const int serial = serial_;
    // Without a turntable the duel goes straight on to the falling piece, since the spin's end is
    // what would otherwise start it.
    if (!Turntable || !TurntableIcon) return PieceAnimation();
    Turntable->SetActive(true);
    Turntable->SetLocalPosition(kHeld);
    TurntableIcon->SetLocalEulerAngles({0, 0, 0});
    const float turn = game_.IsBegin ? kTurnPlayer : kTurnRobot;
    Tweens::LocalRotate(TurntableIcon, {0, 0, turn}, kTurnTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([held, serial] {
            PushingPanel* p = held.get();
            if (!p || p->serial_ != serial || !p->Turntable) return;
            const CanvasMgr* mgr = p->canvasMgr();
            const float w = mgr ? mgr->GetCanvasSize().x : 1080.0f;
            // A canvas 1080 wide gives x = -1080 / 2 - 100 = -640.
            Tweens::LocalMoveX(p->Turntable, -w / 2 - 100, kSlideTime)
                .SetDelay(kSlideDelay)
                .SetEase(engine::Ease::Linear)
                .OnComplete([held, serial] {
                    if (PushingPanel* q = held.get(); q && q->serial_ == serial) q->PieceAnimation();
                });
        });
}

void PushingPanel::PieceAnimation() {
    if (!piece_) return;
    Node* card = piece_->node();
    const CanvasMgr* mgr = canvasMgr();
    const float h = mgr ? mgr->GetCanvasSize().y : 1920.0f;
    card->SetActive(true);
    card->SetLocalPosition({0, h + 100, 0});
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    const int serial = serial_;
    Tweens::LocalMoveY(card, kHeld.y, kDropTime).SetDelay(kDropDelay).SetEase(engine::Ease::OutCubic).OnComplete([held, serial] {
        if (PushingPanel* p = held.get(); p && p->serial_ == serial) p->PieceAnimationFinish();
    });
}

// Each turn starts here, the first after the piece has fallen and later ones from
// `DetermineOperation`. `game_.IsBegin` tells whose turn it is. For the player this lowers the
// mask and sets `playerTurn_`, without which taps are ignored. The robot moves at once, unless
// `push2` is set: then guide step 172 comes first and its tap calls `RobotBeginMove`.
void PushingPanel::PieceAnimationFinish() {
    if (game_.IsBegin) {
        if (piece_) Tweens::Kill(piece_->node());
        if (RecordOf(Player().PushingData).IsGuide) GuideInit();
        MaskOn(false);
        playerTurn_ = true;
        return;
    }
    if (RecordOf(Player().OperateData).push2) ThreeGuideInit();
    else RobotBeginMove();
}

void PushingPanel::RobotBeginMove() {
    // The tutorial's operation also calls this, so it checks for itself that the turn is the
    // robot's and that its list is not empty.
    if (game_.IsBegin || game_.List[1].empty()) return;
    ShowHand(PushingRules::EntryCell(game_, PushingRules::kRobot, PushingRules::RobotChoice(game_)));
}

// Plays the robot's tap. The hand slides in for 0.4 s, then presses and lets go, each taking 0.1 s
// after a wait of 0.1 s, so the push comes after 0.8 s. The hand fades and withdraws while the
// push is already running. Without a hand picture the push comes at once, so the robot's turn
// still goes on.
void PushingPanel::ShowHand(int index) {
    if (!Hand) return EventPushItem(index, PushingRules::kRobot, false);
    Node* hand = Hand->node();
    const Vec3 end = GetPosition(index, false) + Vec3{50, -100, 0};
    const Vec3 start = end + Vec3{-300, engine::Random::Range(50.0f, 100.0f), 0};
    // The moves run on the node and the fade on the image, so both targets are cleared before the
    // hand is placed again.
    Tweens::Kill(hand);
    Tweens::Kill(Hand);
    hand->SetActive(true);
    hand->SetLocalPosition(start);
    hand->SetLocalScale({1, 1, 1});
    Hand->SetColor({1, 1, 1, 0});
    Tweens::Fade(Hand, 1.0f, 0.2f).SetEase(engine::Ease::Linear);
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    const int serial = serial_;
    const auto alive = [held, serial]() -> PushingPanel* {
        PushingPanel* p = held.get();
        return p && p->serial_ == serial && p->Hand ? p : nullptr;
    };
    Tweens::LocalMove(hand, end, 0.4f).SetEase(engine::Ease::Linear).OnComplete([alive, index, start] {
        PushingPanel* p = alive();
        if (!p) return;
        Tweens::Scale(p->Hand->node(), 0.9f, 0.1f).SetDelay(0.1f).OnComplete([alive, index, start] {
            PushingPanel* q = alive();
            if (!q) return;
            Tweens::Scale(q->Hand->node(), 1.0f, 0.1f).SetDelay(0.1f).OnComplete([alive, index, start] {
                PushingPanel* r = alive();
                if (!r) return;
                r->EventPushItem(index, PushingRules::kRobot, false);
                Tweens::Fade(r->Hand, 0.0f, 0.2f).SetDelay(0.1f).SetEase(engine::Ease::Linear);
                Tweens::LocalMove(r->Hand->node(), start, 0.4f).SetDelay(0.1f).SetEase(engine::Ease::Linear).OnComplete([alive] {
                    if (PushingPanel* s = alive()) s->Hand->node()->SetActive(false);
                });
            });
        });
    });
}

void PushingPanel::PieceShakeAnimation(int count) {
    // Each step calls the next with `count + 1`; running past the table, or having no piece, ends
    // the shake.
    if (!piece_ || count >= static_cast<int>(std::size(kShake))) return;
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    Tweens::LocalRotateZ(piece_->node(), kShake[count], kShakeStep).SetEase(engine::Ease::Linear).OnComplete([held, count] {
        if (PushingPanel* p = held.get()) p->PieceShakeAnimation(count + 1);
    });
}

// Pushes the piece into the column that `index` lies in. The piece first flies to the gap beside
// the entry cell, then it and the column shift by one step together, and at the end `cards_`, the
// nodes and the rules' state are brought in line. `cells` lists the column from the entry cell to
// the exit. Until that last stage `piece_` is still the entering card.
void PushingPanel::EventPushItem(int index, int sort, bool isSelf) {
    if (game_.CountX < 1 || index < 0 || !piece_) return;
    if (isSelf && !playerTurn_) return;
    const int column = index % game_.CountX;
    // Only taps are checked; the robot's column comes from the rules. A refused tap shakes the
    // piece and leaves the turn open for another.
    if (isSelf && (sort != PushingRules::kPlayer || !PushingRules::IsLegal(game_, column))) return PieceShakeAnimation(0);
    // Closed before the first tween starts, so a second tap cannot push again while the cards
    // move.
    playerTurn_ = false;
    MaskOn(true);
    NodeLookup::Show(Arrow, false);
    const bool isOne = sort == PushingRules::kPlayer;
    const std::vector<int> cells = PushingRules::Column(game_, sort, column);
    const float step = isOne ? -kStep : kStep;
    Node* card = piece_->node();
    Tweens::Kill(card);
    card->SetParent(GapParent ? GapParent : node(), false);
    card->SetLocalPosition(kHeld);
    card->SetLocalScale({1, 1, 1});
    card->SetLocalEulerAngles({0, 0, 0});
    // One step short of the entry cell, so the same shift that moves the column brings the piece
    // exactly onto that cell.
    const Vec3 gap = GetPosition(cells.front(), isOne) - Vec3{0, step, 0};
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    const int serial = serial_;
    // Takes 0.1 s at most; the speed of 500 only matters for ways under 50 units.
    Tweens::LocalMove(card, gap, std::min(kFlyMost, (gap - kHeld).Length() / kFlySpeed)).OnComplete([held, serial, sort, column, cells, step] {
        PushingPanel* p = held.get();
        if (!p || p->serial_ != serial) return;
        auto& grid = p->cards_[sort == PushingRules::kPlayer ? 0 : 1];
        for (size_t i = 0; i < cells.size(); ++i) {
            PushItem* moving = grid.contains(cells[i]) ? grid[cells[i]] : nullptr;
            if (!moving) continue;
            // Each card takes the number of the next cell along, and the one leaving takes -1. In
            // a column of cells 0, 3, 6 the cards become 3, 6 and -1.
            moving->SetRaycastTarget(i + 1 < cells.size() ? cells[i + 1] : -1, p->game_.CountX, p->game_.CountY);
            Tweens::LocalMoveY(moving->node(), moving->node()->localPosition().y + step, kShiftTime).SetEase(engine::Ease::Linear);
        }
        // The side comes first, because `SetRaycastTarget` decides by it.
        p->piece_->SetSort(sort);
        p->piece_->SetRaycastTarget(cells.front(), p->game_.CountX, p->game_.CountY);
        Node* entering = p->piece_->node();
        Tweens::LocalMoveY(entering, entering->localPosition().y + step, kShiftTime).SetEase(engine::Ease::Linear).OnComplete([held, serial, sort, column, cells] {
            PushingPanel* q = held.get();
            if (!q || q->serial_ != serial) return;
            const bool one = sort == PushingRules::kPlayer;
            auto& cards = q->cards_[one ? 0 : 1];
            PushItem* out = cards.contains(cells.back()) ? cards[cells.back()] : nullptr;
            // Goes from the exit back, so that no entry is overwritten before it is copied; `out`
            // was read first for the same reason. Cells 0, 3, 6 holding A, B, C end with the
            // piece, A and B, and C is out.
            for (size_t i = cells.size() - 1; i > 0; --i) cards[cells[i]] = cards[cells[i - 1]];
            cards[cells.front()] = q->piece_;
            for (const int cell : cells)
                if (PushItem* placed = cards[cell]) {
                    // The shift tweens of the column may not have finished yet, so they are
                    // stopped before each card is set on its exact place.
                    Tweens::Kill(placed->node());
                    placed->node()->SetParent(one ? q->OneContent : q->TwoContent, false);
                    placed->node()->SetLocalPosition(q->GetPosition(cell, one));
                    placed->node()->SetName(CellName(one, cell));
                    placed->node()->SetSiblingIndex(cell);
                    placed->node()->SetLocalScale({1, 1, 1});
                    placed->node()->SetLocalEulerAngles({0, 0, 0});
                }
            // Brings the rules' grid in line with the cards before `AfterReturn` asks it whether
            // the column is complete.
            PushingRules::Push(q->game_, sort, column);
            q->piece_ = out;
            if (!out) return;
            out->node()->SetParent(q->PushParent ? q->PushParent : q->node(), false);
            out->node()->SetLocalPosition(q->GetPosition(cells.back(), one));
            out->node()->SetName("Piece");
            q->PieceReturnAnimation(sort, column);
        });
    });
}

// Brings the pushed-out card back to the holding place and then goes on to `AfterReturn`. A
// face-down card is first narrowed to no width, loses its cover while nothing of it can be seen,
// and is widened again. A face-up card goes home directly.
void PushingPanel::PieceReturnAnimation(int sort, int column) {
    Node* card = piece_->node();
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    const int serial = serial_;
    const auto home = [held, serial, sort, column] {
        PushingPanel* p = held.get();
        if (!p || p->serial_ != serial || !p->piece_) return;
        Tweens::LocalMove(p->piece_->node(), kHeld, kReturnTime).SetEase(engine::Ease::OutSine).OnComplete([held, serial, sort, column] {
            PushingPanel* q = held.get();
            if (!q || q->serial_ != serial || !q->piece_) return;
            q->piece_->node()->SetLocalScale({1, 1, 1});
            q->piece_->node()->SetLocalPosition(kHeld);
            q->AfterReturn(sort, column);
        });
    };
    if (!piece_->GetMaskStatus()) return home();
    Tweens::Scale(card, Vec3{0, 1, 1}, kTurnOver).SetEase(engine::Ease::Linear).OnComplete([held, serial, home] {
        PushingPanel* p = held.get();
        if (!p || p->serial_ != serial || !p->piece_) return;
        p->piece_->SetMask(false);
        Tweens::Scale(p->piece_->node(), 1.0f, kTurnOver).SetEase(engine::Ease::Linear).OnComplete(home);
    });
}

// Passes the turn on at once if the column is not complete. Otherwise the column is marked and
// bounced first, and if that completes the side, its columns all bounce in a wave and the duel
// ends.
void PushingPanel::AfterReturn(int sort, int column) {
    if (!PushingRules::ColumnComplete(game_, sort, column)) return DetermineOperation(sort);
    game_.Complete[sort == PushingRules::kPlayer ? 0 : 1][static_cast<size_t>(column)] = true;
    const engine::Handle<PushingPanel> held = handle<PushingPanel>();
    const int serial = serial_;
    ColumnAnimation(PushingRules::Column(game_, sort, column), 0, sort, [held, serial, sort] {
        PushingPanel* p = held.get();
        if (!p || p->serial_ != serial) return;
        if (!PushingRules::SideComplete(p->game_, sort)) return p->DetermineOperation(sort);
        for (int j = 0; j < p->game_.CountX; ++j) {
            const bool last = j == p->game_.CountX - 1;
            // With 3 columns the bounces start at 0, 0.3 and 0.6 s. Only the last column's end
            // calls `Finish`, so the duel is closed and a win paid once.
            p->ColumnAnimation(PushingRules::Column(p->game_, sort, j), static_cast<float>(p->game_.CountX) * kBounceGap * static_cast<float>(j), sort,
                               [held, serial, sort, last] {
                                   PushingPanel* q = held.get();
                                   if (last && q && q->serial_ == serial) q->Finish(sort);
                               });
        }
    });
}

// Bounces the listed cells 20 units away from the middle and back, starting `time` seconds from
// now with 0.1 s between cards. `call` hangs on the last card's landing, so it runs once for the
// whole list. An empty list runs it at once, so that the chain goes on.
void PushingPanel::ColumnAnimation(std::vector<int> list, float time, int sort, std::function<void()> call) {
    const bool one = sort == PushingRules::kPlayer;
    const float lift = one ? -kBounce : kBounce;
    for (size_t i = 0; i < list.size(); ++i) {
        PushItem* card = Card(sort, list[i]);
        if (!card) continue;
        // Cards come here only from complete columns, which are to take no more taps.
        card->CompleteSetRaycastTarget();
        Node* n = card->node();
        const Vec3 rest = GetPosition(list[i], one);
        // The handle lets the bounce end quietly if the node is gone by the time a tween
        // completes.
        const engine::NodeHandle kept = n->handle();
        const bool last = i + 1 == list.size();
        Tweens::LocalMoveY(n, rest.y + lift, kBounceTime)
            .SetDelay(time + kBounceGap * static_cast<float>(i))
            .SetEase(engine::Ease::Linear)
            .OnComplete([kept, rest, last, call] {
                Node* up = kept.get();
                if (!up) return;
                Tweens::LocalMoveY(up, rest.y, kBounceTime).SetEase(engine::Ease::Linear).OnComplete([kept, rest, last, call] {
                    if (Node* down = kept.get()) down->SetLocalPosition(rest);
                    if (last && call) call();
                });
            });
    }
    if (list.empty() && call) call();
}

void PushingPanel::DetermineOperation(int sort) {
    if (RecordOf(Player().OperateData).push1) TwoGuideInit();
    // From here on `IsBegin` means that the player moves next, no longer who began the duel.
    game_.IsBegin = PushingRules::NextTurn(game_, sort) == PushingRules::kPlayer;
    PieceAnimationFinish();
}

// The win is recorded and its energy paid in one saved step; the ladder only shows it.
void PushingPanel::Finish(int sort) {
    const bool won = sort == PushingRules::kPlayer;
    // When the robot wins, all of this is skipped, so the record and the save stay as they were.
    if (won) {
        const CommodityItem reward = PushingRules::Win(RecordOf(Player().PushingData));
        UtilTools::getInstance().GetRewardNoAnimation(reward);
        PlayerDataManager::Save();
        if (Interface* hud = Interface::getInstance()) hud->UpdatePushStatus();
    }
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowPushingPointPanel(won);
    // Closes the same way as the button, so the cards return to the pool and `serial_` moves on.
    OnClickedCloseBtn();
}

void PushingPanel::GuideInit() {
    NodeLookup::Show(Arrow, true);
    // Cleared before the check below, so the guide counts as shown even when the guide list has no
    // row 170. From then on the event button opens the point panel first.
    RecordOf(Player().PushingData).IsGuide = false;
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || mgr->GuideData.List.size() <= static_cast<size_t>(kGuideFirst)) return;
    // A reference, so the hole's size and position are written into the manager's own list.
    GuideItemConfigs& row = mgr->GuideData.List[kGuideFirst];
    row.Size = kGuideHole;
    row.Position = kGuideAt;
    mgr->ShowGuidePanel(kGuideFirst, row);
}

void PushingPanel::TwoGuideInit() {
    RecordOf(Player().OperateData).push1 = false;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGuidePanel(kGuidePush);
}

void PushingPanel::ThreeGuideInit() {
    RecordOf(Player().OperateData).push2 = false;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGuidePanel(kGuideRobot);
}

// Clears the table, both when the panel closes and before a new deal. Tweens are stopped before a
// card goes back, because the pool may hand the same node out again while it is still moving.
// Cards are found only through `cards_` and `piece_`, so a card dropped from both would not return
// to the pool. Both are emptied here, so a second call finds no cards to return.
void PushingPanel::ClosePanel() {
    PoolMgr* pool = Pool();
    const auto back = [pool](PushItem* card) {
        if (!card) return;
        Tweens::Kill(card->node());
        if (pool) pool->PutPool(ConfigMgr::PushItem, card->node());
    };
    for (auto& cards : cards_) {
        for (auto& [index, card] : cards) back(card);
        cards.clear();
    }
    back(piece_);
    piece_ = nullptr;
    if (Hand) {
        Tweens::Kill(Hand->node());
        Tweens::Kill(Hand);
        Hand->node()->SetActive(false);
    }
    if (TurntableIcon) Tweens::Kill(TurntableIcon);
    if (Turntable) Tweens::Kill(Turntable);
    MaskOn(false);
}

void PushingPanel::OnClickedCloseBtn() {
    // Comes first, so that no pending step of the duel can go on with the cards being returned.
    ++serial_;
    playerTurn_ = false;
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
