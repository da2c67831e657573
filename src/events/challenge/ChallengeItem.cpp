/*
 * Shows one reward tier from the shared Challenge record and handles its receive tap. Init binds
 * the parts, blanks the row, and lets LockInit and StateInit turn on what the record calls for. A
 * tap either leads to the purchase or claims through ChallengeEvent, then runs Init again, so the
 * row follows the record instead of changing its own state. The lock depends on the purchase
 * alone, the rest of the row on points and received tiers.
 */
#include "events/challenge/ChallengeItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/UtilTools.h"
#include "core/data/ChallengeData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/challenge/ChallengeEvent.h"
#include "events/challenge/ChallengePanel.h"
#include "events/common/LockFall.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kRewardFit{128, 128};
constexpr const char* kBgInProgress = "icon/challenge_row_0";
constexpr const char* kBgReached = "icon/challenge_row_1";
// Eight jitters of [1, 3) around the home point, a hop to y 135 and the drop to y -445.
constexpr LockFall::Shape kShake{1, 3, 80, 8};

// Null unless the panel is active and of the expected type; callers then skip the panel's part.
ChallengePanel* OpenPanel() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsPanelActive(ChallengePanel::kName)) return nullptr;
    return dynamic_cast<ChallengePanel*>(mgr->GetPanel(ChallengePanel::kName));
}

}  // namespace

// One static table serves every row: it holds member pointers, and Bind fills them in for the
// instance it is given. "Btn" is listed twice, as a node to show or hide and as the source of the
// tap.
const PartTable<ChallengeItem>& ChallengeItem::Parts() {
    using P = ChallengeItem;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        "ChallengeItem",
        {ComponentPart<Image>("Bg", &P::Bg, PartKind::Image), NodePart("ProgressBottom", &P::ProgressBottom),
         NodePart("Progress", &P::Progress), NodePart("Icon", &P::Icon),
         ComponentPart<Image>("RewardIcon", &P::RewardIcon, PartKind::Image), NodePart("Complete", &P::Complete),
         NodePart("Lock", &P::Lock), NodePart("Btn", &P::Btn), ComponentPart<Text>("Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("DescText", &P::DescText, PartKind::Text), ComponentPart<Text>("CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("ProgressText", &P::ProgressText, PartKind::Text), NodePart("Mask", &P::Mask),
         ButtonPart("Btn", &P::OnClickedReceiveBtn)});
    return table;
}

void ChallengeItem::Awake() {
    // The flag is set before binding, so Init can call Awake itself and whichever comes second
    // does nothing.
    if (std::exchange(bound_, true)) return;
    Parts().Bind(*this, *node());
}

// Can be run again on a used row. After a tap the references are this row's own Target and Reward,
// so the assignments copy them onto themselves.
void ChallengeItem::Init(const CommodityItem& target, const CommodityItem& reward, int index) {
    Awake();
    Target = target;
    Reward = reward;
    Index = index;
    // StateInit only turns parts on, so everything state-dependent must be off first, or parts of
    // the previous state would stay visible.
    for (engine::Node* part : {ProgressBottom, Progress, Icon, Complete, Btn, Mask}) NodeLookup::Show(part, false);
    for (engine::Text* text : {DescText, ProgressText})
        if (text) text->node()->SetActive(false);
    if (Lock) {
        // A lock still shaking or falling would go on moving after the reset, so its tweens are
        // stopped before it is put back home.
        engine::Tweens::Kill(Lock);
        Lock->SetLocalPosition(kLockHome);
        Lock->SetActive(false);
    }
    UtilTools::getInstance().SetSprite(RewardIcon, reward);
    UtilTools::SetAdaptIconSize(RewardIcon, kRewardFit);
    UtilTools::SetText(CountText, reward, "");
    LockInit();
    StateInit();
}

void ChallengeItem::LockInit() { NodeLookup::Show(Lock, !ChallengeEvent::Data().IsPay); }

void ChallengeItem::StateInit() {
    const ChallengeData& data = ChallengeEvent::Data();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    using S = ChallengeRules::TierState;
    // Points are tested first: with a target of 100, a count of 99 is InProgress, while 100 is
    // Received or Receivable depending on the record. The purchase is not looked at, so an unpaid
    // track can show the button too.
    SiblingIndex = data.Count < Target.Count ? S::InProgress : ChallengeRules::Received(data, Index) ? S::Received : S::Receivable;
    if (Bg) {
        Bg->SetSprite(SiblingIndex == S::InProgress ? kBgInProgress : kBgReached);
        Bg->SetNativeSize();
    }
    switch (SiblingIndex) {
        case S::InProgress: {
            for (engine::Node* part : {ProgressBottom, Progress, Icon}) NodeLookup::Show(part, true);
            for (engine::Text* text : {DescText, ProgressText})
                if (text) text->node()->SetActive(true);
            NodeLookup::Write(ProgressText, std::to_string(data.Count) + "/" + std::to_string(Target.Count));
            std::string desc = PanelParts::Text(mgr, kDescRow);
            // Replaces the first |A| only; a text without it is shown unchanged.
            if (const auto at = desc.find("|A|"); at != std::string::npos) desc.replace(at, 3, std::to_string(Target.Count));
            NodeLookup::Write(DescText, desc);
            // The casts keep the fraction: 30 of 120 gives 0.25 and a bar 97.5 wide, where integer
            // division would give 0.
            const float part = Target.Count > 0 ? static_cast<float>(data.Count) / static_cast<float>(Target.Count) : 1.0f;
            if (Progress) Progress->SetSizeDelta({std::clamp(part, 0.0f, 1.0f) * kBarWidth, kBarHeight});
            break;
        }
        case S::Received:
            NodeLookup::Show(Complete, true);
            NodeLookup::Show(Mask, true);
            break;
        case S::Receivable:
            NodeLookup::Show(Btn, true);
            NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
            break;
    }
}

// Without the unlock a tap leads to the purchase; with it the tier is paid at once and its
// icon flies out of the row.
void ChallengeItem::OnClickedReceiveBtn() {
    ChallengePanel* panel = OpenPanel();
    if (!ChallengeEvent::Data().IsPay) {
        if (panel) panel->OnClickedBuyBtn();
        return;
    }
    // Receive checks the tier again and records it as received, so another tap yields no value and
    // starts no second flight.
    const auto paid = ChallengeEvent::Receive(Index);
    if (paid && RewardIcon) UtilTools::getInstance().GetRewardAnimation(RewardIcon->node()->position(), *paid, 0);
    // Runs whether or not anything was paid, which brings the row back in line with the record.
    Init(Target, Reward, Index);
    if (panel) panel->Refresh();
}

// Changes neither the record nor the row's state; a later Init puts the lock back at kLockHome and
// shows it only while the track is unpaid.
void ChallengeItem::UnlockAnimation(std::function<void()> done) { LockFall::Play(Lock, kLockHome, kShake, std::move(done)); }

}  // namespace game
