/*
 * Shows the level list of either spot event and starts a level from it for one life. The event
 * twin is picked by the panel's node name, and twin().goods then decides between one chapter of
 * the differences and the full list of the goods. Init starts the countdown, fills one row per
 * level and shows the guide if it is still due. Each row's listeners carry its global level number
 * into OnClickedJumpBtn, which takes the life and opens play, or OnClickedGetBtn, which pays the
 * reward. Both read the event record again, so a row drawn earlier can't decide the outcome.
 */
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/SpotLifeBar.h"

#include <algorithm>

#include "core/AssetBundleMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "events/puzzles/spot/SpotBundle.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;

engine::Image* ImageOf(Node* n) { return n ? n->GetComponent<engine::Image>() : nullptr; }

// Rows are reused each time the list is filled, so the listeners of the earlier fill are removed
// first. Without that, one tap could also run the handler for the level the row showed before.
void Listen(Node* n, std::function<void()> f) {
    if (!n) return;
    if (auto* button = n->GetComponent<engine::Button>()) button->onClick().RemoveAll();
    ExtendTools::AddListener(n, std::move(f));
}

}  // namespace

// Built on the first call and shared by all instances. The entries below bg/Subsection/Item that
// bind no member name the nodes that RowInit finds on each copy of the row, so a renamed node must
// change in both places, including the spelling RewradCountText.
const PartTable<DifferentMapPanel>& DifferentMapPanel::Parts() {
    using P = DifferentMapPanel;
    using engine::Text;
    static const PartTable<P> table(
        "DifferentMapPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/TimeText", &P::TimeText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeAdd", &P::LifeAdd),
         NodePart("bg/top/LifeBtn", &P::LifeBtn), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/Subsection/Content", &P::SubsectionContent), NodePart("bg/Subsection/Item", &P::SubsectionItem),
         PathPart<P>("bg/Subsection/Item/PointText", PartKind::Text), PathPart<P>("bg/Subsection/Item/Desc2Text", PartKind::Text),
         PathPart<P>("bg/Subsection/Item/Icon", PartKind::Image), PathPart<P>("bg/Subsection/Item/RewardIcon", PartKind::Image),
         PathPart<P>("bg/Subsection/Item/RewradCountText", PartKind::Text), PathPart<P>("bg/Subsection/Item/RewardBtn", PartKind::Button),
         PathPart<P>("bg/Subsection/Item/RewardBtn/RewardBtnText", PartKind::Text),
         PathPart<P>("bg/Subsection/Item/RewardComplete"), PathPart<P>("bg/Subsection/Item/Complete/CompleteText", PartKind::Text),
         PathPart<P>("bg/Subsection/Item/Btn", PartKind::Button), PathPart<P>("bg/Subsection/Item/Mask"),
         ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLiftBtn), ButtonPart("bg/CloseBtn", &P::OnClickedHideBtn)});
    return table;
}

// Falls back to the differences while twin_ is null, as it is before AwakeInit has run.
const SpotTwin& DifferentMapPanel::twin() const { return twin_ ? *twin_ : SpotEvent::Different(); }

// Binding comes first because the last step needs SubsectionItem. The item is only a template: its
// copies are switched on one by one in SubsectionInit.
void DifferentMapPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    twin_ = SpotEvent::ByPanel(node()->name());
    pool_ = EventPool::Of(*node());
    NodeLookup::Show(SubsectionItem, false);
}

// The goods wait for the ShowAni callback before the guide appears, while the differences scroll
// to the current row and start the guide straight away. The callback holds a handle instead of
// this, because the panel may be gone when it runs.
void DifferentMapPanel::Init(const std::any&) {
    const engine::Handle<DifferentMapPanel> self = handle<DifferentMapPanel>();
    const bool goods = twin().goods;
    ShowAni([self, goods] {
        if (DifferentMapPanel* panel = self.get(); panel && goods) panel->GuideInit();
    });
    Countdown::StartOn(*this, [this] { UpdateCall(); });
    // The tween is stopped before the scale is reset; a running one would write its own scale over
    // the resting size.
    if (LifeIcon) {
        engine::Tweens::Kill(LifeIcon);
        LifeIcon->SetLocalScale({kLifeScale, kLifeScale, kLifeScale});
    }
    SubsectionInit();
    if (!goods) {
        SetSubsectionContentY();
        GuideInit();
    }
}

// The chapter that holds the next level opens, so every chapter's levels can be started.
void DifferentMapPanel::SubsectionInit() {
    // Sets Index, Supplement and rows_, which RowInit, Row and the scrolling rely on, so it has to
    // run before them.
    const SpotRecord record = SpotEvent::Record(twin());
    const auto& chapters = DifferentConfigs::Shipped().chapters;
    if (twin().goods) {
        // The goods form one flat list, so with both at zero a row's place equals its global
        // level.
        Index = Supplement = 0;
        rows_ = SpotEvent::LevelCount(twin());
    } else {
        Index = DifferentRules::ChapterOf(chapters, record.Level);
        Supplement = DifferentRules::FirstIndex(chapters, Index);
        // With no chapter at Index, rows_ becomes 0, the title keeps its text and the loop below
        // hides every row.
        rows_ = Index < static_cast<int>(chapters.List.size())
                    ? static_cast<int>(chapters.List[static_cast<size_t>(Index)].Items.size())
                    : 0;
        if (Index < static_cast<int>(chapters.List.size()))
            NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), chapters.List[static_cast<size_t>(Index)].LanguangeId));
    }
    if (twin().goods) NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kSeekTitleRow));
    if (!SubsectionContent || !SubsectionItem) return;
    // Rows are only added, never removed. If 8 rows exist and the new list needs 5, the last 3 are
    // switched off below and kept for a longer list.
    while (SubsectionContent->childCount() < rows_) {
        Node* row = Node::Instantiate(*SubsectionItem, SubsectionContent);
        row->SetLocalScale(engine::Vec3::One());
        row->SetLocalEulerAngles({});
    }
    for (int i = 0; i < SubsectionContent->childCount(); ++i) {
        Node* row = SubsectionContent->GetChild(i);
        row->SetActive(i < rows_);
        if (i < rows_) RowInit(row, Supplement + i);
    }
    // The height follows the number of rows: 5 rows of 300 give 1500. SetSubsectionContentY takes
    // its scroll limit from this size.
    SubsectionContent->SetSizeDelta({SubsectionContent->size().x, static_cast<float>(rows_) * kRowPitch});
}

// Fills a row for global level n. Levels below record.Level are won, the equal one is current and
// those above are locked; the claim is looked up in GetList by the same global number.
void DifferentMapPanel::RowInit(Node* row, int n) {
    const SpotRecord record = SpotEvent::Record(twin());
    const int i = n - Supplement;
    row->SetName(std::to_string(n));
    // Places the row by its centre, half a pitch below its top edge: row 0 lies at -150 and row 2
    // at -750.
    row->SetLocalPosition({0, -kRowPitch * (static_cast<float>(i) + 0.5f), 0});
    const bool won = n < record.Level, locked = n > record.Level;
    const bool claimed = std::find(record.GetList.begin(), record.GetList.end(), n) != record.GetList.end();
    const CanvasMgr* mgr = canvasMgr();
    const std::string number = std::to_string(i + 1);
    NodeLookup::WriteText(row->Find("PointText"), twin().goods ? PanelParts::Text(mgr, kSeekLevelRow) + number : number);
    NodeLookup::WriteText(row->Find("Desc2Text"), PanelParts::Text(mgr, kLockedRow));
    NodeLookup::Show(row->Find("Desc2Text"), locked);
    NodeLookup::WriteText(row->Find("Complete/CompleteText"), PanelParts::Text(mgr, kCompleteRow));
    NodeLookup::WriteText(row->Find("RewardBtn/RewardBtnText"), PanelParts::Text(mgr, kClaimRow));
    if (engine::Image* icon = ImageOf(row->Find("Icon"))) {
        const auto bundle = SpotBundle::Get(static_cast<int>(twin().goods ? AssetBundleType::Seek : AssetBundleType::Different));
        // Levels count from 0 and pictures from 1, so level 4 uses "5" for the goods and "3_5_1"
        // for the differences.
        const std::string picture = twin().goods ? std::to_string(n + 1) : "3_" + std::to_string(n + 1) + "_1";
        const auto sprite = bundle ? SpotBundle::Sprite(*bundle, picture) : std::nullopt;
        if (sprite) {
            icon->SetSprite(*sprite);
            // The native size restores the sprite's proportions before the fit; a reused row would
            // otherwise start from the size of its last picture.
            icon->SetNativeSize();
            UtilTools::SetAdaptIconSize(icon, kPictureBox);
        }
        // Without its bundle the row shows no picture rather than a blank card.
        NodeLookup::Show(icon->node(), sprite.has_value());
    }
    const auto rewards = SpotEvent::Rewards(twin(), n);
    if (!rewards.empty()) {
        UtilTools::getInstance().SetSprite(ImageOf(row->Find("RewardIcon")), rewards[0]);
        UtilTools::SetAdaptIconSize(ImageOf(row->Find("RewardIcon")), kRewardBox);
        if (auto* count = NodeLookup::TextAt(*row, "RewradCountText", "DifferentMapPanel")) UtilTools::SetText(count, rewards[0], "");
    }
    // A won level without rewards gets neither the claim button nor the claimed mark, as
    // OnClickedGetBtn never records a claim for it.
    NodeLookup::Show(row->Find("RewardBtn"), won && !claimed && !rewards.empty());
    NodeLookup::Show(row->Find("RewardComplete"), won && claimed);
    NodeLookup::Show(row->Find("Complete"), won);
    NodeLookup::Show(row->Find("Mask"), locked);
    // A won row stops taking taps on its start button. A locked one still takes them, so that
    // OnClickedJumpBtn can show the toast.
    if (auto* image = ImageOf(row->Find("Btn"))) image->SetRaycastTarget(!won);
    const engine::Handle<DifferentMapPanel> self = handle<DifferentMapPanel>();
    Listen(row->Find("Btn"), [self, n] {
        if (DifferentMapPanel* panel = self.get()) panel->OnClickedJumpBtn(n);
    });
    Listen(row->Find("RewardBtn"), [self, n] {
        if (DifferentMapPanel* panel = self.get()) panel->OnClickedGetBtn(n);
    });
}

// Takes a global level: with Supplement 10, level 12 is child 2. The test against rows_ matters
// because children past it are hidden leftovers of a longer list.
Node* DifferentMapPanel::Row(int n) const {
    const int i = n - Supplement;
    if (!SubsectionContent || i < 0 || i >= rows_ || i >= SubsectionContent->childCount()) return nullptr;
    return SubsectionContent->GetChild(i);
}

void DifferentMapPanel::SetSubsectionContentY() {
    const CanvasMgr* mgr = canvasMgr();
    if (!SubsectionContent || rows_ < 1 || !mgr) return;
    const int level = SpotEvent::Record(twin()).Level;
    // The level may lie outside the rows shown, so its place is clamped to the first or last row.
    const Node* row = SubsectionContent->GetChild(std::clamp(level - Supplement, 0, rows_ - 1));
    const float most = std::max(SubsectionContent->size().y - (mgr->GetCanvasSize().y - 150), 0.0f);
    // The rows hang from the list's top edge, where the content's origin rests.
    const Node* list = SubsectionContent->parent();
    const float top = list ? list->size().y / 2 : 0;
    // Brings the current row's top edge to the list's top, without running past the end. Row 2
    // asks for 750 - 150 = 600; with a content of 1500 and a canvas 1334 high the limit is 1500 -
    // 1184 = 316, so the scroll is 316.
    const float scroll = std::clamp(-row->localPosition().y - kRowPitch / 2, 0.0f, most);
    SubsectionContent->SetLocalPosition({0, top + scroll, 0});
}

// Only the level equal to record.Level can start. A higher one shows the toast, a lower one does
// nothing, and without a life the life panel opens instead.
void DifferentMapPanel::OnClickedJumpBtn(int n) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    SpotRecord record = SpotEvent::Record(twin());
    if (record.Level < n) return mgr->ShowText(kLockedToast);
    if (record.Level > n) return;
    if (record.Life < 1) return SpotEvent::ShowLife(*mgr, twin(), false, nullptr);
    // The life is taken and saved before play opens. DifferentPanel::GiveUpLevel adds it back if
    // the level can't be shown.
    record.Life -= 1;
    PlayerDataManager::Save();
    // The goods return here and leave this map open below the play panel; the differences close
    // it.
    if (twin().goods) return mgr->ShowSeekGoodsPanel(n);
    mgr->ShowDifferentPanel();
    OnClickedCloseBtn();
}

// Claimed by global index and paid once.
void DifferentMapPanel::OnClickedGetBtn(int n) {
    SpotRecord record = SpotEvent::Record(twin());
    const auto rewards = SpotEvent::Rewards(twin(), n);
    // Refuses a level not yet won, one without rewards and, on the next line, one already claimed,
    // so a second tap pays nothing.
    if (n >= record.Level || rewards.empty()) return;
    if (std::find(record.GetList.begin(), record.GetList.end(), n) != record.GetList.end()) return;
    // The claim is noted before the payment, and the save after GetReward covers both. Only the
    // first reward is paid, the same one the row shows.
    record.GetList.push_back(n);
    Node* row = Row(n);
    Node* icon = row ? row->Find("RewardIcon") : nullptr;
    const CanvasMgr* mgr = canvasMgr();
    // Without a canvas manager or a reward icon the reward starts from the zero position, but it
    // is still paid.
    UtilTools::getInstance().GetReward(mgr && icon ? mgr->PrefabSpacePosition(icon) : engine::Vec3{}, rewards[0], 0);
    PlayerDataManager::Save();
    if (row) {
        NodeLookup::Show(row->Find("RewardBtn"), false);
        NodeLookup::Show(row->Find("RewardComplete"), true);
    }
}

// Guide steps point at the first row of the list, whatever level is current. The entry is taken by
// reference, so PointAt works on the shared guide data and must come before ShowGuidePanel.
void DifferentMapPanel::ShowGuide(int step) {
    CanvasMgr* mgr = canvasMgr();
    Node* row = Row(0);
    if (!mgr || !row || step < 0 || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    GuideItemConfigs& config = mgr->GuideData.List[static_cast<size_t>(step)];
    config.PointAt(*row, *node());
    mgr->ShowGuidePanel(step, config);
}

void DifferentMapPanel::GuideInit() {
    SpotRecord record = SpotEvent::Record(twin());
    if (!record.IsGuide || !Row(0)) return;
    CanvasMgr* mgr = canvasMgr();
    if (twin().goods) {
        // The goods have one step here, so the flag is cleared and saved before it shows.
        record.IsGuide = false;
        PlayerDataManager::Save();
        return ShowGuide(twin().mapGuideStep);
    }
    if (mgr) mgr->ShowTopMask();
    ShowGuide(twin().mapGuideStep);
    // The differences show two steps, the second after kGuideDelay, with the top mask up in
    // between. The flag is cleared only when the delay ends, so until then the guide still counts
    // as due.
    ExtendTools::SetTimeOut(this, [this] {
        if (CanvasMgr* m = canvasMgr()) m->HideTopMask();
        SpotEvent::Record(twin()).IsGuide = false;
        PlayerDataManager::Save();
        ShowGuide(twin().rowGuideStep);
    }, kGuideDelay);
}

void DifferentMapPanel::GuideTwoInit() { ShowGuide(twin().goods ? twin().rowGuideStep : twin().mapGuideStep); }

PuzzleLifeBar DifferentMapPanel::LifeBar() const { return SpotLifeBar(*this); }

void DifferentMapPanel::UpdateCall() { LifeBar().UpdateCall(); }

// Without a canvas manager there is nothing to animate on, so the lives are added directly. The
// save follows in both cases.
void DifferentMapPanel::LifeAnimation(engine::Vec3 from, int count) {
    if (CanvasMgr* mgr = canvasMgr()) LifeBar().LifeAnimation(*mgr, pool_, from, count);
    else SpotEvent::Record(twin()).Life += count;
    PlayerDataManager::Save();
}

void DifferentMapPanel::OnClickedAddLiftBtn() {
    if (CanvasMgr* mgr = canvasMgr()) SpotEvent::ShowLife(*mgr, twin(), false, nullptr);
}

// Drops the map's bullet box entry as well as closing. Starting a level calls OnClickedCloseBtn
// directly and leaves that entry alone.
void DifferentMapPanel::OnClickedHideBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(twin().map);
    OnClickedCloseBtn();
}

// The countdown callback captures this, so it is stopped before the base class closes the panel.
void DifferentMapPanel::OnClickedCloseBtn() {
    Countdown::StopOn(*this);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
