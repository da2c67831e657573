/*
 * Runs a three-step offer whose progress is a count in the event's player record: 0 opens the
 * first pack, 1 the second, 2 the free gift. A purchase answer pays its step through PayStep and
 * then advances the count in CheckAnimation, which redraws the buttons through CheckLock and drops
 * the next lock; the gift takes the same path without a purchase. The payment code is static and
 * works from the event alone, because the panel may be gone when the answer arrives.
 */
#include "events/pass_panels/PassWelfarePanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassWelfareRows.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr int kFreeRow = 14;
constexpr int kOutOfOrderRow = 521;
constexpr int kDescRow = 907;
constexpr engine::Vec2 kIconFit{128, 128};

using P = PassWelfarePanel;

std::vector<Part<P>> PartList() {
    using engine::Text;
    std::vector<Part<P>> parts{
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart<Text>("bg/Btn1/Btn1Text", &P::Btn1Text, PartKind::Text),
        ComponentPart<Text>("bg/Btn2/Btn2Text", &P::Btn2Text, PartKind::Text),
        ComponentPart<Text>("bg/Buy3Btn/Btn3Text", &P::Btn3Text, PartKind::Text),
        ComponentPart<Text>("bg/GrayBtn1/Gray1Text", &P::Gray1Text, PartKind::Text),
        ComponentPart<Text>("bg/GrayBtn2/Gray2Text", &P::Gray2Text, PartKind::Text),
        ComponentPart<Text>("bg/Gray2DescText", &P::Gray2DescText, PartKind::Text),
        ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
        ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
        ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
        NodePart("bg/Btn1", &P::Btn1),
        NodePart("bg/GrayBtn1", &P::GrayBtn1),
        NodePart("bg/Btn2", &P::Btn2),
        NodePart("bg/GrayBtn2", &P::GrayBtn2),
        NodePart("bg/Step2/Lock2", &P::Lock2),
        NodePart("bg/Step3/Lock3", &P::Lock3),
        NodePart("bg/Arrow1", &P::Arrow1),
        NodePart("bg/Arrow2", &P::Arrow2),
        ButtonPart<P>("bg/Btn1", &P::OnClickedBuy1Btn),
        ButtonPart<P>("bg/Btn2", &P::OnClickedBuy2Btn),
        ButtonPart<P>("bg/Buy3Btn", &P::OnClickedBuy3Btn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    };
    // Node names count from 1 and the arrays from 0, so bg/icon4 and bg/text4 fill index 3. The
    // slot is captured by value because the setters run after the loop variable is gone.
    for (int n = 1; n <= P::kSlots; ++n) {
        const auto slot = static_cast<size_t>(n - 1);
        parts.push_back({"bg/icon" + std::to_string(n), PartKind::Image, [slot](P& p, engine::Node* node) {
                             p.Icons[slot] = node ? node->GetComponent<engine::Image>() : nullptr;
                             return p.Icons[slot] != nullptr;
                         }});
        parts.push_back({"bg/text" + std::to_string(n), PartKind::Text, [slot](P& p, engine::Node* node) {
                             p.Counts[slot] = node ? node->GetComponent<engine::Text>() : nullptr;
                             return p.Counts[slot] != nullptr;
                         }});
    }
    return parts;
}

// Returns a pointer into the event's configuration, so nothing is copied and the caller must not
// keep it past a change of that configuration. A missing table or step is logged with its number
// counted from 1 and gives null, which callers must check.
const std::vector<CommodityItem>* StepItems(const PassEvent& event, int index) {
    const auto* steps = event.Welfare ? event.Welfare() : nullptr;
    if (!steps || index < 0 || index >= static_cast<int>(steps->size())) {
        engine::Log::Error(event.Name, ": no welfare step ", index + 1, " in the configuration");
        return nullptr;
    }
    return &(*steps)[static_cast<size_t>(index)].Items;
}

const GameDataMgr* Tables() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->GetGameDataMgr() : nullptr;
}

}  // namespace

const PartTable<PassWelfarePanel>& PassWelfarePanel::Parts() {
    // Built on the first call and shared by every panel of this class; the setters therefore take
    // the panel as an argument.
    static const PartTable<P> table("PassWelfarePanel", PartList());
    return table;
}

void PassWelfarePanel::AwakeInit() {
    // Binding comes first, since the two calls after it write to the nodes it finds.
    Parts().Bind(*this, *node());
    ItemInit();
    SetLanguageInit();
}

void PassWelfarePanel::ItemInit() {
    const UtilTools& tools = UtilTools::getInstance();
    // Runs on across the steps, so the rewards fill the slots without gaps.
    int n = 0;
    for (int step = 0; step < PassWelfareRows::kSteps; ++step) {
        const std::vector<CommodityItem>* items = StepItems(*event_, step);
        if (!items) continue;
        for (const CommodityItem& reward : *items) {
            // Rewards beyond the nine slots are not drawn; the check also keeps the index inside
            // Icons and Counts.
            if (n >= kSlots) break;
            const auto slot = static_cast<size_t>(n++);
            if (engine::Image* icon = Icons[slot]) {
                tools.SetSprite(icon, reward);
                UtilTools::SetAdaptIconSize(icon, kIconFit);
                if (copy_->ownIconScale > 0) {
                    // Kinds that are not the event's own are set to 1 explicitly. With
                    // ownIconScale 0.8 an own-kind icon shrinks to 0.8 while its neighbours stay
                    // at 1.
                    const float s = PassEvents::IsOwnKind(*event_, reward, Tables()) ? copy_->ownIconScale : 1.0f;
                    icon->node()->SetLocalScale({s, s, s});
                }
            }
            UtilTools::SetText(Counts[slot], reward, "");
        }
    }
}

void PassWelfarePanel::SetLanguageInit() {
    const StoreTables& prices = StoreTables::Shipped();
    const PassPrices ids = PassEvents::PricesOf(*event_);
    const std::string first = prices.PriceText(ids.Welfare[0]);
    const std::string second = prices.PriceText(ids.Welfare[1]);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, copy_->titleRow));
    for (engine::Text* text : {Btn1Text, Gray1Text, Desc2Text, Desc3Text, Gray2DescText}) NodeLookup::Write(text, first);
    for (engine::Text* text : {Btn2Text, Gray2Text}) NodeLookup::Write(text, second);
    NodeLookup::Write(Btn3Text, StoreUi::Text(*this, kFreeRow));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, kDescRow));
}

void PassWelfarePanel::Init(const std::any&) {
    // Cleared before the save below, so that the stored record already has the flag down. An event
    // without this field is skipped.
    if (bool* pop = Record().IsPopWelfare) *pop = false;
    PlayerDataManager::Save();
    ShowAni();
    CheckLock();
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

void PassWelfarePanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    const PassRecord record = Record();
    // The text is rewritten only on the ticks the director marks as whole; without a director
    // every call writes it.
    if (!record.WelfareTime || (director && !director->GetUpdateWholeTime())) return;
    const int left = *record.WelfareTime - StoreUi::Now();
    NodeLookup::Write(TimeText, "<sprite=0> " + UtilTools::TimeCountDown(left));
}

void PassWelfarePanel::CheckLock() {
    // A lock may still be falling from an earlier step, so its tweens are stopped and it is put
    // back home before visibility is decided.
    for (engine::Node* lock : {Lock2, Lock3}) {
        if (!lock) continue;
        engine::Tweens::Kill(lock);
        lock->SetLocalPosition(kLockHome);
    }
    // The mask is otherwise released by the callback of the fall, which may just have been cut
    // short.
    ReleaseMask();
    // Each paid button and its grey twin are shown in opposite states. Count 0 shows both buttons
    // and both locks; count 1 turns the first button grey and hides Lock2 and Arrow1; count 2 does
    // the same for the second button, Lock3 and Arrow2.
    const int count = Count();
    NodeLookup::Show(Btn1, count < 1);
    NodeLookup::Show(Lock2, count < 1);
    NodeLookup::Show(Arrow1, count < 1);
    NodeLookup::Show(GrayBtn1, count > 0);
    NodeLookup::Show(Btn2, count < 2);
    NodeLookup::Show(Lock3, count < 2);
    NodeLookup::Show(Arrow2, count < 2);
    NodeLookup::Show(GrayBtn2, count > 1);
}

void PassWelfarePanel::OnClickedBuy1Btn() { Buy(PassEvents::PricesOf(*event_).Welfare[0], 0); }

void PassWelfarePanel::OnClickedBuy2Btn() {
    // The second button stays visible while its step is locked, so the order is enforced here with
    // a message and not by hiding it.
    if (Count() < 1) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kOutOfOrderRow);
        return;
    }
    Buy(PassEvents::PricesOf(*event_).Welfare[1], 1);
}

void PassWelfarePanel::OnClickedBuy3Btn() {
    if (Count() < 2) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kOutOfOrderRow);
        return;
    }
    // Pay before advancing: CheckAnimation resets the ladder and closes the panel at this step,
    // and the reward flights start from its icons.
    Reward(2);
    CheckAnimation();
}

void PassWelfarePanel::Buy(int priceId, int index) {
    const PassEvent& event = *event_;
    const std::string tag = copy_->Tag(priceId);
    // The answer can come after the panel is closed, so the callback holds a handle and the event,
    // not this.
    PlatfromMgr::getInstance()->Buy(priceId, tag, [held = handle<PassWelfarePanel>(), &event, tag, index] {
        PlatfromMgr::getInstance()->SendUmengEvent(tag);
        PassWelfarePanel* panel = held.get();
        PayStep(event, index, panel);
        // With the panel open, CheckAnimation moves the count on and plays the unlock. Without it
        // the count is set directly: index 0 gives 1, index 1 gives 2, so the next opening shows
        // the right step.
        if (panel) return panel->CheckAnimation();
        if (int* count = PassEvents::RecordOf(event).WelfareCount) *count = index + 1;
    }, nullptr);
}

void PassWelfarePanel::Reward(int index) { PayStep(*event_, index, this); }

void PassWelfarePanel::PayStep(const PassEvent& event, int index, PassWelfarePanel* shown) {
    const std::vector<CommodityItem>* items = StepItems(event, index);
    if (!items) return;
    PassRecord record = PassEvents::RecordOf(event);
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    for (size_t i = 0; i < items->size(); ++i) {
        const CommodityItem& reward = (*items)[i];
        // Three slots belong to each step, so the first reward of index 1 uses slot 3 and the last
        // of index 2 slot 8. This matches the running count in ItemInit as long as each step lists
        // three rewards.
        const size_t slot = static_cast<size_t>(index) * PassWelfareRows::kRewardsPerStep + i;
        // Null when no panel is shown or the slot lies outside the array; the reward is still
        // paid, only its flight is affected.
        engine::Image* icon = shown && slot < shown->Icons.size() ? shown->Icons[slot] : nullptr;
        const engine::Vec3 from = mgr && icon ? mgr->PrefabSpacePosition(icon->node()) : engine::Vec3{};
        // Rewards of other kinds go to the main game; the event's own kind is kept in its record
        // below.
        if (!PassEvents::IsOwnKind(event, reward, Tables())) {
            if (shown) shown->RewardInit(reward, from);
            else UtilTools::getInstance().GetRewardNoAnimation(reward);
            continue;
        }
        PassEvents::Keep(event, record, reward);
        if (icon) PassEvents::FlyToBoard(event, from, reward.Count, icon->sprite());
    }
}

void PassWelfarePanel::RewardInit(const CommodityItem& reward, engine::Vec3 position) const {
    const UtilTools& tools = UtilTools::getInstance();
    // The flight is only the visible half; the second call is the one PayStep also uses when there
    // is no panel to fly from.
    tools.GetRewardAnimation(position, reward, 0);
    tools.GetRewardNoAnimation(reward);
}

void PassWelfarePanel::CheckAnimation() {
    const PassRecord record = Record();
    if (!record.WelfareCount || !record.WelfareTime) return;
    // The old count names the step just paid: 0 becomes 1 and drops Lock2, 1 becomes 2 and drops
    // Lock3, and 2 wraps to 0, after which the time is set to -1, the record saved and the panel
    // closed.
    const int before = *record.WelfareCount;
    *record.WelfareCount = before < 2 ? before + 1 : 0;
    if (before < 2) {
        // Must come before LockAnimation, because it kills lock tweens and releases the mask that
        // the fall is about to take.
        CheckLock();
        LockAnimation(before == 0 ? Lock2 : Lock3, 0);
        return;
    }
    *record.WelfareTime = -1;
    PlayerDataManager::Save();
    OnClickedCloseBtn();
}

// The lock falls under the top mask the panel puts up itself.
void PassWelfarePanel::LockAnimation(engine::Node* lock, int value) {
    if (!lock) return;
    if (value == 0) mask_.Hold(canvasMgr());
    const engine::Handle<PassWelfarePanel> held = handle<PassWelfarePanel>();
    // The callback goes through a handle because the panel may be closed before the lock lands.
    LockFall::Play(lock, kLockHome, [held] {
        if (PassWelfarePanel* panel = held.get()) panel->ReleaseMask();
    });
}

void PassWelfarePanel::ReleaseMask() { mask_.Release(canvasMgr()); }

void PassWelfarePanel::ClosePanel() {
    // The pop-up entry is registered under the panel's name, so the name in the row must match it.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(copy_->name);
    Countdown::StopOn(*this);
}

void PassWelfarePanel::OnClickedCloseBtn() {
    // The countdown calls back into this panel, so it is stopped before the base class closes it.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

// The record comes by value but its fields are pointers, so writes through it reach the player's
// data. A field the event lacks is null and must be tested.
PassRecord PassWelfarePanel::Record() const { return PassEvents::RecordOf(*event_); }

int PassWelfarePanel::Count() const {
    const PassRecord record = Record();
    return record.WelfareCount ? *record.WelfareCount : 0;
}

}  // namespace game
