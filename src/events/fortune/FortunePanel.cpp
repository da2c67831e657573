/*
 * Builds the shooter's panel, redraws it from the saved record on opening, and clears it on
 * closing. AwakeInit binds the parts and makes the cells, which Init and the later deals reuse, so
 * it has to run first. Deal turns the record into board_ and dresses the cells, while
 * RefreshChoose puts the aiming cross on the marker. Guide steps are shown once each, guarded by
 * flags in the records. ClosePanel stops the tweens and returns or destroys the spawned nodes
 * before the panel is removed.
 */
#include "events/fortune/FortunePanel.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/FortuneData.h"
#include "core/data/UserOperateData.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/EventStripCard.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneItem.h"
#include "game/GameMgr.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

// The order is the shot's direction number, 0 up to 3 right. The arrow tables and RefreshChoose's
// `shown` use the same index, so they must change together.
constexpr const char* kSides[] = {"top", "left", "bottom", "right"};
// Local places of each side's arrow: it swings 7 units between rest and far, for example from y 3
// to y 10 for the top.
constexpr Vec3 kArrowRest[] = {{0, 3, 0}, {-3, 0, 0}, {0, -3, 0}, {-3, 0, 0}};
constexpr Vec3 kArrowFar[] = {{0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {-10, 0, 0}};
constexpr float kArrowBob = 0.5f;
constexpr const char* kRoleRest = "a1";

// Null when the cross, the side or the asked child is absent, so callers test the result.
Node* Side(Node* choose, int side, const char* child = nullptr) {
    if (!choose) return nullptr;
    Node* n = choose->Find(kSides[side]);
    return n && child ? n->Find(child) : n;
}

}  // namespace

const PartTable<FortunePanel>& FortunePanel::Parts() {
    using P = FortunePanel;
    using engine::Image;
    using engine::Text;
    // Built once and shared by all instances, since it holds member pointers and paths, not nodes.
    // The PathPart entries bind no member; their nodes are found by path later, as RewardInit does
    // with bg/item1.
    static const PartTable<P> table(
        FortuneEvent::kPanel,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/RewardDescText", &P::RewardDescText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/PickBtn/PickTimeText", &P::PickTimeText, PartKind::Text),
         ComponentPart<Text>("bg/CountBg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/ProgressBg/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Image>("bg/ProgressBg/Progress", &P::Progress, PartKind::Image),
         ComponentPart<Text>("bg/RewardProgressBg/RewardProgressText", &P::RewardProgressText, PartKind::Text),
         ComponentPart<Image>("bg/RewardProgressBg/RewardProgress", &P::RewardProgress, PartKind::Image),
         NodePart("bg/CountBg/Icon", &P::Icon), NodePart("bg/PopText", &P::PopText),
         NodePart("bg/Board/Choose", &P::ChooseTransform), NodePart("bg/Board/PieceParent", &P::PieceParent),
         NodePart("bg/Board/EffectParent", &P::EffectParent), NodePart("bg/Board/TripleParent", &P::TripleParent),
         NodePart("bg/Board/LineParent", &P::LineParent), NodePart("bg/Board/PopParent", &P::PopParent),
         NodePart("bg/Board/DiffuseParent", &P::DiffuseParent), NodePart("bg/BallParent", &P::BallParent),
         NodePart("IconParent", &P::IconParent), ComponentPart<engine::ClipPlayer>("bg/Role", &P::Role, PartKind::Node),
         PathPart<P>("bg/Board/Choose/arrow"), PathPart<P>("bg/item1", PartKind::Image), PathPart<P>("bg/text1", PartKind::Text),
         ButtonPart("bg/PickBtn", &P::OnClickedPickBtn), ButtonPart("bg/reward", &P::OnClickedRewardBtn),
         ButtonPart("bg/InfoBtn", &P::OnClickedInfoBtn), ButtonPart("bg/CountBg", &P::OnClickedInsufficientBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

const std::vector<BaileyActivityItemConfigs>& FortunePanel::Rows() const { return FortuneEvent::Configs().List; }

PoolMgr* FortunePanel::Pool() const { return EventPool::Of(*node()); }

// The relative form is a place inside PieceParent. The other adds PieceParent's own offset, giving
// a place in the board's space, where the cross lives beside it: a cell at (100, 0) under a parent
// at (0, 20) becomes (100, 20).
Vec3 FortunePanel::GetPosition(int index, bool isRelative, const Node* pieceParent) {
    const Vec3 at = FortuneRules::Position(index);
    return isRelative || !pieceParent ? at : at + pieceParent->localPosition();
}

void FortunePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The points of all rows together, kept for the finished checks in RewardProgressInit and
    // ProgressInit.
    TargetCount = FortuneRules::TotalCount(Rows());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow1) + "," + StoreUi::Text(*this, kDescRow2));
    NodeLookup::Write(RewardDescText, StoreUi::Text(*this, kRewardDescRow));
    if (BallParent)
        if (Node* ball = engine::Resources::Instantiate("prefab/ColorfulBall", BallParent)) ball->SetLocalPosition({0, 90, 0});
    // `side` is captured by value, so each listener keeps its own direction after the loop ends.
    for (int side = 0; side < 4; ++side)
        if (Node* n = Side(ChooseTransform, side)) ListenTo(*n, [this, side] { OnClickedItemBtn(side); });
    // Stops at the first cell that can't be made. Nodes then holds fewer than kCells entries,
    // which ProgressRefresh checks for, because the cell that reports the end of a deal may be
    // absent.
    for (int i = 0; PieceParent && i < FortuneRules::kCells; ++i) {
        Node* made = engine::Resources::Instantiate(FortuneItem::kPrefab, PieceParent);
        FortuneItem* cell = made ? made->GetComponent<FortuneItem>() : nullptr;
        if (!cell) {
            engine::Log::Error(FortuneEvent::kPanel, ": no ", FortuneItem::kPrefab, "; the board stays empty");
            break;
        }
        made->SetName("Item" + std::to_string(i));
        made->SetLocalPosition(GetPosition(i, true, PieceParent));
        made->SetLocalScale({1, 1, 1});
        // Must be set before the cell is dealt: its background and its scale-in delay are worked
        // out from Index.
        cell->Index = i;
        Nodes[i] = cell;
    }
}

// Runs on opening and rebuilds what is seen from the record, so nothing may depend on what an
// earlier opening left on screen.
void FortunePanel::Init(const std::any&) {
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    // The first guide points at the marker, so it waits until the opening animation has ended.
    ShowAni([held] {
        if (FortunePanel* p = held.get()) p->GuideInit();
    });
    StartCountDown();
    Tweens::Kill(node());
    if (Icon) {
        Tweens::Kill(Icon);
        // A pulse cut off by closing could have left the icon at some size between 0.8 and 0.88.
        Icon->SetLocalScale({kIconScale, kIconScale, 1});
    }
    PlayRole(kRoleRest);
    // A shot cut off by closing is dropped here; otherwise IsShooting would still answer true.
    shot_.reset();
    // Comes before Deal, which reads the same record. The save is made only when Fill answers
    // true.
    if (FortuneRules::Fill(FortuneEvent::Data())) PlayerDataManager::Save();
    Deal(false);
    RefreshChoose();
    NodeLookup::Write(CountText, FortuneEvent::Data().Count);
    RewardProgressInit();
    ProgressInit();
}

// Both labels show the time of the same activity, and are rewritten only in frames where the game
// director raises its flag.
void FortunePanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (!director || !director->IsUpdateWholeTime) return;
    EventStripCard::WriteTime(TimeText, Id(FortuneRules::kActivity));
    EventStripCard::WriteTime(PickTimeText, Id(FortuneRules::kActivity));
}

void FortunePanel::Deal(bool animated) {
    board_ = FortuneRules::Deal(FortuneEvent::Data());
    const int marker = FortuneRules::MarkerCell(FortuneEvent::Data());
    // Walks the cells that exist, not the board's indices, so a partly built board can still be
    // dealt.
    for (const auto& [index, cell] : Nodes) {
        // The aiming cross stands on the marker's cell, so that cell is emptied and hidden. It
        // gets no scale-in either, which is why ScaleAnimation has a special case for its last
        // cell.
        if (index == marker) {
            cell->Type = FortuneRules::Empty;
            cell->node()->SetActive(false);
        } else if (animated) {
            cell->ScaleAnimation(board_[static_cast<size_t>(index)]);
        } else {
            cell->Init(board_[static_cast<size_t>(index)]);
        }
    }
}

// The swing loops without end, so it has to be killed. The arrow is then put back by hand, because
// a killed tween leaves it wherever it was.
void FortunePanel::StopArrows() {
    for (int side = 0; side < 4; ++side) {
        Node* arrow = Side(ChooseTransform, side, "arrow");
        if (!arrow) continue;
        Tweens::Kill(arrow);
        arrow->SetLocalPosition(kArrowRest[side]);
    }
}

void FortunePanel::RefreshChoose() {
    if (!ChooseTransform) return;
    const int marker = FortuneRules::MarkerCell(FortuneEvent::Data());
    ChooseTransform->SetActive(true);
    Tweens::Kill(ChooseTransform);
    ChooseTransform->SetLocalScale({1, 1, 1});
    ChooseTransform->SetLocalPosition(GetPosition(marker, false, PieceParent));
    // Needed before new swings start: a yoyo returns to where it began, so starting from mid-swing
    // would shorten the arrow's path.
    StopArrows();
    const int r = FortuneRules::Row(marker), c = FortuneRules::Column(marker);
    // A side shows only if there is a cell that way. In the top left corner, row 0 and column 0,
    // this gives {false, false, true, true}: down and right remain.
    const bool shown[] = {r > 0, c > 0, r < FortuneRules::kSide - 1, c < FortuneRules::kSide - 1};
    for (int side = 0; side < 4; ++side) {
        NodeLookup::Show(Side(ChooseTransform, side), shown[side]);
        if (Node* arrow = shown[side] ? Side(ChooseTransform, side, "arrow") : nullptr)
            Tweens::LocalMove(arrow, kArrowFar[side], kArrowBob).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Each corner piece shows only when both sides it joins do; for a marker in the top left
    // corner that leaves repair4 alone.
    NodeLookup::Show(ChooseTransform->Find("repair1"), shown[0] && shown[1]);
    NodeLookup::Show(ChooseTransform->Find("repair2"), shown[0] && shown[3]);
    NodeLookup::Show(ChooseTransform->Find("repair3"), shown[2] && shown[1]);
    NodeLookup::Show(ChooseTransform->Find("repair4"), shown[2] && shown[3]);
    // This is the cross's own direct child, not the arrows under the four sides.
    NodeLookup::Show(ChooseTransform->Find("arrow"), false);
}

// The flag is cleared only after the manager and the row are known to exist, so a guide that could
// not be shown stays due. Step 199 needs a list of at least 200 rows.
void FortunePanel::GuideInit() {
    FortuneData& data = FortuneEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(FortuneEvent::kPanelGuideStep);
    if (!data.IsGuide || !mgr || mgr->GuideData.List.size() <= step) return;
    data.IsGuide = false;
    const Vec3 marker = GetPosition(FortuneRules::MarkerCell(data), false, PieceParent);
    // The row is changed in place, because the marker's position is known only now. The talk box
    // goes 350 below it: a marker at y 100 puts the box at y -250.
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.TalkPosition = {0, marker.y - 350, 0};
    row.Size = {200, 200};
    row.Position = {marker.x, marker.y};
    mgr->ShowGuidePanel(FortuneEvent::kPanelGuideStep, row);
}

// Called when a shot ends and the new board stands; fortune1 lets it through once.
void FortunePanel::TwoGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    if (!flags.fortune1 || !mgr) return;
    flags.fortune1 = false;
    mgr->ShowGuidePanel(FortuneEvent::kRefillGuideStep);
}

void FortunePanel::ThreeGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(FortuneEvent::kRewardGuideStep);
    if (!flags.fortune2 || !mgr || mgr->GuideData.List.size() <= step) return;
    flags.fortune2 = false;
    GuideItemConfigs& row = mgr->GuideData.List[step];
    // The guide gets a handle to the reward button, so the highlighted node is looked up at run
    // time and not fixed in the row.
    if (Node* reward = node()->Find("bg/reward")) row.UpTransfrom = reward->handle();
    mgr->ShowGuidePanel(FortuneEvent::kRewardGuideStep, row);
}

void FortunePanel::OnClickedPickBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortunePickPanel();
}

void FortunePanel::OnClickedRewardBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // The reward guide highlights this very button, so the guide is closed before the next panel
    // opens.
    mgr->CloseGuidePanel();
    mgr->ShowFortuneRewardPanel();
}

void FortunePanel::OnClickedInfoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortuneInfoPanel();
}

void FortunePanel::OnClickedInsufficientBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortuneInsufficientPanel();
}

// Order matters: tweens stop first, then the spawned nodes go, and the panel is taken off the
// manager's list last. Without a manager the local clearing is still done.
void FortunePanel::ClosePanel() {
    // Also cancels the wait started by DelayProgress, so ProgressAnimation does not run on a
    // closed panel.
    Tweens::Kill(node());
    PoolMgr* pools = Pool();
    const auto clear = [pools](Node* parent, const std::string& pool) {
        if (!parent) return;
        // The children are copied first, since handing one to a pool or destroying it can change
        // the list being walked.
        std::vector<Node*> children;
        for (const auto& child : parent->children()) children.push_back(child.get());
        for (Node* child : children) {
            // A pooled node is used again, so a tween left on it would go on moving it in its next
            // use.
            Tweens::Kill(child);
            if (pools && !pool.empty()) pools->PutPool(pool, child);
            else Node::Destroy(child);
        }
    };
    clear(DiffuseParent, ConfigMgr::Diffuse);
    clear(IconParent, ConfigMgr::OrdinaryIcon);
    clear(TripleParent, ConfigMgr::TripleEffect);
    clear(LineParent, ConfigMgr::FortuneLine);
    // An empty pool name means these nodes are destroyed, not kept for reuse.
    clear(EffectParent, {});
    clear(PopParent, {});
    // The shooter's loop would tick on under a hidden panel for the rest of the game.
    if (Role) {
        Role->Stop();
        Tweens::Kill(Role->node());
    }
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->RemoveBulletBox(FortuneEvent::kStartPanel);
    mgr->RemoveBulletBox(FortuneEvent::kPanel);
    // Shots may have been spent while the panel was open, so the board card's count is brought up
    // to date.
    FortuneEvent::RefreshTaskItem();
}

void FortunePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
