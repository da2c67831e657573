/*
 * Runs the countdown, spends and grants the three props, and shows the guide steps that lead the
 * player from box to slot. A routine calls UpdateDownTime once a second; each call writes the new
 * time to panel and record, redraws it and, at time out, goes to Finish, which saves and offers a
 * revive. Pausing only clears IsUpdate and leaves the routine alive, so Resume and Revive need no
 * new start. Props change the record first and then redraw through PropInit. Guide steps are gated
 * by one-time flags in the player's operate data, and FinishGuide puts the slots back as they
 * were.
 */
#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/DressData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/dress/DressFlight.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressRules.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"

// The play panel's clock, its three props and its first tutorial step.
namespace game {
namespace {

using engine::Node;
using engine::Vec3;

// Text row shown when Tip or Help finds no good that can be placed now.
constexpr int kNothingToDoRow = 3141;
// First and last step are both included in the range FinishGuide may close.
constexpr int kFirstGuideStep = 245;
constexpr int kLastGuideStep = 249;
// Length of one way of a yoyo blink, so a full blink out and back takes 1 s.
constexpr float kBlink = 0.5f;

// Returns a reference so callers change the count in place. Any type other than 0 or 1 lands on
// Help, so callers check the range themselves.
int& Prop(DressData& record, int type) {
    switch (type) {
        case 0: return record.TipCount;
        case 1: return record.TimeCount;
        default: return record.HelpCount;
    }
}

}  // namespace

// Changes the record in memory only; the time reaches storage with the next
// PlayerDataManager::Save.
void DressPanel::ChangeDownTime(int seconds) {
    DowncountTimeCount = seconds;
    DressHooks::Data().DowncountTime = seconds;
}

void DressPanel::CountdownInit() { NodeLookup::Write(TimeText, "<sprite=0> " + UtilTools::TimeCountDown(DowncountTimeCount)); }

// IsUpdate has to be set before the direct UpdateDownTime call, which would otherwise return at
// once. That call takes the first step immediately, and the routine takes the next ones a second
// apart. Stopping the old routine first keeps a second start from running two loops and taking two
// steps a second.
void DressPanel::StartCountdown() {
    IsUpdate = true;
    BoxGuide();
    StopRoutine(countdown_);
    UpdateDownTime();
    // The handle is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with the temporary lambda at the end of this statement.
    countdown_ = StartRoutine([](engine::Handle<DressPanel> me) -> engine::Routine {
        while (me.get()) {
            co_await engine::Seconds{1};
            // The panel can go away during the wait, so the handle is asked again before use.
            if (DressPanel* panel = me.get()) panel->UpdateDownTime();
        }
    }(handle<DressPanel>()));
}

// The new time is stored and drawn before the time-out test, so the last value is on screen when
// Finish runs.
void DressPanel::UpdateDownTime() {
    if (!IsUpdate) return;
    const DressRules::Tick tick = DressRules::Step(DowncountTimeCount);
    ChangeDownTime(tick.left);
    CountdownInit();
    if (tick.flash) CountdownAnimation();
    if (!tick.timeOut) return;
    IsUpdate = false;
    Finish();
}

void DressPanel::CountdownAnimation() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("Countdown");
    if (TimeText) {
        Node* text = TimeText->node();
        engine::Tweens::Kill(text);
        // A killed pulse can leave the text at any size between 1 and 1.15, so each pulse starts
        // again from 1.
        text->SetLocalScale({1, 1, 1});
        const engine::NodeHandle held = text->handle();
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(text, 1.15f, 0.2f).SetEase(engine::Ease::OutBack))
            .Append(engine::Tweens::Scale(text, 1.0f, 0.2f).SetEase(engine::Ease::InBack))
            .AppendCallback([held] {
                if (Node* n = held.get()) n->SetLocalScale({1, 1, 1});
            })
            .SetTarget(text);
    }
    if (Red) {
        engine::Tweens::Kill(Red);
        Red->SetColor(engine::Color::White());
        Red->node()->SetActive(true);
        const engine::Handle<engine::Image> held = Red->handle<engine::Image>();
        // Both the fade and the text pulse take 0.4 s, so they are over before the next one-second
        // tick.
        engine::Tweens::ColorTo(Red, {1, 1, 1, 0.3f}, 0.4f).SetEase(engine::Ease::Linear).OnComplete([held] {
            if (engine::Image* red = held.get()) red->node()->SetActive(false);
        });
    }
}

// The house stays saved as it stands, at 0 s: an app closed at the revive offer comes back to
// it with nothing charged again; only giving up resets the house.
void DressPanel::Finish() {
    // Play is stopped before the state is gathered. Time, view, filled slots and the place of each
    // good then go into the record, so the one Save below holds them all together.
    IsUpdate = false;
    Pause();
    ChangeDownTime(0);
    ChangeParentPositionScale(NodeParent ? NodeParent->localPosition() : Vec3{}, GetNodeScale());
    ChangeCompleteData();
    for (const DressItem* good : Goods()) ChangeAdriftData(*good);
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDressRevivePanel();
}

// Stops time and panning but not the routine, which goes on ticking without effect until IsUpdate
// is true again. Red is hidden here because the callback that would hide it belongs to the tween
// just killed.
void DressPanel::Pause() {
    IsUpdate = false;
    if (TimeText) engine::Tweens::Kill(TimeText->node());
    if (Red) {
        engine::Tweens::Kill(Red);
        Red->node()->SetActive(false);
    }
    SetIsUpdateNodeParentPosition(false);
}

void DressPanel::Resume() {
    IsUpdate = true;
    SetIsUpdateNodeParentPosition(true);
}

// Adds to the time left, which is 0 after Finish, so play goes on with exactly kRevive seconds.
// The routine was not stopped by Finish, and setting IsUpdate is enough to make its next tick
// count.
void DressPanel::Revive() {
    ChangeDownTime(DowncountTimeCount + DressRules::kRevive);
    ChangeParentPositionScale(NodeParent ? NodeParent->localPosition() : Vec3{}, GetNodeScale());
    ChangeCompleteData();
    for (const DressItem* good : Goods()) ChangeAdriftData(*good);
    PlayerDataManager::Save();
    CountdownInit();
    TextAnimation("+" + std::to_string(DressRules::kRevive));
    IsUpdate = true;
    SetIsUpdateNodeParentPosition(true);
}

// Floats a red copy of the clock text upwards: it waits 0.5 s, rises 200 units in 0.5 s and is
// then destroyed. The clock's place goes through world space because the copy hangs under
// TextParent.
void DressPanel::TextAnimation(const std::string& value) {
    if (!TimeText || !TextParent) return;
    Node* copy = Node::Instantiate(*TimeText->node(), TextParent);
    copy->SetLocalPosition(TextParent->InverseTransformPoint(TimeText->node()->position()));
    copy->SetLocalEulerAngles({0, 0, 0});
    // The clock may be copied in the middle of its pulse, so the size is set back to 1.
    copy->SetLocalScale({1, 1, 1});
    if (auto* text = copy->GetComponent<engine::Text>()) {
        text->SetText(value);
        text->SetColor({1, 0, 0, 1});
    }
    const engine::NodeHandle held = copy->handle();
    engine::Tweens::LocalMoveY(copy, copy->localPosition().y + 200, 0.5f)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held] {
            if (Node* n = held.get()) Node::Destroy(n);
        });
}

// --- props

void DressPanel::PropInit(int type) {
    // The type indexes the three arrays and IconList, so their order must match Prop and the type
    // must be 0 to 2. A count of 0 shows the add sign and hides the badge; a count of 2 does the
    // reverse.
    const int count = Prop(DressHooks::Data(), type);
    Node* add[] = {TipAdd, TimeAdd, HelpAdd};
    Node* badge[] = {TipCountObj, TimeCountObj, HelpCountObj};
    engine::Text* text[] = {TipCountText, TimeCountText, HelpCountText};
    const auto i = static_cast<size_t>(type);
    NodeLookup::Show(add[i], count < 1);
    NodeLookup::Show(badge[i], count > 0);
    NodeLookup::Write(text[i], count);
    if (Node* icon = IconList[i]) {
        engine::Tweens::Kill(icon);
        icon->SetLocalScale({1, 1, 1});
    }
}

// Tries the goods in order and places the first one that CheckCoincide accepts. Each is tested at
// its own slot's position, so the offset is {0, 0} and the decision rests on whether the good is
// moving and whether its slot may be filled yet.
void DressPanel::OnClickedTipBtn() {
    CanvasMgr* mgr = canvasMgr();
    DressData& record = DressHooks::Data();
    if (record.TipCount < 1) {
        Pause();
        if (mgr) mgr->ShowDressPickPanel(0);
        return;
    }
    // Must come before the search: a placement can open the step of PlacedGuide, and closing the
    // guide afterwards would take that step away again.
    FinishGuide();
    // The Tip is spent before the placement, whose save then holds both; a good that does not
    // fit hands it back.
    record.TipCount -= 1;
    for (DressItem* good : Goods()) {
        Node* slot = Slot(good->GetIndex());
        if (good->GetIsDestroy() || !slot || !GoodsParent) continue;
        if (!CheckCoincide(good->node(), GoodsParent->InverseTransformPoint(slot->position()), good->GetIndex())) continue;
        PropInit(0);
        return;
    }
    record.TipCount += 1;
    if (mgr) mgr->ShowText(kNothingToDoRow);
}

// The spent prop and the added time both change in the record with no save between them, so a
// stored record has both or neither.
void DressPanel::OnClickedTimeBtn() {
    DressData& record = DressHooks::Data();
    if (record.TimeCount < 1) {
        Pause();
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDressPickPanel(1);
        return;
    }
    record.TimeCount -= 1;
    PropInit(1);
    ChangeDownTime(DowncountTimeCount + DressRules::kTimeProp);
    CountdownInit();
    TextAnimation("+" + std::to_string(DressRules::kTimeProp));
}

// A circle already showing keeps its Help: a second press spends nothing.
void DressPanel::OnClickedHelpBtn() {
    CanvasMgr* mgr = canvasMgr();
    DressData& record = DressHooks::Data();
    if (record.HelpCount < 1) {
        Pause();
        if (mgr) mgr->ShowDressPickPanel(2);
        return;
    }
    // Tested after the empty count: with no Help left, a press opens the pick panel even while a
    // circle shows.
    if (CirIndex != -1) return;
    for (const DressItem* good : Goods()) {
        // Goods whose slot still waits for other slots are passed over, so the circle marks a
        // place that can be filled now.
        if (good->GetIsDestroy() || !CheckPlace(good->GetIndex())) continue;
        // Spent only once a good is found, so unlike the Tip there is nothing to hand back.
        record.HelpCount -= 1;
        PropInit(2);
        CirIndex = good->GetIndex();
        CreateCir(CirIndex);
        HouseIconInit(CirIndex);
        return;
    }
    if (mgr) mgr->ShowText(kNothingToDoRow);
}

void DressPanel::CreateCir(int slot) {
    Node* target = Slot(slot);
    if (!CirItem || !target || !NodeParent) return;
    Node* circle = CirItem->node();
    const engine::Vec2 size = target->size();
    // The smaller side decides, with 0.8 as the floor: a slot of 368 by 276 gives min(2, 1.5) =
    // 1.5, and one of 92 by 184 gives 0.5, raised to 0.8.
    const float scale = std::max(0.8f, std::min(size.x / 184, size.y / 184));
    circle->SetLocalScale({scale, scale, scale});
    const Vec3 at = NodeParent->InverseTransformPoint(target->position());
    circle->SetLocalPosition({at.x, at.y, 0});
    circle->SetLocalEulerAngles({0, 0, 0});
    circle->SetActive(true);
    engine::Tweens::Kill(CirItem);
    CirItem->SetColor(engine::Color::White());
    // Repeats without end until CompleteAnimation kills it when the marked slot is filled.
    engine::Tweens::ColorTo(CirItem, {1, 1, 1, 0.5f}, kBlink).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// Makes an empty slot visible and blinks it towards half-clear red, for Help and GoodGuide alike.
// FinishHouseAnimation takes back only the colour; hiding the slot again is done by FinishGuide.
void DressPanel::HouseIconInit(int slot) {
    Node* target = Slot(slot);
    if (!target) return;
    target->SetActive(true);
    NodeLookup::Show(target->Find("parent"), false);
    NodeLookup::Show(target->Find("mask"), true);
    if (auto* image = target->GetComponent<engine::Image>()) {
        engine::Tweens::Kill(image);
        engine::Tweens::ColorTo(image, {1, 0, 0, 0.5f}, kBlink).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// Goes through all slots because no list is kept of which ones blink.
void DressPanel::FinishHouseAnimation() {
    for (int s = 1; s <= Slots(); ++s)
        if (auto* image = Slot(s)->GetComponent<engine::Image>()) {
            engine::Tweens::Kill(image);
            image->SetColor(engine::Color::White());
        }
}

// The props are counted and saved before the flight starts, so closing the panel during the
// animation loses nothing.
void DressPanel::DressPickAnimation(Vec3 fromWorld, int type, int count) {
    if (type < 0 || type > 2) return;
    Prop(DressHooks::Data(), type) += count;
    PropInit(type);
    PlayerDataManager::Save();
    DressFlight::Fly(*node(), PrefabParent, fromWorld, IconList[static_cast<size_t>(type)], count);
}

// --- tutorial

void DressPanel::BoxGuide() {
    UserOperateData* flags = Player().OperateData.get();
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(kBoxGuideStep);
    // The flag is cleared only after all of these hold, so a step that cannot be shown now stays
    // due. Index 246 needs a list of at least 247 rows.
    if (!flags || !flags->dress1 || !mgr || !Btn || mgr->GuideData.List.size() <= step || !GetBoxStatus()) return;
    flags->dress1 = false;
    // A reference, so the changes below go into the shared guide list itself.
    GuideItemConfigs& row = mgr->GuideData.List[step];
    const Vec3 at = Btn->localPosition();
    row.Size = {160, 170};
    row.Position = {at.x, at.y};
    row.FingerPosition = {at.x, at.y - 40, 0};
    row.UpTransfrom = Btn->handle();
    mgr->ShowGuidePanel(kBoxGuideStep, row);
}

// The way from a new good to its slot, then the way back from a slot to its good; the slot
// blinks while the step shows.
void DressPanel::GoodGuide(const DressItem& good) {
    UserOperateData* flags = Player().OperateData.get();
    CanvasMgr* mgr = canvasMgr();
    Node* slot = Slot(good.GetIndex());
    // Tests the higher of the two possible steps, 249, which covers 247 as well.
    if (!flags || !mgr || !slot || !GoodsParent || mgr->GuideData.List.size() <= static_cast<size_t>(kSlotGuideStep)) return;
    const Vec3 from = node()->InverseTransformPoint(GoodsParent->TransformPoint(good.GetLocalPosition()));
    const Vec3 to = node()->InverseTransformPoint(slot->position());
    int step = 0;
    // With dress2 and dress4 both set, the first good clears dress2 and shows step 247, the second
    // clears dress4 and shows step 249, and a third leaves step at 0 and shows nothing.
    if (flags->dress4 && !flags->dress2) {
        flags->dress4 = false;
        step = kSlotGuideStep;
    } else if (flags->dress2) {
        flags->dress2 = false;
        step = kGoodGuideStep;
    }
    if (step == 0) return;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    // The finger and the arrow both run the way, so either look of the row shows it.
    const Vec3 start = step == kGoodGuideStep ? from : to;
    const Vec3 end = step == kGoodGuideStep ? to : from;
    row.StartArrowPosition = start;
    row.FinishArrowPosition = end;
    row.FingerPosition = row.StartFingerPosition = start;
    row.FinishFingerPosition = end;
    mgr->ShowGuidePanel(step, row);
    HouseIconInit(good.GetIndex());
}

// After the first placement, once: back to the box while it still holds goods.
void DressPanel::PlacedGuide() {
    UserOperateData* flags = Player().OperateData.get();
    if (!flags || !flags->dress3) return;
    // Cleared before the other tests, unlike in BoxGuide: if the box is already empty, the step is
    // dropped for good.
    flags->dress3 = false;
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(kPlacedGuideStep);
    if (!mgr || !Btn || mgr->GuideData.List.size() <= step || !GetBoxStatus()) return;
    GuideItemConfigs& row = mgr->GuideData.List[step];
    const Vec3 at = Btn->localPosition();
    row.Size = {160, 170};
    row.Position = {at.x, at.y};
    row.FingerPosition = {at.x, at.y - 40, 0};
    row.UpTransfrom = Btn->handle();
    mgr->ShowGuidePanel(kPlacedGuideStep, row);
}

// Only this event's own steps end here; another event's guide goes on.
void DressPanel::FinishGuide() {
    CanvasMgr* mgr = canvasMgr();
    const GuidePanel* guide = mgr ? mgr->GetGuidePanel() : nullptr;
    // guide is null whenever mgr is, so the first test covers both pointers.
    if (!guide || !mgr->GuidePanelStatus() || guide->Index < kFirstGuideStep || guide->Index > kLastGuideStep) return;
    FinishHouseAnimation();
    mgr->CloseGuidePanel();
    const std::vector<int>& placed = DressHooks::Data().CompleteList;
    // Hides slots that HouseIconInit made visible for a guide step. With 2 and 5 in the record's
    // list, only those two stay active.
    for (int s = 1; s <= Slots(); ++s)
        Slot(s)->SetActive(std::find(placed.begin(), placed.end(), s) != placed.end());
}

}  // namespace game
