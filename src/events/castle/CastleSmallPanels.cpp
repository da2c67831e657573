/*
 * Drives the track's four small pop-ups: the claim's result, the start offer, the success notice
 * and the new task set. Each AwakeInit finds the nodes, writes the fixed texts and wires the
 * buttons; Init then fills the panel and starts its opening animation. Work that follows a closing
 * animation sits in the HideAni callback behind a handle, since the panel may be gone by then. The
 * start and refresh panels also settle their entry in the pop-up queue, and whether it goes at
 * once or waits for the main panel depends on the button tapped.
 */
#include "events/castle/CastleSmallPanels.h"

#include <string>
#include <utility>

#include "core/CommodityItem.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/data/CastleData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastlePanel.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleRules.h"
#include "events/castle/CastleTaskItem.h"
#include "events/castle/CastleText.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/GetPiecePanel.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kRewardTitleRow = 18;

// The row of `Content` at `index`: its child, or a new copy of `item`.
CastleTaskItem* RowAt(engine::Node* content, engine::Node* item, int index) {
    if (!content || !item) return nullptr;
    // The template Item itself lies in Content, so it is one of the children reused as rows.
    // Copies are made only past the children already there.
    engine::Node* row = index < static_cast<int>(content->children().size())
                            ? content->children()[static_cast<size_t>(index)].get()
                            : engine::Node::Instantiate(*item, content);
    row->SetLocalScale({1, 1, 1});
    // A reused row may have been hidden by HideFrom when an earlier list was shorter.
    row->SetActive(true);
    return row->GetComponent<CastleTaskItem>();
}

// Closes the guide only while it shows `step`, so another event's guide goes on.
void CloseOwnGuide(CanvasMgr* mgr, int step) {
    const GuidePanel* guide = mgr ? mgr->GetGuidePanel() : nullptr;
    if (guide && mgr->GuidePanelStatus() && guide->Index == step) mgr->CloseGuidePanel();
}

void HideFrom(engine::Node* content, int index) {
    if (!content) return;
    const auto& children = content->children();
    for (size_t i = static_cast<size_t>(index); i < children.size(); ++i) children[i]->SetActive(false);
}

}  // namespace

// Shared by the complete and refresh panels, whose nodes sit at the same paths; desc1, desc2 and
// btn are text rows, not strings. The callbacks capture the panel itself, so it must live as long
// as its buttons can be tapped.
void CastleStepsPanel::BindSteps(const std::string& owner, int desc1, int desc2, int btn, std::function<void()> onBtn) {
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", owner);
    Desc1Text = NodeLookup::TextAt(root, "bg/Desc1Text", owner);
    Desc2Text = NodeLookup::TextAt(root, "bg/Desc2Text", owner);
    BtnText = NodeLookup::TextAt(root, "bg/Btn/BtnText", owner);
    Content = NodeLookup::NodeAt(root, "bg/View/Content", owner);
    Item = NodeLookup::NodeAt(root, "bg/View/Content/Item", owner);
    NodeLookup::Write(TitleText, CastleText(row_->titleRow));
    NodeLookup::Write(Desc1Text, CastleText(desc1));
    NodeLookup::Write(Desc2Text, CastleText(desc2));
    NodeLookup::Write(BtnText, CastleText(btn));
    StoreUi::OnClick(root.Find("bg/Btn"), std::move(onBtn));
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void CastleCompletePanel::AwakeInit() {
    BindSteps(row_->CompletePanel(), 321, 322, 46, [this] { OnClickedCollectBtn(); });
}

// The claim is marked and its points are in the record before the player taps, saved with it,
// so a quit now neither loses nor repeats it.
void CastleCompletePanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so the panel
    // still opens, only without a call to make after the reward.
    const auto* call = std::any_cast<CanvasMgr::CompleteCall>(&data);
    AnimationCall = call ? *call : nullptr;
    ShowAni();
    // Showing the panel is what makes the claim: a second Init claims only what has become
    // claimable since, and CastleCount then holds that amount alone.
    const CastleRules::Claim claim = CastleRules::TakeClaim(row_->Data());
    CastleCount = claim.points;
    int index = 0;
    for (const CastleRules::Step& step : claim.steps)
        if (CastleTaskItem* row = RowAt(Content, Item, index++)) row->Init(step.type, step.target, step.obtain, false);
    HideFrom(Content, index);
    PlayerDataManager::Save();
}

void CastleCompletePanel::OnClickedCollectBtn() {
    const engine::Handle<CastleCompletePanel> held = handle<CastleCompletePanel>();
    HideAni([held] {
        CastleCompletePanel* panel = held.get();
        if (!panel) return;
        panel->node()->SetActive(false);
        CanvasMgr* mgr = panel->canvasMgr();
        if (!mgr) return;
        const CastleRow* row = panel->row_;
        std::function<void()> followUp;
        // A pending refresh is carried out only now, after Init has taken the claim from the old
        // set. The refresh pop-up waits in followUp, which is handed to AnimationCall; without
        // that call it is not shown from here. followUp may keep the row pointer because the rows
        // outlive the panel.
        if (row->Data().IsRefreshData) {
            CastleEvent::RefreshData(*row, false, false);
            followUp = [row] {
                if (CanvasMgr* m = CanvasMgr::getInstance()) CastleEvent::ShowRefreshPanel(*m, *row);
            };
        }
        CommodityItem points;
        points.Type = row->points;
        points.Count = panel->CastleCount;
        // Copied out of the panel, because the callback below may run after this panel is gone.
        const int count = panel->CastleCount;
        auto call = panel->AnimationCall;
        mgr->ShowGetPiecePanel({points}, [call, count, followUp] {
            if (call) call(count, engine::Vec3{}, followUp);
        }, kRewardTitleRow);
    });
}

void CastleStartPanel::AwakeInit() {
    const engine::Node& root = *node();
    const std::string owner = row_->StartPanel();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", owner);
    DescText = NodeLookup::TextAt(root, "bg/DescText", owner);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", owner);
    Btn = NodeLookup::NodeAt(root, "bg/Btn", owner);
    BtnText = NodeLookup::TextAt(root, "bg/Btn/BtnText", owner);
    NodeLookup::Write(TitleText, CastleText(row_->titleRow));
    NodeLookup::Write(DescText, CastleText(311));
    NodeLookup::Write(BtnText, CastleText(232));
    StoreUi::OnClick(Btn, [this] { OnClickedStartBtn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void CastleStartPanel::Init(const std::any&) {
    UpdateCall();
    StartCountDown();
    const engine::Handle<CastleStartPanel> held = handle<CastleStartPanel>();
    ShowAni([held] {
        if (CastleStartPanel* panel = held.get()) panel->GuideInit();
    });
}

// The time is copied from the event's countdown text on the HUD, so it is only as fresh as that
// text; without one, just the sprite tag is written.
void CastleStartPanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    const engine::Text* countdown = hud ? hud->eventButtons().Text(row_->activity) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0> " + (countdown ? countdown->text() : std::string()));
}

void CastleStartPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    // A panel closed while it was still opening shows no guide.
    if (!node()->activeInHierarchy() || !row_->Data().IsGuide || !mgr || !Btn ||
        mgr->GuideData.List.size() <= static_cast<size_t>(kGuideStep))
        return;
    // A reference into the manager's own list, so PointAt works on the shared guide entry and not
    // on a copy.
    GuideItemConfigs& step = mgr->GuideData.List[kGuideStep];
    step.PointAt(*Btn, *node());
    mgr->ShowGuidePanel(kGuideStep, step);
}

// The main panel keeps the pop-up entry until it closes.
void CastleStartPanel::OnClickedStartBtn() {
    // Closed before the main panel is shown, so this step is gone before that panel can start a
    // guide of its own. Close repeats the call, which does nothing once another step shows.
    CloseOwnGuide(canvasMgr(), kGuideStep);
    if (CanvasMgr* mgr = canvasMgr()) CastleEvent::ShowPanel(*mgr, *row_);
    Close(false);
}

// Closed without starting, the entry goes at once, so the pop-ups queued behind it show.
void CastleStartPanel::OnClickedCloseBtn() { Close(true); }

// handOn is true when the player leaves without starting: the entry named after the main panel
// then goes at once. After a start, only a row with startCloseRemoves, which is Fruit's, still
// makes a RemoveBulletBox call. The countdown and the guide stop first, while the rest waits for
// the closing animation.
void CastleStartPanel::Close(bool handOn) {
    StopCountDown();
    CloseOwnGuide(canvasMgr(), kGuideStep);
    const engine::Handle<CastleStartPanel> held = handle<CastleStartPanel>();
    HideAni([held, handOn] {
        CastleStartPanel* panel = held.get();
        if (!panel) return;
        panel->DisableInit();
        panel->node()->SetActive(false);
        CanvasMgr* m = panel->canvasMgr();
        if (!m) return;
        if (handOn) m->RemoveBulletBox(panel->row_->Panel());
        else if (panel->row_->startCloseRemoves) m->RemoveBulletBox("");
    });
}

void CastleSuccessPanel::AwakeInit() {
    const engine::Node& root = *node();
    const std::string owner = row_->SuccessPanel();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", owner);
    Desc1Text = NodeLookup::TextAt(root, "bg/Desc1Text", owner);
    Desc2Text = NodeLookup::TextAt(root, "bg/Desc2Text", owner);
    Desc3Text = NodeLookup::TextAt(root, "bg/Desc3Text", owner);
    Icon = NodeLookup::NodeAt(root, "bg/Icon", owner);
    Prefab = NodeLookup::NodeAt(root, "bg/Prefab", owner);
    NodeLookup::Write(TitleText, CastleText(89));
    NodeLookup::Write(Desc1Text, CastleText(724));
    NodeLookup::Write(Desc2Text, CastleText(721));
    // The points go to the board's count, not the gift box: the line says they were added.
    NodeLookup::Write(Desc3Text, CastleText(GetPiecePanel::kAddedRow));
    if (Prefab) {
        engine::Node* light = engine::Resources::Instantiate("prefab/Guang", Prefab);
        // Replaces whatever transform the prefab brings, so the light sits at its parent's origin,
        // unturned and at the parent's scale.
        if (light) {
            light->SetLocalPosition({0, 0, 0});
            light->SetLocalScale({1, 1, 1});
            light->SetLocalEulerAngles({0, 0, 0});
        }
    }
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void CastleSuccessPanel::Init(const std::any&) { ShowAni(); }

void CastleSuccessPanel::OnClickedCloseBtn() {
    SoundManager::getInstance()->PlaySound("ButtonClick");
    CanvasMgr* mgr = canvasMgr();
    // dynamic_cast gives null for a missing panel as well as for one of another type, so without a
    // main panel this one just closes with no points animation.
    auto* main = mgr ? dynamic_cast<CastlePanel*>(mgr->GetPanel(row_->Panel())) : nullptr;
    if (main && Icon) main->CastleAnimation(kPoints, Icon->localPosition(), nullptr);
    BasePanel::OnClickedCloseBtn();
}

void CastleRefreshPanel::AwakeInit() {
    BindSteps(row_->RefreshPanel(), 319, 320, 232, [this] { OnClickedStartBtn(); });
}

void CastleRefreshPanel::Init(const std::any&) {
    ShowAni();
    int index = 0;
    for (const CastleConfigData& task : row_->Data().Configs) {
        // Each target gets its own row, so a task with targets 10 and 20 fills two. The merge task
        // is left out because Deal carries its progress over instead of starting it anew.
        if (task.Type == PieceType::CastleMerge) continue;
        for (const int target : task.List)
            if (CastleTaskItem* row = RowAt(Content, Item, index++)) row->Init(task.Type, target, task.Count, false);
    }
    HideFrom(Content, index);
}

// The entry stays queued while the main panel shows; the main panel's close removes it.
void CastleRefreshPanel::OnClickedStartBtn() {
    // OnClickedCloseBtn is not used here, since it would remove the queue entry that has to stay.
    const engine::Handle<CastleRefreshPanel> held = handle<CastleRefreshPanel>();
    HideAni([held] {
        CastleRefreshPanel* panel = held.get();
        if (!panel) return;
        panel->node()->SetActive(false);
        panel->DisableInit();
        CastleEvent::SetRefreshPanelClose(*panel->row_, true);
        if (CanvasMgr* m = panel->canvasMgr()) CastleEvent::ShowPanel(*m, *panel->row_);
    });
}

// The entry is removed under the refresh panel's own name, unlike the start panel, which removes
// one under the main panel's name.
void CastleRefreshPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(row_->RefreshPanel());
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
