/*
 * Shows the sign-in week and the row of boxes for accumulated days, and pays out their rewards.
 * AwakeInit binds the parts, connects the clicks and builds the boxes; Init then redraws
 * everything from the player's record. The claims share one order: SignRules returns the rewards,
 * an empty list ends the claim, and otherwise the rewards are granted, the player data is saved
 * and only the affected day or box is redrawn. Faces and boxes carry endless tweens, which
 * ClosePanel has to stop.
 */
#include "store/season/SignPanel.h"

#include <algorithm>
#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "net/PlatfromMgr.h"
#include "store/StoreUi.h"
#include "store/season/SignConfigs.h"
#include "store/season/SignRules.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 987;
constexpr int kDayRow = 990;
constexpr int kVideoRow = 986;
constexpr int kRewardTitleRow = 18;
constexpr int kClaimRow = 53;
constexpr float kBoxY = 370;
constexpr float kBoxSpan = 540;
constexpr float kBubbleY = 265;
constexpr float kClosedScale = 0.16f;
constexpr float kPulseScale = 0.18f;
constexpr float kSlotWidth = 80;
constexpr engine::Vec2 kDayIcon{128, 128};
constexpr engine::Vec2 kSlotIcon{80, 80};

// The live record, not a copy: the claim functions of SignRules are handed this reference.
SignData& Sign() { return RecordOf(Player().SignData); }

const SignConfigs& Configs() { return SignConfigs::Shipped(); }

// Day indices start at 0 and node names at 1, so index 0 is bg/item1 and index 6 is bg/item7.
std::string FaceName(int index) { return "bg/item" + std::to_string(index + 1); }

void ShowSlot(engine::Node* slot, const CommodityItem& item, engine::Vec2 size) {
    if (!slot) return;
    slot->SetActive(true);
    auto* icon = NodeLookup::At<engine::Image>(*slot, "icon", SignPanel::kName);
    if (!icon) return;
    UtilTools::getInstance().SetSprite(icon, item);
    // The fitting call receives only the icon, so the sprite has to be set before it.
    UtilTools::SetAdaptIconSize(icon, size);
    // The count sits on the icon.
    UtilTools::SetText(NodeLookup::TextAt(*icon->node(), "text", SignPanel::kName), item, "");
}

// Accepts a null node and a node without a button, so callers need not check.
void Interactable(engine::Node* node, bool on) {
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
}

}  // namespace

const PartTable<SignPanel>& SignPanel::Parts() {
    using P = SignPanel;
    using engine::Text;
    static const PartTable<P> table = [] {
        // Entries without a member are nodes that the code finds by path when it needs them;
        // listing them keeps every path the panel relies on in one table.
        std::vector<Part<P>> parts{ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                                   ComponentPart<Text>("bg/DayText", &P::DayText, PartKind::Text), NodePart("bg/Bar/Top", &P::Top),
                                   NodePart("bg/Btn", &P::Btn), NodePart("bg/Content", &P::Content),
                                   NodePart("bg/Content/Item", &P::Item), NodePart("bg/Reward", &P::Reward),
                                   NodePart("bg/WeekItem", &P::WeekItem), NodePart("bg/EffectParent", &P::EffectParent),
                                   PathPart<P>("bg/Content/Item/text", PartKind::Text),
                                   PathPart<P>("bg/Content/Item/tip/icon1"), PathPart<P>("bg/Content/Item/tip/icon2", PartKind::Button),
                                   PathPart<P>("bg/Content/Item/tip/complete"), PathPart<P>("bg/Reward/bg"),
                                   PathPart<P>("bg/item7/2/content"),
                                   ButtonPart("bg/Btn", &P::OnClickedEventBtn), ButtonPart("bg/Reward/HideBoxBtn", &P::OnClickedHideBoxBtn),
                                   ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)};
        for (int j = 1; j <= 4; ++j) parts.push_back(PathPart<P>("bg/Reward/item" + std::to_string(j) + "/icon", PartKind::Image));
        for (int i = 0; i < kDays; ++i) {
            const std::string face = FaceName(i);
            for (const char* part : {"/1", "/1/desc", "/2", "/2/desc", "/2/video/text", "/2/complete"})
                parts.push_back(PathPart<P>(face + part));
            // The open face and the video node take clicks, so they are listed as buttons here.
            parts.push_back(PathPart<P>(face + "/1", PartKind::Button));
            parts.push_back(PathPart<P>(face + "/2/video", PartKind::Button));
            // The last day has no single icon; SevenItemInit fills a row of entries in its place.
            if (i < kDays - 1) parts.push_back(PathPart<P>(face + "/2/icon/text", PartKind::Text));
        }
        return PartTable<P>(kName, std::move(parts));
    }();
    return table;
}

// Each day has two child nodes, 1 for the unclaimed look and 2 for the claimed one, and ItemInit
// shows one of them at a time.
engine::Node* SignPanel::Face(int index, bool claimed) const { return node()->Find(FaceName(index) + (claimed ? "/2" : "/1")); }

// Gives null for an index outside the children, or when Content was not bound.
engine::Node* SignPanel::Box(int index) const {
    return Content && index >= 0 && index < Content->childCount() ? Content->GetChild(index) : nullptr;
}

void SignPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    for (int i = 0; i < kDays; ++i) {
        // The index is captured by value, so each handler keeps its own day after the loop moves
        // on.
        StoreUi::OnClick(Face(i, false), [this, i] { OnClickedItemBtn(i); });
        StoreUi::OnClick(node()->Find(FaceName(i) + "/2/video"), [this, i] { OnClickedVideoBtn(i); });
    }
    SetLanguageInit();
    // Needs Content and Item, so it has to come after Bind.
    LoadContent();
    ItemTextInit();
}

void SignPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    StoreUi::WriteAt(node(), "bg/Btn/BtnText", StoreUi::Text(*this, kClaimRow));
}

void SignPanel::LoadContent() {
    const auto& boxes = Configs().Reward;
    if (!Content || !Item || boxes.empty()) return;
    // At least 1, because the box positions are divided by it.
    const float last = static_cast<float>(std::max(1, boxes.back().Index));
    // The template is itself a child of Content and serves as box 0, so copies are added only
    // until the counts match. The second child is then named Item1.
    while (Content->childCount() < static_cast<int>(boxes.size())) {
        engine::Node* copy = engine::Node::Instantiate(*Item, Content);
        copy->SetName("Item" + std::to_string(Content->childCount() - 1));
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({0, 0, 0});
    }
    for (int k = 0; k < static_cast<int>(boxes.size()); ++k) {
        engine::Node* box = Box(k);
        // Spreads the boxes over 540 units around the centre in proportion to their day. With a
        // last Index of 30, day 15 stands at 0 and day 30 at 270.
        box->SetLocalPosition({kBoxSpan / last * static_cast<float>(boxes[static_cast<size_t>(k)].Index) - kBoxSpan / 2, kBoxY, 0});
        StoreUi::WriteAt(box, "text", std::to_string(boxes[static_cast<size_t>(k)].Index));
        StoreUi::OnClick(box->Find("tip/icon2"), [this, k] { OnClickedBoxBtn(k); });
    }
}

void SignPanel::ItemTextInit() {
    const std::string video = "<sprite=0>" + StoreUi::Text(*this, kVideoRow);
    for (int i = 0; i < kDays; ++i) {
        const std::string line = StoreUi::Fill(*this, kDayRow, std::to_string(i + 1));
        const engine::Node* face = node()->Find(FaceName(i));
        StoreUi::WriteAt(face, "1/desc", line);
        StoreUi::WriteAt(face, "2/desc", line);
        StoreUi::WriteAt(face, "2/video/text", video);
    }
}

void SignPanel::Init(const std::any&) {
    ShowAni();
    // The bubble may still be open from an earlier showing, so it starts hidden.
    NodeLookup::Show(Reward, false);
    ContentInit();
    for (int i = 0; i < kDays; ++i) ItemInit(i);
    DayInit();
    // This is more than looks: OnClickedCloseBtn reads the button's visibility to decide whether a
    // claim is still due.
    NodeLookup::Show(Btn, !SignRules::TodayClaimed(Sign()));
}

void SignPanel::ContentInit() {
    for (int k = 0; k < static_cast<int>(Configs().Reward.size()); ++k) BoxInit(k, true);
}

void SignPanel::AccumulateItemInit(int index) { BoxInit(index, false); }

// With all set, the tip's bobbing and the closed box's pulse are set up as well. After a single
// claim it is false: the tip's motion is left alone, the pulse ends and the icons change.
void SignPanel::BoxInit(int index, bool all) {
    engine::Node* box = Box(index);
    if (!box || index >= static_cast<int>(Configs().Reward.size())) return;
    const SignItemConfigs& row = Configs().Reward[static_cast<size_t>(index)];
    const SignData& sign = Sign();
    const bool claimed = SignRules::BoxClaimed(sign, row);
    const bool reached = SignRules::BoxReached(sign, row);
    engine::Node* tip = box->Find("tip");
    engine::Node* closed = box->Find("tip/icon2");
    if (tip && all) {
        // An endless tween from an earlier call would keep running and leave the tip off its
        // place, so it is stopped and the position reset first.
        engine::Tweens::Kill(tip);
        tip->SetLocalPosition({0, 0, 0});
        // Only the next box to be reached bobs. It starts at -10 and moves to 10 and back, one
        // second each way, after a delay of half a second.
        if (SignRules::FirstUnreachedBox(sign, Configs()) == index) {
            tip->SetLocalPosition({0, -10, 0});
            engine::Tweens::LocalMoveY(tip, 10, 1).SetDelay(0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    if (closed) {
        engine::Tweens::Kill(closed);
        // The pulse begins from the current scale, so it is put back to 0.16 before a new one runs
        // up to 0.18.
        closed->SetLocalScale({kClosedScale, kClosedScale, 1});
        if (all && reached && !claimed)
            engine::Tweens::Scale(closed, {kPulseScale, kPulseScale, 1}, 0.4f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
    StoreUi::ShowAt(box, "tip/icon1", claimed);
    StoreUi::ShowAt(box, "tip/complete", claimed);
    // The click handler sits on this icon, so hiding it also takes a claimed box out of reach of
    // taps.
    NodeLookup::Show(closed, !claimed);
}

void SignPanel::DayInit() {
    const SignData& sign = Sign();
    // Accumulate counts from 0 and the text from 1: a value of 4 is shown as day 5.
    NodeLookup::Write(DayText, StoreUi::Fill(*this, kDayRow, std::to_string(sign.Accumulate + 1)));
    const auto& boxes = Configs().Reward;
    // The same divisor as in LoadContent, so the bar and the boxes share one scale; without boxes
    // the cycle length stands in.
    const float last = boxes.empty() ? static_cast<float>(SignRules::kCycle) : static_cast<float>(std::max(1, boxes.back().Index));
    // With Accumulate 14 and a last Index of 30, the fill is 15/30, half of kBarWidth.
    if (Top) Top->SetSizeDelta({static_cast<float>(sign.Accumulate + 1) / last * kBarWidth, kBarHeight});
}

void SignPanel::ItemInit(int index) {
    const SignItemConfigs* row = SignRules::DayRow(Configs(), index);
    engine::Node* open = Face(index, false);
    engine::Node* done = Face(index, true);
    const SignData& sign = Sign();
    const bool claimed = ExtendTools::Contains(sign.GetWeek, index);
    NodeLookup::Show(open, !claimed);
    NodeLookup::Show(done, claimed);
    if (!claimed) {
        const bool today = sign.Week >= index;
        Interactable(open, today);
        if (open) {
            engine::Tweens::Kill(open);
            // A stopped pulse can leave the face enlarged, so the scale is restored before another
            // one starts.
            open->SetLocalScale({1, 1, 1});
            if (today) engine::Tweens::Scale(open, 1.1f, 0.3f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        }
        // What follows draws the claimed face only.
        return;
    }
    // The last day lists all its items, while the other days show just their first one.
    if (row && index == kDays - 1) SevenItemInit(*row);
    else if (row && !row->Items.empty() && done) ShowSlot(done, row->Items.front(), kDayIcon);
    // The video offer stays on a claimed day until its reward is taken; the complete mark then
    // replaces it.
    const bool video = ExtendTools::Contains(sign.GetVideo, index);
    StoreUi::ShowAt(done, "video", !video);
    StoreUi::ShowAt(done, "complete", video);
}

void SignPanel::SevenItemInit(const SignItemConfigs& info) {
    engine::Node* content = node()->Find("bg/item7/2/content");
    if (!content || !WeekItem) return;
    const int n = static_cast<int>(info.Items.size());
    // Entries are reused between calls: missing ones are added here, and surplus ones are hidden
    // below instead of destroyed.
    while (content->childCount() < n) {
        engine::Node* copy = engine::Node::Instantiate(*WeekItem, content);
        copy->SetName("WeekItem" + std::to_string(content->childCount() - 1));
    }
    for (int k = 0; k < content->childCount(); ++k) {
        engine::Node* entry = content->GetChild(k);
        if (k >= n) {
            entry->SetActive(false);
            continue;
        }
        // Centres the entries 150 apart: three of them stand at -150, 0 and 150.
        entry->SetLocalPosition({-static_cast<float>(n) * 150 / 2 + 75 + static_cast<float>(k) * 150, 0, 0});
        entry->SetLocalScale({1, 1, 1});
        ShowSlot(entry, info.Items[static_cast<size_t>(k)], kDayIcon);
    }
}

// Previews the contents of a box that is not reached yet, in one bubble shared by all boxes.
void SignPanel::RewardInit(int index) {
    if (!Reward || index < 0 || index >= static_cast<int>(Configs().Reward.size())) return;
    const auto& items = Configs().Reward[static_cast<size_t>(index)].Items;
    const engine::Node* box = Box(index);
    Reward->SetActive(true);
    // A tap on another box can come while the bubble is still animating, so the running sequence
    // is stopped before position and scale are reset.
    engine::Tweens::Kill(Reward);
    Reward->SetLocalPosition({box ? box->localPosition().x : 0, kBubbleY, 0});
    Reward->SetLocalScale({0, 0, 1});
    // The bubble has four slots, so items beyond the fourth are not shown.
    const int n = std::min(static_cast<int>(items.size()), 4);
    if (engine::Node* bg = Reward->Find("bg")) bg->SetSizeDelta({static_cast<float>(n) * kSlotWidth + 20, 104});
    // The x of the first slot in a centred row: three items give -80, 0 and 80, on a background
    // 260 wide.
    const float d = -40.0f * static_cast<float>(n - 1);
    for (int j = 0; j < 4; ++j) {
        engine::Node* slot = Reward->Find("item" + std::to_string(j + 1));
        if (!slot) continue;
        if (j >= n) {
            slot->SetActive(false);
            continue;
        }
        slot->SetLocalPosition({d + static_cast<float>(j) * kSlotWidth, 0, 0});
        slot->SetActive(true);
        if (auto* icon = NodeLookup::At<engine::Image>(*slot, "icon", kName)) {
            UtilTools::getInstance().SetSprite(icon, items[static_cast<size_t>(j)]);
            UtilTools::SetAdaptIconSize(icon, kSlotIcon);
        }
        // Here the count is a child of the slot, not of the icon as in ShowSlot.
        UtilTools::SetText(NodeLookup::TextAt(*slot, "text", kName), items[static_cast<size_t>(j)], "");
    }
    // The closing callback runs later, when the node may be gone, so it keeps a handle and not the
    // pointer.
    const engine::NodeHandle held = Reward->handle();
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::Scale(Reward, {1, 1, 1}, 0.3f).SetEase(engine::Ease::OutBack));
    sequence.AppendInterval(kBubbleSeconds);
    sequence.Append(engine::Tweens::Scale(Reward, {0, 0, 1}, 0.3f).SetEase(engine::Ease::InBack));
    sequence.AppendCallback([held] { NodeLookup::Show(held.get(), false); });
    // Kill finds the sequence through this target. Without it, the callback of an earlier bubble
    // could hide the one that replaced it.
    sequence.SetTarget(Reward);
}

// Hides at once, for closing the panel; the animated variant below is for the player's tap.
void SignPanel::HideRewardBox() {
    if (!Reward) return;
    engine::Tweens::Kill(Reward);
    Reward->SetActive(false);
}

void SignPanel::HideRewardBoxAnimation() {
    // A hidden bubble has nothing to shrink, so repeated taps end here.
    if (!Reward || !Reward->activeSelf()) return;
    engine::Tweens::Kill(Reward);
    const engine::NodeHandle held = Reward->handle();
    engine::Tweens::Scale(Reward, {0, 0, 1}, 0.3f).SetEase(engine::Ease::InBack).OnComplete([held] {
        NodeLookup::Show(held.get(), false);
    });
}

void SignPanel::OnClickedHideBoxBtn() { HideRewardBoxAnimation(); }

// Everything at once, no flights; the reward panel shows what came.
void SignPanel::GetReward(const std::vector<CommodityItem>& list) {
    // The rewards are granted before the canvas is looked up, so they arrive even if no reward
    // panel can be shown.
    UtilTools::getInstance().GetRewardList(list);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel(list, nullptr, kRewardTitleRow);
}

void SignPanel::Event() {
    // Hidden before the result is known. If it stayed visible after an empty claim,
    // OnClickedCloseBtn would keep calling Event and the panel could not be closed with its
    // button.
    NodeLookup::Show(Btn, false);
    // Read before ClaimToday receives the record, so the face redrawn below belongs to the day
    // that was current at the click.
    const int week = Sign().Week;
    const std::vector<CommodityItem> list = SignRules::ClaimToday(Sign(), Configs());
    if (list.empty()) return;
    GetReward(list);
    // Saved after the grant, so the claim and its rewards go into the same save.
    PlayerDataManager::Save();
    ItemInit(week);
}

void SignPanel::OnClickedEventBtn() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    Event();
}

void SignPanel::OnClickedItemBtn(int index) {
    // Taps on the faces of other days do nothing.
    if (index == Sign().Week) Event();
}

void SignPanel::OnClickedVideoBtn(int index) {
    // The video may end after the panel is gone, so the callback holds a handle. The reward is
    // still granted and saved then; only the display and the redraw are left out.
    PlatfromMgr::getInstance()->ShowVideo([held = handle<SignPanel>(), index] {
        const std::vector<CommodityItem> list = SignRules::ClaimVideo(Sign(), Configs(), index);
        // Nothing to pay means nothing to save or redraw.
        if (list.empty()) return;
        SignPanel* panel = held.get();
        if (panel) panel->GetReward(list);
        else UtilTools::getInstance().GetRewardList(list);
        PlayerDataManager::Save();
        if (panel) panel->ItemInit(index);
    }, nullptr);
}

void SignPanel::OnClickedBoxBtn(int index) {
    if (index < 0 || index >= static_cast<int>(Configs().Reward.size())) return;
    // A tap on an unreached box only opens the preview and leaves the record alone.
    if (!SignRules::BoxReached(Sign(), Configs().Reward[static_cast<size_t>(index)])) return RewardInit(index);
    const std::vector<CommodityItem> list = SignRules::ClaimBox(Sign(), Configs(), index);
    if (list.empty()) return;
    GetReward(list);
    PlayerDataManager::Save();
    // Redraws this box only; ContentInit would restart the motion of the others.
    AccumulateItemInit(index);
}

void SignPanel::OnClickedCloseBtn() {
    // Today's reward is never left behind: the first close claims it.
    if (NodeLookup::IsShown(Btn)) return Event();
    // The panel's own tweens and queue entry are cleared before the base class handles the close.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void SignPanel::ClosePanel() {
    HideRewardBox();
    // These tweens loop without end, so none of them would stop by itself. Box cannot return null
    // here, since k stays below the child count.
    for (int k = 0; Content && k < Content->childCount(); ++k) {
        engine::Node* box = Box(k);
        if (engine::Node* tip = box->Find("tip")) engine::Tweens::Kill(tip);
        if (engine::Node* closed = box->Find("tip/icon2")) engine::Tweens::Kill(closed);
    }
    for (int i = 0; i < kDays; ++i)
        if (engine::Node* open = Face(i, false)) engine::Tweens::Kill(open);
    if (EffectParent)
        for (const auto& effect : EffectParent->children()) engine::Node::Destroy(effect.get());
    // Takes this panel's name out of the queue, under which the daily roll may have put it.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
}

}  // namespace game
