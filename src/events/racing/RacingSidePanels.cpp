/*
 * Runs the pop-ups around a race: the intro, the result, the rewards and the summary of all
 * results. The result panel leads to the reward panel, which leads back to the intro, and closing
 * the intro opens the road. They share the race record: the last Ranking entry tells win from
 * loss, and Level has already moved on when the rewards are shown. Each panel binds its parts in
 * AwakeInit and fills them in Init. Delayed steps of the reward and end panels hold a handle and
 * check it, since the panel may be gone by then.
 */
#include "events/racing/RacingSidePanels.h"

#include <algorithm>
#include <cmath>

#include "core/CommodityItem.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/RacingData.h"
#include "core/data/SettingData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/TrackEntry.h"
#include "engine/Tweens.h"
#include "events/racing/RacingEvent.h"
#include "events/racing/RacingRules.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Text;

// Row 232 is a button's "Sure!"; the first race's line under its description has a row of its own.
constexpr int kFirstRaceRow = 30989;
constexpr engine::Vec3 kTalkUnderPanel{0, -640, 0};
constexpr float kRevealDelay = 0.5f;
constexpr float kSlotTime = 0.4f;
constexpr float kSlotStagger = 0.05f;
constexpr float kSlotGap = 160;
constexpr float kSlotIcon = 100;
constexpr float kEndListWidth = 280;
constexpr int kEndListScroll = 7;

std::string Row(const BasePanel& panel, int row) { return PanelParts::Text(panel.canvasMgr(), row); }

// RacingRules::FinishRound appends 1 for a win and 2 for a loss, so the last entry is the race
// just finished. An empty list counts as not won.
bool LastWon() {
    const RacingData& data = RacingEvent::Data();
    return !data.Ranking.empty() && data.Ranking.back() == 1;
}

void SetHead(engine::Image* icon, int head) {
    if (!icon) return;
    icon->SetSprite(RacingEvent::HeadSprite(head));
    // Follows SetSprite, because the native size is that of the picture now set.
    icon->SetNativeSize();
}

// `Base` mirrored for a loss; its children keep reading the right way round.
void Mirror(Node* base, float sign, float size) {
    if (!base) return;
    base->SetLocalScale({sign * size, size, size});
    // A negative x on the parent would flip the children too, so each takes the same sign and the
    // two cancel: -1.2 times -1 gives 1.2. Taking the absolute value first makes repeated calls
    // harmless and lets a later win turn the children back.
    for (const auto& child : base->children()) {
        engine::Vec3 s = child->localScale();
        s.x = sign * std::abs(s.x);
        child->SetLocalScale(s);
    }
}

// Hides the panel at once, without the close step of the base panel (which hands the pop-up
// queue on).
void Hide(BasePanel& panel) {
    // The callback holds a plain reference, so the panel has to live until the hide animation
    // ends. The node is switched off there, after DisableInit, and not before the animation has
    // played.
    panel.HideAni([&panel] {
        panel.DisableInit();
        panel.node()->SetActive(false);
    });
}

}  // namespace

// --- the round intro

const PartTable<RacingRoundPanel>& RacingRoundPanel::Parts() {
    using P = RacingRoundPanel;
    // Built once, on the first call, and shared by all instances, as it holds member pointers and
    // not objects. "bg/Btn" is listed twice: as a node for the tutorial to point at and as a
    // button for the click.
    static const PartTable<P> table(
        "RacingRoundPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Btn", &P::Btn),
         ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void RacingRoundPanel::AwakeInit() {
    // Binding comes first, since the text members are null until then. Desc2Text is left to Init
    // because its row depends on how the panel is opened.
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, Row(*this, 734));
    NodeLookup::Write(Desc1Text, Row(*this, 735));
    NodeLookup::Write(BtnText, Row(*this, 737));
}

void RacingRoundPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so anything but a true bool counts as a later race.
    const bool* flag = std::any_cast<bool>(&data);
    const bool isStart = flag && *flag;
    ShowAni();
    RacingData& race = RacingEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    // The size check guards the index below: the list must reach past kRoundGuideStep for that row
    // to exist.
    if (race.IsGuide && mgr && Btn && mgr->GuideData.List.size() > static_cast<size_t>(RacingEvent::kRoundGuideStep)) {
        // A reference into the manager's own list, so the button and positions set here stay in
        // that row after the call.
        GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(RacingEvent::kRoundGuideStep)];
        row.UpTransfrom = Btn->handle();
        row.FingerPosition = Btn->localPosition();
        // The bubble speaks under the panel: at the step's own height it hid the title and the close.
        row.TalkPosition = kTalkUnderPanel;
        mgr->ShowGuidePanel(RacingEvent::kRoundGuideStep, row);
    }
    // FinishRound raises this flag when a new race is due. It is cleared once the intro is up and
    // saved right after, so a restart does not find it still set.
    race.IsPop = false;
    PlayerDataManager::Save();
    NodeLookup::Write(Desc2Text, Row(*this, isStart ? kFirstRaceRow : 736));
}

// While the tutorial runs the pop-up stays queued, so nothing opens over it before the card's step.
// The race opens before the entry leaves, so the next pop-up waits for the race to close.
void RacingRoundPanel::OnClickedCloseBtn() {
    CanvasMgr* mgr = canvasMgr();
    Hide(*this);
    if (!mgr) return;
    // Called whether or not Init opened a guide, so a tutorial bubble does not stay up over the
    // road.
    mgr->CloseGuidePanel();
    mgr->ShowRacingPanel(false);
    if (!RacingEvent::Data().IsGuide) mgr->RemoveBulletBox(RacingEvent::kRoundPanel);
}

// --- the result

const PartTable<RacingRankingPanel>& RacingRankingPanel::Parts() {
    using P = RacingRankingPanel;
    static const PartTable<P> table(
        "RacingRankingPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Base/Other/NameText", &P::NameText, PartKind::Text),
         ComponentPart<Text>("bg/Base/Self/DescText", &P::DescText, PartKind::Text),
         ComponentPart<engine::Image>("bg/Base/Self/HeadIcon", &P::HeadIcon, PartKind::Image),
         ComponentPart<engine::Image>("bg/Base/Other/AiHeadIcon", &P::AiHeadIcon, PartKind::Image),
         NodePart("bg/Base", &P::Base), NodePart("bg/Base/Self", &P::Self), NodePart("bg/Base/Other", &P::Other),
         ButtonPart("bg/Btn", &P::OnClickedNextBtn)});
    return table;
}

// Writes only the button's text; the title depends on the result and is set in Init, while the
// rival's name comes through DataInit.
void RacingRankingPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(BtnText, Row(*this, 46));
}

void RacingRankingPanel::Init(const std::any&) {
    ShowAni();
    const SettingData& setting = RecordOf(Player().SettingData);
    NodeLookup::Write(DescText, setting.Name);
    SetHead(HeadIcon, setting.HeadIndex);
    const bool won = LastWon();
    NodeLookup::Write(TitleText, Row(*this, won ? 739 : 740));
    // After a loss Base is flipped, so the player's x of -128 lands at +153.6 from its centre
    // (-128 times -1.2) instead of -153.6. The two lines below also swap the heights, so the
    // winner stands at 60 and the loser at 30.
    Mirror(Base, won ? 1.0f : -1.0f, 1.2f);
    if (Self) Self->SetLocalPosition({-128, won ? 60.0f : 30.0f, 0});
    if (Other) Other->SetLocalPosition({128, won ? 30.0f : 60.0f, 0});
}

// The rival's name and head are handed in by the caller and not read from the record. It touches
// no part that Init writes, so the two can run in either order.
void RacingRankingPanel::DataInit(int head, const std::string& name) {
    NodeLookup::Write(NameText, name);
    SetHead(AiHeadIcon, head);
}

void RacingRankingPanel::OnClickedNextBtn() {
    CanvasMgr* mgr = canvasMgr();
    Hide(*this);
    if (mgr) mgr->ShowRacingRewardPanel();
}

// --- the reward

const PartTable<RacingRewardPanel>& RacingRewardPanel::Parts() {
    using P = RacingRewardPanel;
    // The PathPart entries fill no member. Init finds "icon" and "text" by name below each slot it
    // uses, so these child names must stay the same in every slot.
    static const PartTable<P> table(
        "RacingRewardPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/Figure", &P::Figure),
         NodePart("bg/Items", &P::Items), NodePart("bg/One", &P::One), NodePart("bg/Two", &P::Two), NodePart("bg/Btn", &P::Btn),
         PathPart<P>("bg/Items/Items0/icon", PartKind::Image), PathPart<P>("bg/Items/Items0/text", PartKind::Text),
         ButtonPart("bg/Btn", &P::OnClickedHideBtn)});
    return table;
}

void RacingRewardPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, Row(*this, 10437));
}

void RacingRewardPanel::Init(const std::any&) {
    // Kept for the panel's whole showing: the picture, the reward list and the flying rewards in
    // OnClickedHideBtn all follow this one value.
    IsWin = LastWon();
    // Stays off until Reveal brings the slots in, so the panel cannot be left by this button
    // before then.
    SetBtnInteractable(false);
    if (engine::SkeletonAnimation* figure = RacingEvent::Skeleton(Figure, "RacingResult")) {
        UtilTools::RefreshSkeletonAttachments(figure, IsWin ? "x1" : "x2");
        figure->ShowPicture();
        figure->SetAnimation(0, "stand1", true);
    }
    // Hidden here although its text is written below; Reveal shows it once the last slot has
    // grown.
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
    NodeLookup::Show(One, IsWin);
    NodeLookup::Show(Two, !IsWin);
    const engine::Handle<RacingRewardPanel> held = handle<RacingRewardPanel>();
    ShowAni([held] {
        if (RacingRewardPanel* panel = held.get()) panel->Reveal();
    });
    // The race just finished: its level is one behind the record's.
    const FeierPassItemConfigs* row = RacingRules::RewardRow(RacingEvent::Rows(), RacingEvent::Data().Level - 1);
    // Gives `list` something to refer to when there is no reward row, so the rest runs with a
    // count of zero and every slot is hidden.
    const std::vector<CommodityItem> none;
    const std::vector<CommodityItem>& list = row ? (IsWin ? row->Vip : row->Normal) : none;
    // Says where these rewards went, as the reward pop-up does.
    NodeLookup::Write(DescText, Row(*this, GetPiecePanel::DescRow(list)));
    // Filled anew at each opening. Entry i is the target x of slot i, and there are never more
    // entries than slots, which Reveal relies on.
    XList.clear();
    const int count = static_cast<int>(list.size());
    // Centres up to three slots 160 apart: one at 0, two at -80 and 80, three at -160, 0 and 160.
    const float first = count <= 1 ? 0.0f : count == 2 ? -80.0f : -160.0f;
    const auto& slots = Items ? Items->children() : std::vector<std::shared_ptr<Node>>{};
    for (size_t i = 0; i < slots.size(); ++i) {
        Node* slot = slots[i].get();
        slot->SetActive(static_cast<int>(i) < count);
        if (static_cast<int>(i) >= count) continue;
        // Slots wait at one point with no size; Reveal moves them to their own x at height 290 and
        // grows them to full size.
        slot->SetLocalScale({0, 0, 0});
        slot->SetLocalPosition({0, 30, 0});
        Node* iconNode = slot->Find("icon");
        auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
        UtilTools::getInstance().SetSprite(icon, list[i]);
        UtilTools::SetAdaptIconSize(icon, {kSlotIcon, kSlotIcon});
        Node* textNode = slot->Find("text");
        UtilTools::SetText(textNode ? textNode->GetComponent<Text>() : nullptr, list[i], "");
        XList.push_back(first + kSlotGap * static_cast<float>(i));
    }
}

void RacingRewardPanel::SetBtnInteractable(bool on) const {
    if (auto* button = Btn ? Btn->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
}

// Runs once the panel has opened: the top mask goes up, and after a delay "stand2" plays, then the
// slots come in, then the mask is lifted and the description appears. Every path that finds the
// panel alive has to end in `done`, or the mask would stay up.
void RacingRewardPanel::Reveal() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const engine::Handle<RacingRewardPanel> held = handle<RacingRewardPanel>();
    const auto slotsIn = [held] {
        RacingRewardPanel* panel = held.get();
        if (!panel) return;
        panel->SetBtnInteractable(true);
        const auto done = [held] {
            RacingRewardPanel* p = held.get();
            if (!p) return;
            if (CanvasMgr* m = p->canvasMgr()) m->HideTopMask();
            NodeLookup::Show(p->DescText ? p->DescText->node() : nullptr, true);
        };
        // Without slots there is no tween to call `done` at its end, so it is called directly.
        if (panel->XList.empty() || !panel->Items) return done();
        for (size_t i = 0; i < panel->XList.size() && i < panel->Items->children().size(); ++i) {
            Node* slot = panel->Items->children()[i].get();
            const float delay = kSlotStagger * static_cast<float>(i);
            engine::Tweens::LocalMove(slot, {panel->XList[i], 290, 0}, kSlotTime).SetEase(engine::Ease::Linear).SetDelay(delay);
            auto grow = engine::Tweens::Scale(slot, 1.0f, kSlotTime).SetEase(engine::Ease::Linear).SetDelay(delay);
            // Only the last slot reports the end, as its delay is the longest. With three slots
            // the delays are 0, 0.05 and 0.1, so the last one finishes at 0.5, after the others.
            if (i + 1 == panel->XList.size()) grow.OnComplete(done);
        }
    };
    ExtendTools::SetTimeOut(this, [held, slotsIn] {
        RacingRewardPanel* panel = held.get();
        engine::SkeletonAnimation* figure = panel ? RacingEvent::Skeleton(panel->Figure, "RacingResult") : nullptr;
        const auto entry = figure ? figure->SetAnimation(0, "stand2", false) : nullptr;
        // With no figure or no track there is no animation end to wait for, so the slots come in
        // at once.
        if (!entry) return slotsIn();
        // "stand2" does not loop, so its completion marks the moment to go on: the figure moves to
        // the looping "stand3" and the slots start. The skeleton is looked up again through the
        // handle, not captured.
        entry->complete = [held, slotsIn](engine::TrackEntry&) {
            if (RacingRewardPanel* p = held.get())
                if (engine::SkeletonAnimation* f = RacingEvent::Skeleton(p->Figure, "RacingResult")) f->SetAnimation(0, "stand3", true);
            slotsIn();
        };
    }, kRevealDelay);
}

// Only shows the rewards the finish has already paid.
void RacingRewardPanel::OnClickedHideBtn() {
    // Same lookup as in Init, with the level one back: after the first race Level is 1, so row 0
    // is used.
    const FeierPassItemConfigs* row = RacingRules::RewardRow(RacingEvent::Rows(), RacingEvent::Data().Level - 1);
    // Each reward flies from where its slot stands. The loop stops at the shorter of the list and
    // the slots, so a reward without a slot gets no animation.
    if (row && Items) {
        const std::vector<CommodityItem>& list = IsWin ? row->Vip : row->Normal;
        for (size_t i = 0; i < list.size() && i < Items->children().size(); ++i)
            UtilTools::getInstance().GetRewardAnimation(Items->children()[i]->localPosition(), list[i], static_cast<int>(i));
    }
    CanvasMgr* mgr = canvasMgr();
    Hide(*this);
    // False marks this as a later race, so the intro shows row 736 and not the first-race line.
    if (mgr) mgr->ShowRacingRoundPanel(false);
}

// --- the end summary

const PartTable<RacingEndPanel>& RacingEndPanel::Parts() {
    using P = RacingEndPanel;
    static const PartTable<P> table(
        "RacingEndPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/View/Content", &P::Content),
         NodePart("bg/Item", &P::Item), PathPart<P>("bg/Item/1"), PathPart<P>("bg/Item/2"),
         ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void RacingEndPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, Row(*this, 734));
    NodeLookup::Write(Desc1Text, Row(*this, 345));
    NodeLookup::Write(Desc2Text, Row(*this, 741));
    NodeLookup::Write(BtnText, Row(*this, 46));
    // This node is the template for the list entries: it stays hidden itself, and Init switches
    // each copy on or off.
    NodeLookup::Show(Item, false);
}

void RacingEndPanel::Init(const std::any&) {
    const std::vector<int>& ranking = RacingEvent::Data().Ranking;
    const engine::Handle<RacingEndPanel> held = handle<RacingEndPanel>();
    // Copied as a number, so the callback works with the count from the opening even if the record
    // changes meanwhile.
    const int results = static_cast<int>(ranking.size());
    ShowAni([held, results] {
        RacingEndPanel* panel = held.get();
        if (!panel || !panel->Content) return;
        // From seven results on, the list is shifted by its width less 280: a content 700 wide
        // goes to x 420. Shorter lists stay at 0. The width is read in the callback, after Init
        // has added the entries.
        const float x = results >= kEndListScroll ? panel->Content->size().x - kEndListWidth : 0.0f;
        panel->Content->SetLocalPosition({x, panel->Content->localPosition().y, 0});
    });
    if (!Content || !Item) return;
    // Adds only the missing entries, so reopening the panel reuses the earlier copies.
    while (Content->children().size() < ranking.size()) {
        Node* copy = Node::Instantiate(*Item, Content);
        copy->SetLocalScale({1, 1, 1});
    }
    for (size_t k = 0; k < Content->children().size(); ++k) {
        Node* entry = Content->children()[k].get();
        // Entries beyond the results are hidden, not removed: with 5 entries and 3 results, the
        // last two go dark.
        entry->SetActive(k < ranking.size());
        if (k >= ranking.size()) continue;
        NodeLookup::Show(entry->Find("1"), ranking[k] == 1);
        NodeLookup::Show(entry->Find("2"), ranking[k] != 1);
    }
}

void RacingEndPanel::OnClickedCloseBtn() {
    // The queue entry goes before the base close, which hands the queue on; in the other order
    // this panel would still be in it.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(RacingEvent::kEndPanel);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
