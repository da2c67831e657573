/*
 * Draws the Bailey track from the saved record, then claims the owed steps one at a time. Init
 * reads the claimed and reached steps into LastCount and Count first, because the drawing methods
 * build on them. AnimationInit then starts a loop: it grows one segment, Claimed pays that step
 * and opens the reward panel, and closing that panel calls AnimationInit again. Once LastCount has
 * caught up with Count, AnimationFinish draws the step still under way. The loop's callbacks hold
 * the panel through a handle, since it may be gone by then.
 */
#include "events/races/BaileyPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/RoleFigure.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/PassTrack.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/BaileyData.h"
#include "core/data/CharacterType.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/common/MilestoneClaim.h"
#include "events/races/BaileyEvent.h"
#include "events/races/RaceEvent.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/IconBox.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kBigIcon{90, 90};
constexpr engine::Vec2 kSmallIcon{42, 42};
constexpr float kRewardWidth = 100;
constexpr float kRewardRow = 46;
constexpr float kRewardBase = 14;
constexpr float kRewardIconX = -22;
constexpr float kRewardCountX = 24;

int Steps() { return static_cast<int>(BaileyEvent::Steps().size()); }
// The floor of 1 keeps an empty step list from dividing by zero. Five steps give segments 126
// wide.
float SegmentWidth() { return BaileyPanel::kBarWidth / static_cast<float>(std::max(1, Steps())); }
// The x of a step's left end, with the bar centred on 0: of five steps, step 0 starts at -315 and
// step 4 at 189.
float SegmentX(int i) { return SegmentWidth() * static_cast<float>(i) - BaileyPanel::kBarWidth / 2; }

// Copies of `item` under `content` until it holds `n`; those from n on are put away.
void Fill(engine::Node* content, engine::Node* item, int n) {
    if (!content || !item) return;
    // Only the shortfall is made, so a reopened panel reuses its nodes. A failed copy ends the
    // loop, which would otherwise never reach n.
    while (static_cast<int>(content->childCount()) < n) {
        engine::Node* made = engine::Node::Instantiate(*item, content);
        if (!made) break;
        made->SetLocalScale({1, 1, 1});
    }
    for (int i = 0; i < static_cast<int>(content->childCount()); ++i) content->children()[static_cast<size_t>(i)]->SetActive(i < n);
}

// The clamp keeps the name within _1 to _3, so a card without rewards takes the one-row picture.
std::string RewardCardSprite(int rows) { return "icon/bailey_reward_bg_" + std::to_string(std::clamp(rows, 1, 3)); }

// "icon/bailey_icon_" + (a + base): a is 0 for the first step, 2 for the last, 1 between.
std::string SegmentSprite(int i, int base) {
    // A lone step counts as the first. Base 4 gives claimed segments icons 4 to 6, base 1 gives
    // the segment in progress icons 1 to 3.
    const int a = i == 0 ? 0 : i == Steps() - 1 ? 2 : 1;
    return "icon/bailey_icon_" + std::to_string(a + base);
}

// Each reward's picture at `icons[i]` and its amount at `counts[i]` (shown as the other reward
// rows show it); slots without a reward are hidden.
void ShowRewards(const engine::Node& root, const std::vector<CommodityItem>& items, const std::array<const char*, 3>& icons,
                 const std::array<const char*, 3>& counts, engine::Vec2 fit) {
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::Node* slot = root.Find(icons[i]);
        engine::Node* count = root.Find(counts[i]);
        NodeLookup::Show(slot, i < items.size());
        // Each count is hidden first, so a reused node does not keep an old amount in a slot that
        // is now empty. LayRewardRows later goes by the counts' active state.
        NodeLookup::Show(count, false);
        auto* icon = slot ? slot->GetComponent<engine::Image>() : nullptr;
        if (i >= items.size() || !icon) continue;
        UtilTools::getInstance().SetSprite(icon, items[i]);
        UtilTools::SetAdaptIconSize(icon, fit);
        UtilTools::SetText(count ? count->GetComponent<engine::Text>() : nullptr, items[i], "");
    }
}

// A reward card's rows, first reward on top, centred on the card; a picture without an amount
// stands in the middle of its row.
void LayRewardRows(engine::Node& card, int rows) {
    for (int i = 0; i < rows; ++i) {
        // Rows spread evenly about y 0: three lie at 46, 0 and -46, two at 23 and -23. Slot names
        // run down from 3, in the order RewardInit passes them, so img3 holds the first reward.
        const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(i)) * kRewardRow;
        engine::Node* icon = card.Find("img" + std::to_string(3 - i));
        engine::Node* count = card.Find("count" + std::to_string(3 - i));
        const bool counted = count && count->activeSelf();
        if (icon) icon->SetLocalPosition({counted ? kRewardIconX : 0, y, 0});
        if (count) count->SetLocalPosition({kRewardCountX, y, 0});
    }
}

}  // namespace

const PartTable<BaileyPanel>& BaileyPanel::Parts() {
    using P = BaileyPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/End/EndText", &P::EndText, PartKind::Text),
         NodePart("bg/Track/BoardContent", &P::BoardContent), NodePart("bg/Track/BoardItem", &P::BoardItem),
         NodePart("bg/Track/Content", &P::Content), NodePart("bg/Track/Item", &P::Item),
         NodePart("bg/Track/RewardContent", &P::RewardContent), NodePart("bg/Track/RewardItem", &P::RewardItem),
         NodePart("bg/Progress/Top", &P::Top), NodePart("bg/End", &P::End), NodePart("bg/Btn", &P::Btn),
         NodePart("bg/Progress/ProgressIcon", &P::ProgressIcon), NodePart("bg/Role", &P::RoleNode),
         PathPart<P>("bg/img4", PartKind::Image), PathPart<P>("bg/img5", PartKind::Image), PathPart<P>("bg/img6", PartKind::Image),
         PathPart<P>("bg/count4", PartKind::Text), PathPart<P>("bg/count5", PartKind::Text), PathPart<P>("bg/count6", PartKind::Text),
         ButtonPart("bg/Btn", &P::OnClickedStartBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void BaileyPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
    NodeLookup::Write(EndText, PanelParts::Text(mgr, kEndRow));
    const int n = Steps();
    Fill(BoardContent, BoardItem, n - 1);
    // n steps need n - 1 marks, one on each inner boundary: five steps put them at x -189, -63, 63
    // and 189.
    for (int i = 0; i + 1 < n && BoardContent; ++i) {
        engine::Node* mark = BoardContent->children()[static_cast<size_t>(i)].get();
        mark->SetLocalPosition({SegmentX(i + 1), kBarY, 0});
        mark->SetLocalScale({1, 1, 1});
    }
}

void BaileyPanel::Init(const std::any& data) {
    const bool* isEnd = std::any_cast<bool>(&data);
    // Data that is missing or not a bool opens the ordinary view.
    isEnd_ = isEnd && *isEnd;
    const Interface* hud = Interface::getInstance();
    const bool peak = hud && hud->PeakBtn && hud->PeakBtn->activeInHierarchy();
    IconBox::CoinOrBadge(ProgressIcon, peak);
    ShowAni();
    StartCountDown();
    // Dressed first: taking a skin starts the figure over, so the description's clip plays on.
    Role = RoleFigure::Picture(RoleNode, CharacterType::Bailey);
    CountInit();
    IconInit();
    DescInit();
    ContentInit();
    ProgressInit();
    RewardInit();
    AnimationInit();
    NodeLookup::Show(End, isEnd_);
    NodeLookup::Show(Btn, !isEnd_);
}

void BaileyPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, Id(Activity::Bailey)); }

// LastCount is the index of the last claimed step and Count that of the last reached one; -1
// stands for none. The gap between them is what AnimationInit works off.
void BaileyPanel::CountInit() {
    const MilestoneClaim::Indexes at = MilestoneClaim::IndexesOf(BaileyEvent::Steps(), BaileyEvent::Track());
    LastCount = at.claimed;
    Count = at.reached;
}

// The step being worked towards, held at the last one when all are reached: with five steps, Count
// 1 gives 2 and Count 4 gives 4. Without steps it can be -1, hence the range checks in its
// callers.
int BaileyPanel::Next() const { return Count + 1 < Steps() ? Count + 1 : Count; }

void BaileyPanel::IconInit() {
    const auto& steps = BaileyEvent::Steps();
    const int next = Next();
    if (next < 0 || next >= Steps()) return;
    ShowRewards(*node(), MilestoneClaim::Resolve(steps[static_cast<size_t>(next)].Items, BaileyEvent::Network()),
                {"bg/img6", "bg/img5", "bg/img4"}, {"bg/count6", "bg/count5", "bg/count4"}, kBigIcon);
}

void BaileyPanel::DescInit() {
    // Points that cover all steps fix the text to row 362; until then each opening draws a row at
    // random.
    const bool done = BaileyEvent::Data().Count >= PassTrack::Total(BaileyEvent::Steps());
    const int row = done ? kDescRows[1] : kDescRows[static_cast<size_t>(engine::Random::Range(0, 3))];
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), row));
    RoleFigure::Play(Role, done ? "plot-stand" : "plot-kx", true);
}

engine::Node* BaileyPanel::Segment(int step) const {
    if (!Content || step < 0 || step >= static_cast<int>(Content->childCount())) return nullptr;
    return Content->children()[static_cast<size_t>(step)].get();
}

void BaileyPanel::ContentInit() {
    const int n = Steps();
    Fill(Content, Item, n);
    for (int i = 0; i < n; ++i) {
        engine::Node* segment = Segment(i);
        if (!segment) continue;
        // A tween left from an earlier opening would go on changing the width set here, so it is
        // ended first.
        engine::Tweens::Kill(segment);
        segment->SetSizeDelta({SegmentWidth(), kSegmentHeight});
        segment->SetLocalPosition({SegmentX(i), kBarY, 0});
        segment->SetLocalScale({1, 1, 1});
        // AnimationFinish may have given this segment its in-progress picture, so the claimed one
        // is put back. The size is written again afterwards, so the step width holds whatever the
        // picture change does to it.
        NodeLookup::SetIcon(segment, SegmentSprite(i, 4));
        segment->SetSizeDelta({SegmentWidth(), kSegmentHeight});
        // Steps reached but not yet claimed stay hidden here; AnimationInit grows them in one by
        // one.
        segment->SetActive(LastCount >= i);
    }
}

void BaileyPanel::ProgressInit() {
    const auto& steps = BaileyEvent::Steps();
    const int next = Next();
    if (next < 0 || next >= Steps()) return;
    // Points are measured from the start of the step. With steps of 10, 20 and 30 and 25 points,
    // step 1 is next, 10 points lie before it, and the 15 left of 20 fill 0.75 of the 490 width:
    // 367.5, with the text 15/20.
    const int before = PassTrack::Sum(steps, next - 1);
    const int need = steps[static_cast<size_t>(next)].Count;
    const int have = BaileyEvent::Data().Count - before;
    const float part = need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
    if (Top) Top->SetSizeDelta({kTopWidth * std::clamp(part, 0.0f, 1.0f), kTopHeight});
    NodeLookup::Write(ProgressText, std::to_string(std::clamp(have, 0, std::max(0, need))) + "/" + std::to_string(need));
}

void BaileyPanel::RewardInit() {
    const auto& steps = BaileyEvent::Steps();
    const int n = Steps();
    Fill(RewardContent, RewardItem, n);
    for (int i = 0; i < n && RewardContent; ++i) {
        engine::Node* reward = RewardContent->children()[static_cast<size_t>(i)].get();
        const auto items = MilestoneClaim::Resolve(steps[static_cast<size_t>(i)].Items, BaileyEvent::Network());
        const int shown = std::min(3, static_cast<int>(items.size()));
        // Half a segment past its left end centres the card under the step. The height follows the
        // rows shown: one row gives 60, three give 152.
        reward->SetLocalPosition({SegmentWidth() * 0.5f + SegmentX(i), kRewardY, 0});
        reward->SetSizeDelta({kRewardWidth, static_cast<float>(shown) * kRewardRow + kRewardBase});
        // One card picture per row count, drawn at that size, so its rim keeps its shape.
        if (auto* card = reward->GetComponent<engine::Image>()) card->SetSprite(RewardCardSprite(shown));
        ShowRewards(*reward, items, {"img3", "img2", "img1"}, {"count3", "count2", "count1"}, kSmallIcon);
        // Has to follow ShowRewards, because the counts' active state decides whether a picture
        // moves left.
        LayRewardRows(*reward, shown);
    }
}

void BaileyPanel::AnimationInit() {
    CanvasMgr* mgr = canvasMgr();
    // The second test keeps the next index inside the step list. From LastCount 0 and Count 2,
    // steps 1 and 2 are claimed in turn before the loop ends here.
    if (LastCount == Count || LastCount + 1 >= Steps()) return AnimationFinish();
    LastCount += 1;
    if (mgr) mgr->ShowTopMask();
    engine::Node* segment = Segment(LastCount);
    // A missing segment costs only the animation; the step is still claimed.
    if (!segment) return Claimed(LastCount);
    segment->SetActive(true);
    engine::Tweens::Kill(segment);
    segment->SetSizeDelta({0, kSegmentHeight});
    const engine::Handle<BaileyPanel> held = handle<BaileyPanel>();
    const int step = LastCount;
    engine::Tweens::SizeDelta(segment, {SegmentWidth(), kSegmentHeight}, kClaimSeconds).OnComplete([held, step] {
        if (BaileyPanel* panel = held.get()) panel->Claimed(step);
    });
}

// The step is recorded, paid and saved at once; the reward panel only shows it, and its close
// claims the next.
void BaileyPanel::Claimed(int step) {
    CanvasMgr* mgr = canvasMgr();
    const auto claimed = MilestoneClaim::TakeAndPay(BaileyEvent::Steps(), BaileyEvent::Track(), BaileyEvent::Network());
    if (mgr) mgr->HideTopMask();
    // The record decides which step is claimed, while `step` only says which one was drawn. If
    // they differ, nothing was owed or there is no manager to show the reward, the loop ends here,
    // because its next turn hangs on the reward panel's close.
    if (!claimed || claimed->step != step || !mgr) {
        if (claimed) engine::Log::Warning(kName, ": step ", step, " was drawn but step ", claimed->step, " was claimed");
        return AnimationFinish();
    }
    const engine::Handle<BaileyPanel> held = handle<BaileyPanel>();
    mgr->ShowGetPiecePanel(claimed->items, [held] {
        if (BaileyPanel* panel = held.get()) panel->AnimationInit();
    }, kRewardTitleRow);
}

void BaileyPanel::AnimationFinish() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->HideTopMask();
    BaileyData& data = BaileyEvent::Data();
    // IsEnd is cleared only in the end view and once nothing is owed, so leaving in the middle of
    // the claims keeps it set.
    if (isEnd_ && data.IsEnd && !MilestoneClaim::Owed(BaileyEvent::Steps(), BaileyEvent::Track())) {
        data.IsEnd = false;
        PlayerDataManager::Save();
    }
    const auto& steps = BaileyEvent::Steps();
    if (engine::Node* segment = Count + 1 < Steps() ? Segment(Count + 1) : nullptr) {
        const int need = steps[static_cast<size_t>(Count + 1)].Count;
        // Points past Last are taken as progress on the step after Count: 15 of 20 grow a segment
        // 126 wide to 94.5. When the last step is reached there is no such segment and nothing is
        // drawn.
        const float part = need > 0 ? static_cast<float>(data.Count - data.Last) / static_cast<float>(need) : 0.0f;
        NodeLookup::SetIcon(segment, SegmentSprite(Count + 1, 1));
        segment->SetActive(true);
        engine::Tweens::Kill(segment);
        segment->SetSizeDelta({0, kSegmentHeight});
        engine::Tweens::SizeDelta(segment, {SegmentWidth() * std::clamp(part, 0.0f, 1.0f), kSegmentHeight}, kProgressSeconds);
    }
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (TaskMgr* strip = TaskMgr::Find()) strip->ChestIconInit(true);
    RaceEvent::RefreshCard(Id(Activity::Bailey));
}

void BaileyPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    // With the board already showing, the button just closes the panel. From elsewhere it opens
    // the board, but only after the hide animation has run and the panel is inactive.
    if (mgr->IsCheckerboardPanelStatus()) return OnClickedCloseBtn();
    mgr->RemoveBulletBox(kName);
    StopCountDown();
    HideAni([this] {
        DisableInit();
        node()->SetActive(false);
        if (CanvasMgr* m = canvasMgr()) m->ShowCheckerboardPanel("");
    });
}

void BaileyPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
