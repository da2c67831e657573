/*
 * Shows the pass and plays the growth of its line since the last opening. AwakeInit lays out the
 * content and rows; Init then sets the line back to the height for Snow_Old and draws the rows to
 * match. From there StartAnimation, MiddleTopAnimation and MiddleTopAnimationFinish follow one
 * another in a loop, one stop per round, until no entry of Distance lies above the line. The
 * height of MiddleTop is the loop's only record of how far it has come, so nothing else may resize
 * it meanwhile.
 */
#include "events/monopoly/MonopolyPassPanel.h"

#include <algorithm>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyPassItem.h"
#include "events/monopoly/MonopolyPassTrack.h"
#include "events/monopoly/MonopolyUi.h"
#include "ui/CanvasMgr.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

constexpr int kTitleRow = 457;
constexpr int kDesc1Row = 31009;
constexpr int kDesc2Row = 329;
constexpr int kVipRow = 31008;
constexpr float kLineWidth = 48;
constexpr float kTopHeight = 33;
constexpr float kContentWidth = 630;
constexpr float kEdge = 371;
constexpr float kSpeed = 150;
constexpr float kPause = 0.4f;
constexpr float kPast = 0.5f;
constexpr float kFirstRowY = -120;

MonopolyData& Data() { return RecordOf(Player().MonopolyData); }
MonopolyPassTrack Track() { return MonopolyPassTrack(MonopolyConfigs::Shipped().Vip); }

}  // namespace

const PartTable<MonopolyPassPanel>& MonopolyPassPanel::Parts() {
    using P = MonopolyPassPanel;
    using engine::Text;
    // bg/VipBtn is listed twice, once to fill the field and once for its click. The close button
    // names P outright because its handler is inherited, so its pointer type belongs to a base
    // class and P could not be deduced from it.
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/Top/ProgressText", &P::ProgressText, PartKind::Text),
                ComponentPart<Text>("bg/Top/LevelText", &P::LevelText, PartKind::Text),
                ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
                ComponentPart<Text>("bg/VipBtn/VipText", &P::VipText, PartKind::Text),
                NodePart("bg/Top/Bar", &P::Top), NodePart("bg/VipBtn", &P::VipBtn),
                NodePart("bg/Scroll/Content", &P::Content), NodePart("bg/Scroll/Content/Items", &P::Items),
                NodePart("bg/Scroll/Content/Items/Item", &P::Item),
                NodePart("bg/Scroll/Content/MiddleBottom", &P::MiddleBottom),
                NodePart("bg/Scroll/Content/MiddleBottom/MiddleTop", &P::MiddleTop), PathPart<P>("bg/effect"),
                ButtonPart("bg/VipBtn", &P::OnClickedBuyBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void MonopolyPassPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const MonopolyPassTrack track = Track();
    PassCount = track.PassCount();
    const int n = track.Rows();
    if (Content) Content->SetSizeDelta({kContentWidth, track.ContentHeight()});
    if (MiddleBottom) MiddleBottom->SetSizeDelta({kLineWidth, track.LineHeight()});
    const std::vector<engine::Node*> rows = TemplateRows::Match(Items, Item, n);
    // Starts at 1, so the first row is not moved here; row i goes i pitches below kFirstRowY.
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i]->SetLocalPosition({0, kFirstRowY - MonopolyPassTrack::kRowPitch * static_cast<float>(i), 0});
    SetLanguageInit();
    VipEffect();
}

void MonopolyPassPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, MonopolyUi::Text(kTitleRow));
    NodeLookup::Write(Desc1Text, MonopolyUi::Text(kDesc1Row));
    NodeLookup::Write(Desc2Text, MonopolyUi::Text(kDesc2Row));
    NodeLookup::Write(VipText, MonopolyUi::Text(kVipRow));
}

void MonopolyPassPanel::VipEffect() {
    engine::Node* parent = node()->Find("bg/effect");
    engine::Node* made = parent ? engine::Resources::Instantiate("prefab/VipMonopolyPass", parent) : nullptr;
    if (!made) return;
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalEulerAngles({0, 0, 0});
}

// The order matters. LevelInit and OldInit both size MiddleTop, and the old height has to win as
// the start of the animation; ItemsInit then needs the Level and NextLevel they set.
void MonopolyPassPanel::Init(const std::any&) {
    // Tweens left from an earlier showing would go on moving the line and the content after they
    // are set back.
    if (Content) engine::Tweens::Kill(Content);
    if (MiddleTop) engine::Tweens::Kill(MiddleTop);
    VipBtnInit();
    LevelInit();
    OldInit();
    ItemsInit();
    // The callbacks hold a handle instead of this, and do nothing when it gives null.
    const engine::Handle<MonopolyPassPanel> self = handle<MonopolyPassPanel>();
    ShowAni([self] {
        if (MonopolyPassPanel* p = self.get()) p->StartAnimation();
    });
}

void MonopolyPassPanel::VipBtnInit() { NodeLookup::Show(VipBtn, !Data().IsVip); }

// Rows are found by their place among the children of Items, so that order must match the order of
// the config rows. An index out of range gives null.
MonopolyPassItem* MonopolyPassPanel::Row(int index) const {
    if (!Items || index < 0 || index >= Items->childCount()) return nullptr;
    return Items->GetChild(index)->GetComponent<MonopolyPassItem>();
}

// Redraws each row at the level it already has, without playing a clip, so a change of IsVip shows
// at once.
void MonopolyPassPanel::UnLockItemInit() {
    for (int i = 0; Items && i < Items->childCount(); ++i)
        if (MonopolyPassItem* row = Row(i)) row->ItemInit();
}

void MonopolyPassPanel::OnClickedBuyBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMonopolyRewardPanel();
}

void MonopolyPassPanel::LevelInit() {
    const MonopolyPassTrack::Progress p = Track().At(Data().Snow);
    Level = p.level;
    Distance = p.distance;
    NodeLookup::Write(ProgressText, p.progressText);
    NodeLookup::Write(LevelText, p.levelText);
    if (Top) Top->SetSizeDelta({p.topWidth, kTopHeight});
    if (MiddleTop && !p.complete) MiddleTop->SetSizeDelta({kLineWidth, p.middleTop});
}

// Keeps the content between kEdge and its height less kEdge: with a height of 1000, 100 becomes
// 371 and 900 becomes 629. For content shorter than twice kEdge the upper limit wins, as min is
// applied last.
float MonopolyPassPanel::ScrollY(float height) const {
    const float h = Content ? Content->sizeDelta().y : 0;
    return std::min(h - kEdge, std::max(height, kEdge));
}

void MonopolyPassPanel::OldInit() {
    const MonopolyPassTrack track = Track();
    const int old = Data().Snow_Old;
    NextLevel = track.Level(old);
    const float a = track.OldHeight(old);
    if (MiddleTop) MiddleTop->SetSizeDelta({kLineWidth, a});
    // Once the points shown last time had reached PassCount, the content is left where it is.
    if (old < PassCount && Content) Content->SetLocalPosition({0, ScrollY(a), 0});
}

void MonopolyPassPanel::ItemsInit() {
    const auto& rows = MonopolyConfigs::Shipped().Vip;
    // Rows start at the level shown last time: with NextLevel 2 and Level 5, rows 3 to 5 look
    // locked until the line gets to them. A NextLevel of -1 draws them at the present level
    // straight away.
    const int level = NextLevel == -1 ? Level : NextLevel;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (MonopolyPassItem* row = Row(i)) row->Init(i, rows[static_cast<size_t>(i)], level);
}

void MonopolyPassPanel::StartAnimation(int) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    MonopolyData& data = Data();
    // The present points count as shown from the first step on, so the next Init starts the line
    // from here.
    data.Snow_Old = data.Snow;
    const float now = MiddleTop ? MiddleTop->sizeDelta().y : 0;
    // Takes the first stop strictly above the line; its position in Distance doubles as the row
    // index.
    const auto next = std::find_if(Distance.begin(), Distance.end(), [now](float d) { return d > now; });
    if (next == Distance.end() || !MiddleTop) return FinishAnimation();
    MiddleTopAnimation(static_cast<int>(next - Distance.begin()), *next);
}

void MonopolyPassPanel::MiddleTopAnimation(int index, float to) {
    engine::Tweens::Kill(MiddleTop);
    if (Content) engine::Tweens::Kill(Content);
    // Moves at kSpeed but takes at least a second: a gap of 300 lasts 2 seconds, a gap of 60 lasts
    // 1.
    const float t = std::max(1.0f, (to - MiddleTop->sizeDelta().y) / kSpeed);
    const engine::Handle<MonopolyPassPanel> self = handle<MonopolyPassPanel>();
    // Ends kPast above the stop, so the next search skips it: after a stop at 200 the line stands
    // at 200.5, and 200 is no longer greater. Ending exactly there would rest on float equality.
    engine::Tweens::SizeDelta(MiddleTop, {kLineWidth, to + kPast}, t)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, index] {
            if (MonopolyPassPanel* p = self.get()) p->MiddleTopAnimationFinish(index);
        });
    if (Content) engine::Tweens::LocalMoveY(Content, ScrollY(to), t).SetEase(engine::Ease::OutQuad);
}

// Books the next round after kPause, then refreshes the row just reached. A stop whose index is
// beyond Level leaves its row unchanged.
void MonopolyPassPanel::MiddleTopAnimationFinish(int index) {
    const engine::Handle<MonopolyPassPanel> self = handle<MonopolyPassPanel>();
    ExtendTools::SetTimeOut(this, [self] {
        if (MonopolyPassPanel* p = self.get()) p->StartAnimation();
    }, kPause);
    if (index <= Level)
        if (MonopolyPassItem* row = Row(index)) row->Refresh(Level);
}

void MonopolyPassPanel::FinishAnimation() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

}  // namespace game
