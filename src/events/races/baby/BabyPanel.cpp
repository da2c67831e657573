/*
 * Shows the current baby's track and turns taps into purchases, a partner match and their
 * animations. Init loads the prices and section ends first, and then each painter rebuilds its
 * part of the view from BabyEvent's record. A tap changes that record before anything moves, so
 * the tween chains only show a result that already stands. Each chain goes from method to method
 * through completion callbacks that hold a handle and do nothing once the panel is gone. The top
 * mask goes up when a chain starts and comes down in StepFinish or MatchFinish.
 */
#include "events/races/baby/BabyPanel.h"

#include <algorithm>
#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BabyData.h"
#include "core/data/PlayerData.h"
#include "engine/AssetBundle.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/races/baby/BabyEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"
#include "ui/TextPalette.h"

namespace game {
namespace {

// The blue marks the next step while the bottles cover its price; the other cells get the sand
// colour.
constexpr engine::Color kNextBg{188 / 255.0f, 211 / 255.0f, 237 / 255.0f, 1};
constexpr engine::Color kSandBg{241 / 255.0f, 225 / 255.0f, 202 / 255.0f, 1};
// A price on the light cell: in ink, or in a deep red while the bottles fall short.
constexpr engine::Color kShortText{160 / 255.0f, 38 / 255.0f, 33 / 255.0f, 1};
constexpr float kFingerBelow = 20;
constexpr float kGrowSeconds = 0.2f;
constexpr float kCounterScale = 0.6f;
// These are indices into the canvas manager's GuideData.List, and ShowGuide skips a step the list
// is too short to hold.
constexpr int kGuideWelcome = 161, kGuideMatch = 162, kGuidePartner = 163, kGuideCell = 164, kGuideNext = 165;

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Copies of `item` under `content` until it holds `n`; those from n on are put away.
void Fill(engine::Node* content, engine::Node* item, int n) {
    // Copies are never destroyed here. If one baby has nine steps and the next seven, cells 7 and
    // 8 are hidden and wait for a longer track.
    if (!content || !item) return;
    while (static_cast<int>(content->childCount()) < n) {
        engine::Node* made = engine::Node::Instantiate(*item, content);
        // A failed copy leaves the child count as it was, so without this break the loop would not
        // end.
        if (!made) break;
        made->SetLocalScale({1, 1, 1});
    }
    for (int i = 0; i < static_cast<int>(content->childCount()); ++i) content->children()[static_cast<size_t>(i)]->SetActive(i < n);
}

// A reference into the player's own record: clearing a flag through it means that guide is not
// offered again.
UserOperateData& Flags() { return RecordOf(Player().OperateData); }

}  // namespace

// Ties node paths in the prefab to the members and click handlers. A path must match the prefab
// letter for letter, odd spellings such as MathchBtnText included. The table is built on the first
// call and shared by later ones.
const PartTable<BabyPanel>& BabyPanel::Parts() {
    using P = BabyPanel;
    using engine::Text;
    // MatchBtn is listed twice on purpose, once as a node that MatchInit shows and hides and once
    // as a button that takes the click.
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/CollectBtn/CollectText", &P::CollectText, PartKind::Text),
         ComponentPart<Text>("bg/Match/MatchBtn/MathchBtnText", &P::MathchBtnText, PartKind::Text),
         ComponentPart<Text>("bg/Match/MatchDescText", &P::MatchDescText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/PickBtn/PickText", &P::PickText, PartKind::Text),
         ComponentPart<Text>("bg/Count/CountText", &P::CountText, PartKind::Text), NodePart("bg/Count/Icon", &P::Icon),
         NodePart("bg/ProgressBg/Progress", &P::Progress), NodePart("bg/ProgressBg/ProgressContent", &P::ProgressContent),
         NodePart("bg/ProgressBg/ProgressItem", &P::ProgressItem), NodePart("bg/View/Content", &P::Content),
         NodePart("bg/View/Item", &P::Item), NodePart("bg/RoleParent", &P::RoleParent), NodePart("bg/EffectParent", &P::EffectParent),
         NodePart("bg/Match", &P::Match), NodePart("bg/Match/MatchBtn", &P::MatchBtn),
         ComponentPart<engine::Image>("bg/Match/SelfHead", &P::SelfHead, PartKind::Image),
         ComponentPart<Text>("bg/Match/SelfNameText", &P::SelfNameText, PartKind::Text), NodePart("bg/Match/Other", &P::Other),
         NodePart("bg/Match/Other/OtherBg", &P::OtherBg),
         ComponentPart<Text>("bg/Match/Other/OtherNameText", &P::OtherNameText, PartKind::Text),
         ComponentPart<engine::Image>("bg/Match/Other/Head1", &P::Head1, PartKind::Image),
         ComponentPart<engine::Image>("bg/Match/Other/Head2", &P::Head2, PartKind::Image), NodePart("bg/Match/Lock", &P::Lock),
         ButtonPart("bg/Match/MatchBtn", &P::OnClickedMatchBtn), ButtonPart("bg/HelpBtn", &P::OnClickedHelpBtn),
         ButtonPart("bg/PickBtn", &P::OnClickedPickBtn), ButtonPart("bg/CollectBtn", &P::OnClickedCollectBtn),
         ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

std::string BabyPanel::ShortName(const std::string& name) {
    return name.size() > static_cast<size_t>(kNameShown) ? name.substr(0, kNameShown) + "..." : name;
}

void BabyPanel::AwakeInit() {
    // Binding comes first, since the writes below go through the members it fills.
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(CollectText, PanelParts::Text(mgr, kCollectRow));
    NodeLookup::Write(MathchBtnText, PanelParts::Text(mgr, kMatchBtnRow));
    NodeLookup::Write(MatchDescText, PanelParts::Text(mgr, kMatchDescRow));
}

void BabyPanel::Init(const std::any&) {
    // Past the last baby there is no track to show, so the panel closes. ProgressInit relies on
    // this, as it indexes the configs by Level without a check of its own.
    if (BabyEvent::Data().Level >= BabyEvent::Levels()) return OnClickedCloseBtn();
    // Must run before ContentInit and ProgressInit, which read List and PointList. After a
    // finished baby, Refresh comes through here again and loads the next one's prices.
    DataInit();
    BabyEvent::RefrshOther();
    // The opening animation can outlast the panel, so the callback holds a handle and not the bare
    // pointer.
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    ShowAni([held] {
        BabyPanel* panel = held.get();
        if (!panel) return;
        panel->CheckReward();
        panel->GuideInit();
    });
    if (Icon) Icon->SetLocalScale({kCounterScale, kCounterScale, 1});
    CountInit();
    ProgressInit();
    ContentInit();
    MatchInit();
    RoleInit();
    StartCountDown();
}

void BabyPanel::DataInit() {
    // Prices and ends come from one Track, so the cells and the bar's sections agree on the number
    // of steps.
    const BabyRules::Track track = BabyEvent::Track();
    List = track.prices;
    PointList = track.ends;
}

void BabyPanel::UpdateCall() {
    // Both labels are written for the same activity, so the panel and its shop button show the
    // same time.
    EventStripCard::WriteTime(TimeText, BabyRules::kActivity);
    EventStripCard::WriteTime(PickText, BabyRules::kActivity);
}

void BabyPanel::CountInit() { NodeLookup::Write(CountText, "x" + std::to_string(BabyEvent::Data().Count)); }

// Repaints the cells from the record and can be called at any time after DataInit. A cell's state
// follows from its index: below the number of taken steps it is done, at that number it is next,
// above it is still to come. It runs again after each purchase and each token gain, since both
// change what is affordable.
void BabyPanel::ContentInit() {
    const BabyData& data = BabyEvent::Data();
    const int steps = static_cast<int>(List.size());
    const int taken = static_cast<int>(data.Get.size());
    const auto bundle = BabyEvent::Bundle();
    Fill(Content, Item, steps);
    for (int i = 0; i < steps; ++i) {
        engine::Node* cell = ExtendTools::GetChildAt(Content, i);
        if (!cell) continue;
        cell->SetName("Item" + std::to_string(i));
        const int price = List[static_cast<size_t>(i)];
        const bool done = i < taken;
        // Get holds the steps taken by either side and Other only the partner's, so a done step
        // found in Other shows the partner's mark.
        const bool partner = Holds(data.Other, i);
        if (auto* icon = NodeLookup::At<engine::Image>(*cell, "icon", kName)) {
            // Sprite names count from 1: the third step of the first baby, Level 0 and i 2, is
            // "1_3". If the bundle is absent or lacks that sprite, the icon is hidden.
            const std::string sprite = std::to_string(data.Level + 1) + "_" + std::to_string(i + 1);
            const bool has = bundle && bundle->Contains(sprite);
            icon->node()->SetActive(has);
            if (has) {
                icon->SetSprite(sprite);
                icon->SetNativeSize();
                UtilTools::SetAdaptIconSize(icon, {kCellFit, kCellFit});
            }
        }
        // With prices 8 and 10, one step taken and 9 tokens, cell 1 is next but short by one: it
        // stays sand and its price turns deep red. A tenth token makes the cell blue and the price
        // ink.
        if (auto* bg = NodeLookup::At<engine::Image>(*cell, "bg", kName))
            bg->SetColor(i == taken && data.Count >= price ? kNextBg : kSandBg);
        NodeLookup::Show(cell->Find("self"), done && !partner);
        NodeLookup::Show(cell->Find("other"), done && partner);
        NodeLookup::Show(cell->Find("img"), !done);
        engine::Node* text = cell->Find("text");
        NodeLookup::Show(text, !done);
        if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) {
            label->SetText(std::to_string(price));
            label->SetColor(data.Count < price ? kShortText : kTextInk);
        }
        // Each cell listens once; a taken step takes no taps.
        if (i >= listened_) {
            // Cells are reused across repaints and babies, so listened_ keeps the highest index
            // already wired. Without it each repaint would add another listener and one tap would
            // try to buy several times. The taken check reads the record at the moment of the tap,
            // not as it was when the cell was wired.
            ListenTo(*cell, [this, i] {
                if (i >= static_cast<int>(BabyEvent::Data().Get.size())) OnClickedItemBtn(i);
            });
            listened_ = i + 1;
        }
    }
}

// Places a marker at the end of each section and sizes the bar. Sections get equal heights
// whatever their step count, so the bar moves faster through a short section than through a long
// one.
void BabyPanel::ProgressInit() {
    const BabyData& data = BabyEvent::Data();
    const int sections = static_cast<int>(PointList.size());
    const int taken = static_cast<int>(data.Get.size());
    // k is the last section whose end has been reached, or -1 while the first is still open. The
    // ends rise, so the last match is the highest.
    int k = -1;
    for (int i = 0; i < sections; ++i)
        if (taken >= PointList[static_cast<size_t>(i)]) k = i;
    Fill(ProgressContent, ProgressItem, sections);
    const float u = sections > 0 ? kBarHeight / static_cast<float>(sections) : kBarHeight;
    // PointList was built from this same level's sections, so i fits both lists. A change of Level
    // needs DataInit before the next call here.
    const auto& level = BabyEvent::Configs().List[static_cast<size_t>(data.Level)].List;
    for (int i = 0; i < sections; ++i) {
        engine::Node* marker = ExtendTools::GetChildAt(ProgressContent, i);
        if (!marker) continue;
        // Markers run down from the top, measured from the bar's middle: with three sections they
        // sit at about 113, -113 and -340.
        marker->SetLocalPosition({0, kBarHeight / 2 - u * static_cast<float>(i + 1), 0});
        const auto& rewards = level[static_cast<size_t>(i)].Reward;
        if (auto* icon = NodeLookup::At<engine::Image>(*marker, "icon", kName); icon && !rewards.empty()) {
            UtilTools::getInstance().SetSprite(icon, rewards.front());
            UtilTools::SetAdaptIconSize(icon, {kMarkerFit, kMarkerFit});
        }
        engine::Node* text = marker->Find("text");
        if (!rewards.empty()) UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, rewards.front(), "");
        NodeLookup::Show(text, i > k);
        NodeLookup::Show(marker->Find("complete"), i <= k);
    }
    if (!Progress) return;
    // A growth tween still running would overwrite the size set below.
    engine::Tweens::Kill(Progress);
    // The full height stands when each section is done; otherwise the branch below replaces it.
    float height = kBarHeight;
    if (k + 1 < sections) {
        const int e = k >= 0 ? PointList[static_cast<size_t>(k)] : 0;
        const int n = PointList[static_cast<size_t>(k + 1)] - e;
        // Whole sections plus the share of the open one. With ends 3, 7 and 12 and five steps
        // taken, u is about 226.7, k is 0, e is 3 and n is 4, so the height is 226.7 + 226.7 * 2 /
        // 4 = 340. The n check keeps an empty section from dividing by zero.
        height = u * static_cast<float>(k + 1) + (n > 0 ? u * static_cast<float>(taken - e) / static_cast<float>(n) : 0.0f);
    }
    Progress->SetSizeDelta({kBarWidth, height});
}

// A negative PlayerHead means no partner yet. The lock, the button and the description show then,
// and the partner's box and name show once there is one.
void BabyPanel::MatchInit() {
    const BabyData& data = BabyEvent::Data();
    const bool unmatched = data.PlayerHead < 0;
    for (const char* part : {"black", "mask"}) NodeLookup::Show(Match ? Match->Find(part) : nullptr, unmatched);
    NodeLookup::Show(MatchBtn, unmatched);
    NodeLookup::Show(MatchDescText ? MatchDescText->node() : nullptr, unmatched);
    NodeLookup::Show(OtherBg, !unmatched);
    NodeLookup::Show(OtherNameText ? OtherNameText->node() : nullptr, !unmatched);
    NodeLookup::Show(Lock, unmatched);
    const SettingData& me = RecordOf(Player().SettingData);
    NodeLookup::Write(SelfNameText, ShortName(me.Name));
    NodeLookup::Write(OtherNameText, ShortName(data.PlayerName));
    if (SelfHead) {
        SelfHead->SetSprite("icon/head_icon_" + std::to_string(me.HeadIndex));
        SelfHead->SetNativeSize();
    }
    // Without a partner the index is negative and names no head, so the image is left alone.
    if (Head1 && !unmatched) {
        Head1->SetSprite("icon/head_icon_" + std::to_string(data.PlayerHead));
        Head1->SetNativeSize();
    }
}

void BabyPanel::RoleInit() {
    if (!RoleParent) return;
    // Goes backwards so that a removed child shifts none still to be visited. Tweens are killed
    // first, so that none goes on moving a destroyed figure.
    for (int i = static_cast<int>(RoleParent->childCount()) - 1; i >= 0; --i) {
        engine::Node* child = ExtendTools::GetChildAt(RoleParent, i);
        engine::Tweens::Kill(child);
        engine::Node::Destroy(child);
    }
    const BabyData& data = BabyEvent::Data();
    // The figure is made for the steps already taken, so a reopened panel shows the current pose
    // without the step animation.
    BabyEvent::Figure(data.Level, RoleParent, static_cast<int>(data.Get.size()));
}

// BabyEvent::Buy decides and records; this method only answers its result. A tap out of order gets
// a message, and too few tokens open the shop. A bought step repaints the panel, grows the bar and
// hands over to StepAnimation.
void BabyPanel::OnClickedItemBtn(int index) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    switch (BabyEvent::Buy(index)) {
        case BabyRules::Buy::NotNext: return mgr->ShowText(BabyRules::kOutOfOrderRow);
        case BabyRules::Buy::TooFew: return mgr->ShowBabyPickPanel();
        case BabyRules::Buy::Bought: break;
    }
    // Blocks input until StepFinish, so each way through the animation has to end there.
    mgr->ShowTopMask();
    CountInit();
    ContentInit();
    // The old height is read before ProgressInit sets the new one. The bar is then put back and
    // tweened: with ends 3, 7 and 12, the sixth step takes it from 340 to about 396.7.
    const float from = Progress ? Progress->rect().height : 0;
    ProgressInit();
    // Without a bar the chain goes straight on, or the mask would stay up.
    if (!Progress) return StepAnimation();
    const float to = Progress->rect().height;
    Progress->SetSizeDelta({kBarWidth, from});
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    engine::Tweens::SizeDelta(Progress, {kBarWidth, to}, kGrowSeconds).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (BabyPanel* panel = held.get()) panel->StepAnimation();
    });
}

// The baby steps forward and grows, a light flashes, it takes its new pose and steps back.
void BabyPanel::StepAnimation() {
    engine::Node* figure = ExtendTools::GetChildAt(RoleParent, 0);
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    // No figure means nothing to animate, yet the mask still has to come down and the rewards
    // still have to be checked.
    if (!figure) return StepFinish();
    engine::Tweens::Kill(figure);
    engine::Tweens::LocalMoveY(figure, kFigureForward, kForwardSeconds).SetDelay(kForwardDelay).SetEase(engine::Ease::Linear);
    // The callback sits on the scale because it ends last: both wait 0.3 s, then the move takes
    // 0.3 s and the scale 0.4 s.
    engine::Tweens::Scale(figure, kFigureGrown, kGrowFigureSeconds).SetDelay(kForwardDelay).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (BabyPanel* panel = held.get()) panel->StepPose();
    });
}

void BabyPanel::StepPose() {
    engine::Node* figure = ExtendTools::GetChildAt(RoleParent, 0);
    if (!figure) return StepFinish();
    if (engine::Node* light = EffectParent ? engine::Resources::Instantiate(kFlashLight, EffectParent) : nullptr) {
        light->SetLocalPosition({0, 0, 0});
        light->SetLocalScale({kLightScale, kLightScale, 1});
        // The light takes 2 s to shrink and the baby is back after 1.8 s, so the light outlives
        // this part of the chain. It removes itself through its own handle and needs no panel for
        // that.
        engine::Tweens::Scale(light, 1, kLightSeconds).OnComplete([h = light->handle()] {
            if (engine::Node* n = h.get()) engine::Node::Destroy(n);
        });
    }
    // Get already includes the bought step, so this is the pose the baby has grown into.
    if (auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>())
        skeleton->SetAnimation(0, BabyEvent::StandClip(static_cast<int>(BabyEvent::Data().Get.size())), true);
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    engine::Tweens::LocalMoveY(figure, 0, kBackSeconds).SetDelay(kBackDelay).SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(figure, 1, kBackSeconds).SetDelay(kBackDelay).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (BabyPanel* panel = held.get()) panel->StepFinish();
    });
}

void BabyPanel::StepFinish() {
    // Input returns before CheckReward, which may open a panel the player has to close.
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    if (engine::Node* figure = ExtendTools::GetChildAt(RoleParent, 0)) engine::Tweens::Kill(figure);
    CheckReward();
}

// Each finished section pays once, recorded and saved before its panel shows it; the panel's
// close looks for the next, and with none left the baby may be done.
void BabyPanel::CheckReward() {
    CanvasMgr* mgr = canvasMgr();
    // A hidden panel pays nothing. PaySection is not reached, so the reward stays due for the next
    // check.
    if (!mgr || !node()->activeInHierarchy()) return;
    const std::vector<CommodityItem> rewards = BabyEvent::PaySection();
    if (rewards.empty()) return CheckFinish();
    ProgressInit();
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    // Closing the reward panel calls this method again. If partner moves finish two sections at
    // once, two panels show one after the other, and the empty third call goes to CheckFinish.
    mgr->ShowGetPiecePanel(rewards, [held] {
        if (BabyPanel* panel = held.get()) panel->CheckReward();
    }, BabyEvent::kRewardTitleRow);
}

void BabyPanel::CheckFinish() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !BabyRules::Complete(BabyEvent::Data(), BabyEvent::Track())) return;
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    // The next baby starts only when the completion panel calls back, so the finished one stays on
    // view behind it.
    mgr->ShowBabyCompletePanel(BabyEvent::Data().Level, [held] {
        if (BabyPanel* panel = held.get()) panel->Refresh();
    });
}

void BabyPanel::Refresh() {
    BabyEvent::RefreshData();
    // Runs the whole opening again for the new level, including the check that closes the panel
    // after the last baby.
    Init(std::any{});
}

// The partner is matched and saved first; the rising box, the rolling heads and the falling
// lock only show it, behind the input blocker.
void BabyPanel::OnClickedMatchBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    // One partner for each baby: a tap that comes after the match only closes the guide.
    if (BabyEvent::Data().PlayerHead >= 0) return;
    if (mgr) mgr->ShowTopMask();
    NodeLookup::Show(MatchBtn, false);
    // Has to come before the roll, whose last pass reads the partner's head from the record.
    BabyEvent::UpdateData();
    if (!Other) return MatchFinish();
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    engine::Tweens::Kill(Other);
    engine::Tweens::LocalMoveY(Other, kOtherBase.y + kOtherRise, kRiseSeconds).SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(Other, kOtherLift, kRiseSeconds).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (BabyPanel* panel = held.get()) panel->HeadRoll(0, 0);
    });
}

// Pass n of the roll: one head leaves downward while the other comes in from above, a little
// slower each pass; the last one brings the partner's head.
void BabyPanel::HeadRoll(int n, int side) {
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    // The roll is over, or there are no two heads to roll. The partner's box sinks back to its
    // base and the lock comes next.
    if (n >= kRollPasses || !Head1 || !Head2) {
        if (!Other) return LockShake(0);
        engine::Tweens::LocalMoveY(Other, kOtherBase.y, kSettleSeconds).SetDelay(kSettleDelay).SetEase(engine::Ease::Linear);
        engine::Tweens::Scale(Other, 1, kSettleSeconds).SetDelay(kSettleDelay).SetEase(engine::Ease::Linear).OnComplete([held] {
            if (BabyPanel* panel = held.get()) panel->LockShake(0);
        });
        return;
    }
    engine::Node* one = Head1->node();
    engine::Node* two = Head2->node();
    two->SetActive(true);
    one->SetLocalPosition({0, side == 1 ? kHeadStep : 0, 0});
    two->SetLocalPosition({0, side == 1 ? 0 : kHeadStep, 0});
    engine::Image* incoming = side == 1 ? Head1 : Head2;
    // Pass 15 is the last and runs on side 1, so the partner's head arrives on Head1, the image
    // MatchFinish keeps. An odd kRollPasses would bring it in on Head2, which MatchFinish hides.
    const int head = n == kRollPasses - 1 ? BabyEvent::Data().PlayerHead : engine::Random::Range(0, kHeads);
    incoming->SetSprite("icon/head_icon_" + std::to_string(head));
    incoming->SetNativeSize();
    const float seconds = kRollSeconds + kRollSlowing * static_cast<float>(n);
    engine::Tweens::LocalMoveY(two, side == 1 ? -kHeadStep : 0, seconds).SetEase(engine::Ease::Linear);
    engine::Tweens::LocalMoveY(one, side == 1 ? 0 : -kHeadStep, seconds).SetEase(engine::Ease::Linear).OnComplete([held, n, side] {
        if (BabyPanel* panel = held.get()) panel->HeadRoll(n + 1, 1 - side);
    });
}

// The lock rattles, jumps and drops away.
void BabyPanel::LockShake(int pass) {
    // Passes 0 to 6 rattle, 7 returns to the base, 8 jumps and drops, and 9 ends the match. A
    // missing or hidden lock ends it at once, so that the mask still comes down.
    if (!Lock || !Lock->activeSelf() || pass > kShakePasses + 1) return MatchFinish();
    const engine::Handle<BabyPanel> held = handle<BabyPanel>();
    const auto next = [held, pass] {
        if (BabyPanel* panel = held.get()) panel->LockShake(pass + 1);
    };
    const engine::Vec3 base{kLockBase.x, kLockBase.y, 0};
    if (pass < kShakePasses) {
        // Each axis moves 3 to 5 units with a sign of its own. The offset is taken from the base
        // and not from the current place, so the lock cannot wander off.
        const float r = engine::Random::Range(kShakeMin, kShakeMax);
        const float sx = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
        const float sy = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
        engine::Tweens::LocalMove(Lock, base + engine::Vec3{sx * r, sy * r, 0}, kShakeSeconds).OnComplete(next);
    } else if (pass == kShakePasses) {
        engine::Tweens::LocalMove(Lock, base, kShakeSeconds).OnComplete(next);
    } else {
        auto seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::LocalMove(Lock, base + engine::Vec3{0, kLockJump, 0}, kShakeSeconds));
        seq.Append(engine::Tweens::LocalMove(Lock, base + engine::Vec3{0, kLockDrop, 0}, kShakeSeconds));
        seq.OnComplete(next);
    }
}

// Each path of the match animation ends here. It lifts the mask and puts the moved parts back at
// rest, ready for the next baby's match.
void BabyPanel::MatchFinish() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    if (Lock) {
        engine::Tweens::Kill(Lock);
        // The drop left the lock 200 below its base. It goes back now, although MatchInit hides
        // it, because the next baby shows it again.
        Lock->SetLocalPosition({kLockBase.x, kLockBase.y, 0});
    }
    if (Head2) {
        engine::Tweens::Kill(Head2->node());
        Head2->node()->SetLocalPosition({0, kHeadStep, 0});
        Head2->node()->SetActive(false);
    }
    if (Head1) {
        engine::Tweens::Kill(Head1->node());
        Head1->node()->SetLocalPosition({0, 0, 0});
    }
    MatchInit();
    UserOperateData& flags = Flags();
    // The first match shows the partner guide once. With baby1 cleared, GuideFourInit may go on to
    // the cell guide.
    if (flags.baby1) {
        flags.baby1 = false;
        ShowGuide(kGuidePartner, nullptr);
    }
}

void BabyPanel::OnClickedHelpBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBabyHelpPanel();
}

void BabyPanel::OnClickedPickBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBabyPickPanel();
}

void BabyPanel::OnClickedCollectBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBabyCollectPanel();
}

// The counter and the cells are repainted even for a count below 1; only the icon's pulse needs a
// real gain. The position is not used.
void BabyPanel::BabyPickAnimation(engine::Vec3, int count) {
    CountInit();
    ContentInit();
    if (!Icon || count < 1) return;
    engine::Tweens::Kill(Icon);
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(Icon, 1.1f, 0.15f));
    seq.Append(engine::Tweens::Scale(Icon, 1, 0.15f));
}

void BabyPanel::ShowGuide(int step, engine::Node* at) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || mgr->GuideData.List.size() <= static_cast<size_t>(step)) return;
    // The row is changed in place, in the manager's own list. With no target it keeps the target
    // and finger position it already had.
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    if (at) {
        row.UpTransfrom = at->handle();
        // The target's origin is turned into this panel's coordinates and the finger is set 20
        // below it: an origin at (0, 100) gives (0, 80).
        const engine::Vec3 p = node()->InverseTransformPoint(at->TransformPoint({0, 0, 0}));
        row.FingerPosition = {p.x, p.y - kFingerBelow, 0};
    }
    mgr->ShowGuidePanel(step, row);
}

// The first opening's guide, then the steps the flags still hold.
void BabyPanel::GuideInit() {
    if (!node()->activeInHierarchy()) return;  // closed while it opened: the guides wait for the next opening
    BabyData& data = BabyEvent::Data();
    UserOperateData& flags = Flags();
    // A partner already matched makes the partner guide pointless, so its flag is dropped here.
    // This must precede the baby2 check, which waits for baby1 to be clear.
    flags.baby1 = flags.baby1 && data.PlayerHead < 0;
    if (data.IsGuide) {
        data.IsGuide = false;
        // Returns so that one opening starts one guide at most; the others keep their flags.
        return ShowGuide(kGuideWelcome, nullptr);
    }
    if (!flags.baby1 && flags.baby2) return GuideFourInit();
    // Level counts from 0, so this is the second baby, pointed once at its match button.
    if (flags.baby3 && data.Level == 1 && data.PlayerHead < 0) {
        flags.baby3 = false;
        ShowGuide(kGuideNext, MatchBtn);
    }
}

void BabyPanel::GuideTwoInit() { ShowGuide(kGuideMatch, MatchBtn); }

void BabyPanel::GuideFourInit() {
    UserOperateData& flags = Flags();
    // The cell guide waits for the partner guide and shows once. Both GuideInit and outside
    // callers can come here, so the flags are checked again.
    if (flags.baby1 || !flags.baby2) return;
    flags.baby2 = false;
    ShowGuide(kGuideCell, ExtendTools::GetChildAt(Content, 0));
}

void BabyPanel::OnClickedCloseBtn() {
    // A growing bar would have led on to StepFinish, which lifts the mask. The tween is cut off
    // here, so the mask is lifted here too.
    if (Progress && engine::Tweens::IsTweening(Progress)) {
        engine::Tweens::Kill(Progress);
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    }
    if (RoleParent)
        for (int i = static_cast<int>(RoleParent->childCount()) - 1; i >= 0; --i) engine::Node::Destroy(ExtendTools::GetChildAt(RoleParent, i));
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->CloseGuidePanel();  // a step pointing into the track goes with it
        mgr->RemoveBulletBox("BabyStartPanel");
        // The card is refreshed only while the checkerboard panel is in use.
        if (mgr->IsCheckerboardPanelStatus()) BabyEvent::RefreshCard();
    }
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
