/*
 * Fills the Challenge panel with one row per tier, sells the unlock and settles the rewards on
 * leaving. Init must fill the rows before the lower description, since that step reads each row's
 * tier state back to choose its text and sort the list. The record and the level are asked of
 * ChallengeEvent on each use, so the panel keeps no copy of them. There are two ways out: after
 * the event's end the hide button pays what is owed, while the close button declines it.
 */
#include "events/challenge/ChallengePanel.h"

#include <string>

#include "core/ChallengeConfigs.h"
#include "core/data/ChallengeData.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/challenge/ChallengeEvent.h"
#include "events/challenge/ChallengeItem.h"
#include "events/challenge/ChallengeRules.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

// Replaces the first "|A|" only, whose length is the 3 below: "Win |A|" with 250 gives "Win 250".
// A text without the marker comes back unchanged.
std::string WithCount(std::string text, int count) {
    if (const auto at = text.find("|A|"); at != std::string::npos) text.replace(at, 3, std::to_string(count));
    return text;
}

}  // namespace

const PartTable<ChallengePanel>& ChallengePanel::Parts() {
    using P = ChallengePanel;
    using engine::Text;
    // Built on the first call and shared by all instances, which works because the entries hold
    // member pointers rather than addresses. "bg/Btn" is listed twice, once as the node BtnInit
    // hides and once as the button that is clicked.
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text), NodePart("bg/Btn", &P::Btn),
         NodePart("bg/Scroll/Content", &P::Content), NodePart("bg/Item", &P::Item), NodePart("bg/EffectParent", &P::EffectParent),
         ButtonPart("bg/Btn", &P::OnClickedBuyBtn), ButtonPart("bg/HideBtn", &P::OnClickedHideBtn),
         ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void ChallengePanel::AwakeInit() {
    // Has to come first: TitleText and EffectParent are null until the parts are bound.
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
    if (!EffectParent) return;
    if (engine::Node* effect = engine::Resources::Instantiate(kEffect, EffectParent)) {
        effect->SetLocalPosition({0, 0, 0});
        effect->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    }
}

void ChallengePanel::Init(const std::any&) {
    ShowAni();
    StartCountDown();
    ContentInit();
    Desc1TextInit();
    Desc2TextInit();
    BtnInit();
    // Drops the height left by earlier scrolling; x and z are kept.
    if (Content) {
        engine::Vec3 at = Content->localPosition();
        at.y = 0;
        Content->SetLocalPosition(at);
    }
}

// The time left is copied from the top bar button's text, so both show the same countdown. Without
// that button only the sprite tag is written.
void ChallengePanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(ChallengeRules::kActivity) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0>" + (button ? button->text() : std::string()));
}

// Rows come in their current order under Content, which after Desc2TextInit is the sorted order
// and not the tier order. A position in this list is therefore no tier number unless ContentInit
// has just assigned it.
std::vector<ChallengeItem*> ChallengePanel::Rows() const {
    std::vector<ChallengeItem*> rows;
    if (!Content) return rows;
    for (const auto& child : Content->children())
        if (auto* row = child->GetComponent<ChallengeItem>()) rows.push_back(row);
    return rows;
}

void ChallengePanel::ContentInit() {
    const ChallengeItemConfigs* row = ChallengeEvent::Row();
    if (!row || !Content || !Item) return;
    const int tiers = ChallengeRules::Tiers(*row);
    // Rows from an earlier filling are reused and only the shortfall is made: 3 children and 5
    // tiers give 2 new ones. The break keeps a failed copy from looping forever.
    while (static_cast<int>(Content->childCount()) < tiers) {
        engine::Node* made = engine::Node::Instantiate(*Item, Content);
        if (!made) break;
        made->SetLocalScale({1, 1, 1});
    }
    const auto rows = Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        ChallengeItem& item = *rows[static_cast<size_t>(i)];
        // Surplus rows are hidden, not destroyed, so a later level with more tiers can use them
        // again.
        item.node()->SetActive(i < tiers);
        if (i >= tiers) continue;
        const CommodityItem* target = ChallengeRules::Target(*row, i);
        const CommodityItem* reward = ChallengeRules::Reward(*row, i);
        // A tier whose target or reward entry holds no items has nothing to show, so its row is
        // hidden too.
        if (target && reward) item.Init(*target, *reward, i);
        else item.node()->SetActive(false);
    }
}

void ChallengePanel::Desc1TextInit() {
    const ChallengeItemConfigs* row = ChallengeEvent::Row();
    NodeLookup::Write(Desc1Text, WithCount(PanelParts::Text(canvasMgr(), kTotalRow), row ? ChallengeRules::TotalReward(*row) : 0) +
                                     "<sprite=0>");
}

void ChallengePanel::Desc2TextInit() {
    const ChallengeData& data = ChallengeEvent::Data();
    const ChallengeItemConfigs* row = ChallengeEvent::Row();
    const auto rows = Rows();
    Nodes.clear();
    std::vector<ChallengeRules::TierState> states;
    int received = 0;
    for (ChallengeItem* item : rows) {
        Nodes.push_back(item->node());
        // SiblingIndex holds the row's tier state here, not its place under the parent.
        states.push_back(item->SiblingIndex);
        received += item->SiblingIndex == ChallengeRules::TierState::Received ? 1 : 0;
    }
    const int tiers = row ? ChallengeRules::Tiers(*row) : 0;
    // The unpaid text wins over the others. Once paid, 4 of 5 tiers received still gives kPaidRow
    // and the fifth switches to kAllReceivedRow.
    const int text = !data.IsPay ? kUnpaidRow : received < tiers ? kPaidRow : kAllReceivedRow;
    NodeLookup::Write(Desc2Text, PanelParts::Text(canvasMgr(), text));
    const std::vector<int> order = ChallengeRules::Order(states);
    // Placed from the first position up, so each row lands where its group puts it.
    std::vector<engine::Node*> placed(Nodes.size(), nullptr);
    // Turns "row i goes to position order[i]" into "position k holds this row". States in
    // progress, receivable, received give the order 1, 0, 2, so the second row is placed first.
    for (size_t i = 0; i < Nodes.size(); ++i) placed[static_cast<size_t>(order[i])] = Nodes[i];
    for (size_t k = 0; k < placed.size(); ++k)
        if (placed[k]) placed[k]->SetSiblingIndex(static_cast<int>(k));
}

void ChallengePanel::BtnInit() {
    const bool unpaid = !ChallengeEvent::Data().IsPay;
    NodeLookup::Show(Btn, unpaid);
    if (unpaid) NodeLookup::Write(BtnText, StoreTables::Shipped().PriceText(ChallengeEvent::PriceId()));
}

// Does not refill the rows, so a row must have updated its own state before calling this, or the
// text and the order stay as they were.
void ChallengePanel::Refresh() {
    Desc2TextInit();
    ChallengeEvent::UpdateChallengeData(0);
}

// The unlock is recorded whether or not the panel is still open when the answer comes.
void ChallengePanel::OnClickedBuyBtn() {
    const std::string tag = ChallengeEvent::Tag();
    PlatfromMgr::getInstance()->Buy(ChallengeEvent::PriceId(), tag, [tag] {
        PlatfromMgr::getInstance()->SendUmengEvent(tag);
        // Recorded before the panel is touched, because Unlocked ends in BtnInit, which reads
        // IsPay to decide whether the button goes.
        ChallengeEvent::Bought();
        // The panel is looked up by name instead of being captured, as it may have been destroyed
        // while the purchase ran.
        CanvasMgr* mgr = CanvasMgr::getInstance();
        if (!mgr || !mgr->IsPanelActive(kName)) return;
        if (auto* panel = dynamic_cast<ChallengePanel*>(mgr->GetPanel(kName))) panel->Unlocked();
    }, nullptr);
}

void ChallengePanel::Unlocked() {
    CanvasMgr* mgr = canvasMgr();
    const auto rows = Rows();
    bool blocked = false;
    // All the animations share one mask: the first active row raises it and only that row's
    // callback lowers it. With no active row it is never raised.
    for (ChallengeItem* item : rows) {
        if (!item->node()->activeSelf()) continue;
        if (mgr && !blocked) mgr->ShowTopMask();
        const bool first = !blocked;
        blocked = true;
        item->UnlockAnimation([first] {
            if (CanvasMgr* m = CanvasMgr::getInstance(); m && first) m->HideTopMask();
        });
    }
    BtnInit();
}

void ChallengePanel::OnClickedHideBtn() {
    if (!ChallengeEvent::Ended()) return OnClickedCloseBtn();
    Reward();
}

// Paid, recorded and saved before anything shows; the reward panel's close closes this one.
void ChallengePanel::Reward() {
    const std::vector<CommodityItem> list = ChallengeEvent::PayEnd();
    CanvasMgr* mgr = canvasMgr();
    if (list.empty() || !mgr) return OnClickedCloseBtn();
    // A handle, since this panel can be gone by the time the reward panel closes.
    const engine::Handle<ChallengePanel> held = handle<ChallengePanel>();
    mgr->ShowGetPiecePanel(list, [held] {
        if (ChallengePanel* panel = held.get()) panel->OnClickedCloseBtn();
    }, kRewardTitleRow);
}

// Undoes what showing the panel set up: the countdown started in Init and the bullet box entry
// under kName.
void ChallengePanel::ClosePanel() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
}

// After the end the close declines what is owed, so the end pop-up does not come back.
void ChallengePanel::OnClickedCloseBtn() {
    if (ChallengeEvent::Ended() && ChallengeEvent::Data().IsEnd) ChallengeEvent::Decline();
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
